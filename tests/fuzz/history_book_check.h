// What must hold for any bytes read as a history book: the reader answers without a crash;
// a book it accepts is written again as a book that reads back to the same seasons and season
// in progress, and each season written again from what was read is the same line again.
// Shared by the fuzzer and by the test that replays its corpus; an empty answer means all is
// well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "history/book.h"
#include "history/book_json.h"

inline std::string checkHistoryBook(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HistoryBook read;
    if (!readBookText(text, read)) return "";
    book = read;
    const std::string written = bookText(true);
    HistoryBook again;
    if (!readBookText(written, again)) return "a book that was read does not read once written again";
    if (again.seasons.size() != read.seasons.size() || again.soFar.season != read.soFar.season ||
        again.soFar.round != read.soFar.round || again.soFar.cup.size() != read.soFar.cup.size())
        return "a book written again reads as another book";
    for (std::size_t k = 0; k < read.seasons.size(); ++k) {
        BookSeason season;
        BookSeasonSoFar unused;
        if (readBookLine(read.seasons[k], season, unused) != BookLineKind::Season) return "an accepted season does not read";
        const std::string line = seasonLine(season);
        BookSeason twice;
        if (readBookLine(line, twice, unused) != BookLineKind::Season || seasonLine(twice) != line)
            return "season " + std::to_string(k + 1) + " written again is another line";
    }
    resetBook();
    return "";
}
