// The CSV export: every field quoted where it must be (RFC 4180), and a name a spreadsheet would
// take for a formula (one starting with = + - @) kept as text by a leading apostrophe.
#include "history/book_csv.h"

#include <cstdint>
#include <vector>

#include "history/book.h"
#include "history/book_json.h"
#include "platform/files.h"

namespace {

// The apostrophe goes on before the test for quotes, so it ends up inside them: =A,"B" comes out
// as "'=A,""B""". Text without a comma, quote or line break is returned bare, and an empty name
// stays an empty field.
std::string field(const std::string& text) {
    std::string value = text;
    if (!value.empty() && (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@')) value = "'" + value;
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Numbers skip the formula check above, so a negative amount keeps its minus and gets no
// apostrophe.
std::string field(long number) { return std::to_string(number); }

// Joins its arguments into one line by a fold over the comma operator, which runs strictly left to
// right, so the columns come out in argument order. The text "a" and the number 3 give a,3 and a
// CR LF.
template <typename... Fields>
void row(std::string& out, const Fields&... fields) {
    bool first = true;
    ((out += (first ? "" : ","), out += field(fields), first = false), ...);
    out += "\r\n";
}

// The legs lie flat as home, away, home, away. A tie of one leg has only k = 0 and 1, so its leg2
// columns stay empty instead of reading past the end.
std::string leg(const BookCupTie& tie, std::size_t k) {
    return k < tie.legs.size() ? std::to_string(tie.legs[k]) : std::string();
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
    if (fileWriteText(path, text) == FileStatus::Ok) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace

bool writeBookCsv(const std::string& dir, const std::string& bookPath, std::string& error) {
    HistoryBook read;
    const BookFile found = readBookFile(bookPath, read);
    if (found != BookFile::Read) {
        error = found == BookFile::Missing ? "cannot read the history book " + bookPath
                                           : bookPath + " is no history book, or a damaged one";
        return false;
    }
    // The book and the directory are both checked before the first write, so either failure leaves
    // the directory untouched.
    if (!dirExists(dir)) {
        error = "no directory " + dir;
        return false;
    }
    std::string tables, cup, scorers, clubs;
    row(tables, "season", "division", "place", "club", "played", "won", "drawn", "lost", "goals_for", "goals_against",
        "points");
    row(cup, "season", "round", "home", "away", "leg1_home", "leg1_away", "leg2_home", "leg2_away", "extra_time",
        "penalties_home", "penalties_away", "winner");
    row(scorers, "season", "rank", "player", "club", "goals");
    row(clubs, "season", "club", "division", "money", "stands", "supporters");
    for (const std::string& line : read.seasons) {
        BookSeason s;
        BookSeasonSoFar unused;
        // The result can be dropped: readBookText has already accepted each of these lines as a
        // finished season.
        readBookLine(line, s, unused);
        const long n = s.season;
        for (int d = 0; d < 4; ++d)
            for (const BookTableRow& r : s.tables[d])
                row(tables, n, d + 1L, long{r.place}, r.club, long{r.played}, long{r.won}, long{r.drawn}, long{r.lost},
                    long{r.goalsFor}, long{r.goalsAgainst}, long{r.points});
        // Penalty columns stay empty without a shoot-out, so they can't be taken for a score of
        // 0-0.
        for (const BookCupTie& t : s.cup)
            row(cup, n, long{t.round}, t.home, t.away, leg(t, 0), leg(t, 1), leg(t, 2), leg(t, 3),
                std::string(t.extraTime ? "yes" : "no"), t.penalties ? std::to_string(t.penaltiesHome) : std::string(),
                t.penalties ? std::to_string(t.penaltiesAway) : std::string(), t.winner);
        // The rank is the place in the list, so scorers level on goals still get different ranks.
        long rank = 0;
        for (const BookScorer& sc : s.topScorers) row(scorers, n, ++rank, sc.player, sc.club, long{sc.goals});
        for (const BookClub& c : s.clubs)
            row(clubs, n, c.club, long{c.division}, c.money, long{c.stands}, long{c.supporters});
    }
    const std::string base = dir + "/";
    // Stops at the first file that fails. Those written before it stay, and the error names the
    // one that failed.
    return writeText(base + "tables.csv", tables, error) && writeText(base + "cup.csv", cup, error) &&
           writeText(base + "scorers.csv", scorers, error) && writeText(base + "clubs.csv", clubs, error);
}
