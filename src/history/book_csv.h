// The history book as four CSV files for spreadsheets (--history-csv DIR BOOK): tables.csv,
// cup.csv, scorers.csv and clubs.csv, each with a header row, a row per club, tie or scorer
// of each season. Called by main; calls the book (history/book).
#pragma once

#include <string>

// Reads the book file and writes the four files into dir (which must exist). False with a
// message when the book cannot be read or is damaged, or a file cannot be written.
bool writeBookCsv(const std::string& dir, const std::string& bookPath, std::string& error);
