// The history book of this game: every finished season as a line of JSON, and the season in
// progress, kept beside a saved game as NAME.his (AUTOSAVE.his beside the automatic save), apart
// from the save's fixed layout. A save without a book loads with an empty one; a damaged book is
// set aside as NAME.his.bad and a new one started, and never stops a load.
// Called by the season's log (history/season_log), the saved games (storage/saved_games), the
// office (whether there is a season to show), the history screen, the CSV export and main
// (--simulate --history); calls history/book_json and platform/files.
#pragma once

#include <string>
#include <vector>

#include "history/season_record.h"
#include "platform/files.h"

// The book in memory. Written by the season's log and the loads; read by everything above.
struct HistoryBook {
    std::vector<std::string> seasons;  // the finished seasons' lines, oldest first, without line ends
    BookSeasonSoFar soFar;             // the season in progress
    std::string setAside;              // the name a damaged book was moved to at the last load; empty: none
    bool kept = true;                  // false: nobody reads a book this run (--simulate without --history,
                                       // set by main), so the season's log notes nothing and makes no line
};

// The book of this run.
extern HistoryBook book;

// An empty book before the first season (a new game, an old save, between tests); whether
// a book is kept at all stays as main set it.
void resetBook();
// main: whether this run keeps a book (a simulation keeps one only for --history).
void setBookKept(bool kept);
// Finished seasons in the book.
int bookSeasonCount();
// The k-th finished season (0 = the oldest); false for a line that no longer reads.
bool bookSeason(int k, BookSeason& season);
// Ends the season in progress: its line joins the book and the next season starts empty.
void appendSeason(const BookSeason& season);
// The whole book as a file holds it: a line a season, then the season in progress (when a save
// goes with it: withSoFar), each line ended by "\n".
std::string bookText(bool withSoFar);

// Reads a book's text into a book. False when a line is damaged (not JSON, of another version,
// a season out of order, a season in progress anywhere but last, a line without its end).
bool readBookText(const std::string& text, HistoryBook& into);

// What reading a book file found.
enum class BookFile {
    Read,      // a whole book, now in the record given
    Missing,   // no such file
    Damaged,   // a file that is no book (or cannot be read to its end)
};
// Reads the book file at path into a book (left as it was unless Read).
BookFile readBookFile(const std::string& path, HistoryBook& into);

// The host file name of the book beside the save of that name ("NAME.his"), in the current
// directory.
std::string bookFileName(const std::string& hostSaveStem);
// Writes the book beside the save of that host name (temporary file and rename, as the saves).
FileStatus writeBookBeside(const std::string& hostSaveStem);
// Loads the book beside a save just loaded, which resumes at league round saveRound: none is an
// empty book; a damaged one is moved aside (book.setAside names where) and an empty one
// started. A book whose last season ended after the save was made (the game was stopped
// between the season's end and the next automatic save) loses that season, which is played again.
void loadBookBeside(const std::string& hostSaveStem, int saveRound);
