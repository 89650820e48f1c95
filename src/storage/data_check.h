// The check of the two data files for people who make their own leagues (--check-data): reads
// "equipas.blr" and "treinad.blr" exactly as a new game does and reports, with file, line and
// column, everything the game would take without a word; its rules of the fields serve the
// league's spreadsheet import too. Called by main and storage/league_csv; calls the readers of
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

// The rules of the fields, one home for --check-data and the league's spreadsheet files
// (storage/league_csv): each says what is wrong, or gives "" when nothing is. Texts are CP437
// bytes as the records hold them; the rules that look at a club read its records in game.
inline constexpr int kForeColourMax = 15;  // a club's text colour is one of the 16 PC colours
inline constexpr int kBackColourMax = 7;   // its background one of the 8 a background shows
// who ("the club", "coach 3") has a name that is empty or blanks only.
std::string blankNameProblem(const std::string& who, const std::string& name);
// A nationality code is three characters without blanks; what names the field in the message.
std::string nationalityProblem(const std::string& what, const std::string& code);
// A colour within 0..maximum; what is "text colour" or "background colour".
std::string colourProblem(const std::string& what, int colour, int maximum);
// gr, df, md or av.
std::string positionProblem(const std::string& code);
// Club team's name is the name of an earlier club (the honours tell clubs apart by name).
std::string duplicateClubProblem(int team);
// Club team's squad, as read into the records, can field none of the ten formations.
std::string squadProblem(int team);

// Reads dir/equipas.blr and dir/treinad.blr; the problems in file order, clubs file first.
std::vector<DataProblem> checkDataFiles(const std::string& dir);
// "path:line:column: message" (line and column left out when they are 0).
std::string describeProblem(const DataProblem& problem);
