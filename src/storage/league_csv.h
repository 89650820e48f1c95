// A league as three spreadsheet files, for people who make their own: "clubs.csv" (order,
// division, name, nationality, text colour, background colour), "players.csv" (club, order in
// the squad, name, position, nationality) and "coaches.csv" (order, name), UTF-8 with a header
// row. Exported from the records a new game reads from "equipas.blr" and "treinad.blr", and
// imported back into them with every cell checked by the rules of --check-data
// (storage/data_check), names turned into code page bytes as typed names are.
// Called by main (--export-league, --import-league) and by the page's league editor
// (league_page); calls platform/csv_sheet, storage/data_check and storage/data_files.
#pragma once

#include <string>
#include <vector>

#include "storage/data_check.h"

inline constexpr const char* kClubsCsvName = "clubs.csv";
inline constexpr const char* kPlayersCsvName = "players.csv";
inline constexpr const char* kCoachesCsvName = "coaches.csv";

// The three files' texts, UTF-8.
struct LeagueCsv {
    std::string clubs;    // clubs.csv
    std::string players;  // players.csv
    std::string coaches;  // coaches.csv
};

// Clubs 1..32, their players and coaches 1..36 of the records as the three files: names as the
// screen shows them through the display table in use, without the blanks that pad their
// fields; commas, CR LF.
LeagueCsv leagueToCsv();

// Resets the game's records and fills the clubs, players and coaches from the three texts,
// checking every cell. The problems name their file as prefix + the file's name, the row of the
// file (the header is row 1) and the cell's column; none means the records hold the league as
// teamsFileText and coachesFileText write it.
std::vector<DataProblem> leagueFromCsv(const LeagueCsv& texts, const std::string& prefix);

// Reads the data files the game reads from dir into the records as a new game reads them;
// a problem for each file the game would stop at (none when it would start).
std::vector<DataProblem> readLeagueFiles(const std::string& dir);
