// The book's lines as JSON (nlohmann's library): a finished season, and the season in progress
// a save keeps as the book's last line, each one JSON object on one line. docs/history_format.md
// describes every field. Called by the book (history/book), the CSV export and the book's
// fuzzer; calls nothing of the game.
#pragma once

#include <string>

#include "history/season_record.h"

// The season as one line of JSON, without the line's end.
std::string seasonLine(const BookSeason& season);
// The season in progress as one line of JSON, without the line's end.
std::string seasonSoFarLine(const BookSeasonSoFar& soFar);

// What a line of a book is.
enum class BookLineKind {
    Season,     // a finished season
    SoFar,      // the season in progress
    Damaged,    // not JSON, another version, or a field missing or of the wrong kind
};
// Reads a line; the records are filled for the kind it is.
BookLineKind readBookLine(const std::string& line, BookSeason& season, BookSeasonSoFar& soFar);
