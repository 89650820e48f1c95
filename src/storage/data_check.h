// The check of the two data files for people who make their own leagues (--check-data): reads
// "equipas.blr" and "treinad.blr" exactly as a new game does and reports, with file, line and
// column, everything the game would take without a word. Called by main; calls the readers of
// storage/data_files and the formation rule of core/. Fills the game's records as it reads.
#pragma once

#include <string>
#include <vector>

// One thing in a data file that the game would take as it stands.
struct DataProblem {
    std::string file;     // the path as it was opened
    int line = 0;         // 1-based; 0 = the file as a whole
    int column = 0;       // 1-based byte column (one CP437 byte is one column); 0 = none
    std::string message;  // what is wrong and what the game would make of it (UTF-8)
    bool stopsTheGame = false;  // the game cannot start on it: a missing or unreadable file, "ERRO"
};

// Reads dir/equipas.blr and dir/treinad.blr; the problems in file order, clubs file first.
std::vector<DataProblem> checkDataFiles(const std::string& dir);
// "path:line:column: message" (line and column left out when they are 0).
std::string describeProblem(const DataProblem& problem);
