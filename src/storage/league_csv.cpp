// The league's spreadsheet files: the cells of each row checked one by one, then the rows as a
// whole (every club, player and coach once, the squads, the names), the records filled from the
// cells that passed.
#include "storage/league_csv.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_state.h"
#include "platform/codepage.h"
#include "platform/csv_sheet.h"
#include "storage/data_files.h"

namespace {

constexpr int kAnyWidth = 1 << 20;  // a cell whose length its own rule judges

enum ClubColumn { kClubOrder, kClubDivision, kClubName, kClubNationality, kClubText, kClubBackground, kClubColumns };
enum PlayerColumn { kPlayerClub, kPlayerOrder, kPlayerName, kPlayerPosition, kPlayerNationality, kPlayerColumns };
enum CoachColumn { kCoachOrder, kCoachName, kCoachColumns };

const std::vector<std::string> kClubHeader = {"order", "division", "name", "nationality", "text colour", "background colour"};
const std::vector<std::string> kPlayerHeader = {"club", "order", "name", "position", "nationality"};
const std::vector<std::string> kCoachHeader = {"order", "name"};

// One file being checked: its rows, where each wanted column is in them, what was found.
struct SheetCheck {
    std::string path;                    // as the problems name it
    CsvSheet sheet;                      // the rows as cut
    std::vector<int> columnOf;           // wanted column -> its 0-based cell in the rows
    std::vector<DataProblem>* problems;  // everything found in the three files
    int row = 0;                         // the data row being checked, 0-based
    bool rowFailed = false;              // a cell of that row has a problem
};

void report(SheetCheck& s, int fileRow, int column, const std::string& message) {
    s.problems->push_back(DataProblem{s.path, fileRow, column, message});
}

// A problem in the cell of wanted column c of the row being checked.
void reportCell(SheetCheck& s, int c, const std::string& message) {
    report(s, s.sheet.rowNumbers[static_cast<std::size_t>(s.row)], s.columnOf[static_cast<std::size_t>(c)] + 1, message);
    s.rowFailed = true;
}

// The row being checked reaches the cell of wanted column c.
bool hasCell(const SheetCheck& s, int c) {
    return static_cast<std::size_t>(s.columnOf[static_cast<std::size_t>(c)]) < s.sheet.rows[static_cast<std::size_t>(s.row)].size();
}

const std::string& cell(const SheetCheck& s, int c) {
    return s.sheet.rows[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.columnOf[static_cast<std::size_t>(c)])];
}

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string listOf(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
}

// Cuts the file and finds each wanted column in its header (in any order, any case); false
// when the file cannot be checked further.
bool openSheet(SheetCheck& s, const std::string& text, const std::vector<std::string>& wanted) {
    CsvFault fault;
    if (!readCsvSheet(text, s.sheet, fault)) {
        report(s, fault.row, fault.column, fault.message);
        return false;
    }
    s.columnOf.assign(wanted.size(), -1);
    bool ok = true;
    const auto& header = s.sheet.header;
    for (std::size_t h = 0; h < header.size(); ++h) {
        std::size_t w = 0;
        while (w < wanted.size() && lowered(header[h]) != wanted[w]) ++w;
        if (w == wanted.size()) {
            report(s, 1, static_cast<int>(h) + 1, "unknown column \"" + header[h] + "\" (the columns are " + listOf(wanted) + ")");
            ok = false;
        } else if (s.columnOf[w] >= 0) {
            report(s, 1, static_cast<int>(h) + 1, "the column \"" + wanted[w] + "\" is given twice");
            ok = false;
        } else {
            s.columnOf[w] = static_cast<int>(h);
        }
    }
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        if (s.columnOf[w] >= 0) continue;
        report(s, 1, static_cast<int>(header.size()) + 1, "the column \"" + wanted[w] + "\" is missing (the columns are " + listOf(wanted) + ")");
        ok = false;
    }
    return ok;
}

// Whether the row being checked has a cell under every header cell, and no more.
bool rowIsWhole(SheetCheck& s) {
    const std::size_t have = s.sheet.rows[static_cast<std::size_t>(s.row)].size();
    const std::size_t want = s.sheet.header.size();
    if (have == want) return true;
    const int fileRow = s.sheet.rowNumbers[static_cast<std::size_t>(s.row)];
    s.rowFailed = true;
    if (have > want)
        report(s, fileRow, static_cast<int>(want) + 1, "the row has " + std::to_string(have) + " cells, the header " + std::to_string(want));
    else
        report(s, fileRow, static_cast<int>(have) + 1, "the row has " + std::to_string(have) + " cells, the header " + std::to_string(want) +
                                                          ": the cells from here on are missing");
    return false;
}

// A whole number of at most five digits in least..most; false (and reported) otherwise.
bool numberCell(SheetCheck& s, int c, const std::string& what, int least, int most, int& value) {
    const std::string& text = cell(s, c);
    bool digits = !text.empty() && text.size() <= 5;
    for (char ch : text) digits = digits && ch >= '0' && ch <= '9';
    if (!digits) {
        reportCell(s, c, "the " + what + " \"" + text + "\" is not a whole number");
        return false;
    }
    value = 0;
    for (char ch : text) value = value * 10 + (ch - '0');
    if (value >= least && value <= most) return true;
    reportCell(s, c, "the " + what + " " + text + " is outside " + std::to_string(least) + ".." + std::to_string(most));
    return false;
}

// A lead byte and n - 1 continuation bytes that make one character of UTF-8 (its own
// conversions tell overlong and surrogate forms apart).
bool isUtf8Sequence(const std::string& text, std::size_t i, std::size_t n) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (n == 1) return lead < 0x80;
    if (lead < 0xC2 || lead > 0xF4 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    return true;
}

// The cell as code page bytes, each character as a typed one becomes; false (and reported)
// for a character neither code page has, text that is no UTF-8, or more than width characters.
bool textCell(SheetCheck& s, int c, const std::string& what, int width, std::string& bytes) {
    const std::string& text = cell(s, c);
    bytes.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + n > text.size()) n = text.size() - i;
        std::string one;
        if (!isUtf8Sequence(text, i, n)) {
            reportCell(s, c, "the cell is not UTF-8 text: save the file as UTF-8 (\"CSV UTF-8\")");
            return false;
        }
        if (lead < 0x20) {  // a tab: the data files' columns would count it as one
            reportCell(s, c, "a control character (byte " + std::to_string(lead) + ") counts as one column; use blanks");
            return false;
        }
        if (!utf8ToDisplayBytes(text.data() + i, n, one)) {
            reportCell(s, c, "the character \"" + text.substr(i, n) + "\" is in neither code page 437 nor 860: the game cannot show it");
            return false;
        }
        bytes += one;
        i += n;
    }
    if (static_cast<int>(bytes.size()) <= width) return true;
    reportCell(s, c, what + " has " + std::to_string(bytes.size()) + " characters, more than the " + std::to_string(width) + " the game keeps");
    return false;
}

TextView viewOf(const std::string& bytes) {
    return TextView{reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())};
}

// Each key (order) once: the row that had it first, for the message of the second.
bool firstTime(SheetCheck& s, int c, std::vector<int>& rowOf, int key, const std::string& what) {
    int& seen = rowOf[static_cast<std::size_t>(key)];
    if (seen == 0) {
        seen = s.sheet.rowNumbers[static_cast<std::size_t>(s.row)];
        return true;
    }
    reportCell(s, c, what + " is in row " + std::to_string(seen) + " already");
    return false;
}

// Keys 1..count that no row gave, as one problem of the file.
void reportMissing(SheetCheck& s, const std::vector<int>& rowOf, int first, int count, const std::string& what) {
    std::string missing;
    int n = 0;
    for (int key = first; key < first + count; ++key)
        if (rowOf[static_cast<std::size_t>(key)] == 0) missing += (n++ ? ", " : "") + std::to_string(key);
    if (n > 0) report(s, 0, 0, what + " " + missing + (n == 1 ? " has" : " have") + " no row");
}

int divisionOf(int team) { return (team - 1) / kClubsPerDivision + 1; }

// clean[k]: row k of the file's keys had no problem.
void checkClubs(SheetCheck& s, std::vector<int>& rowOfClub, std::vector<bool>& clean) {
    for (s.row = 0; s.row < static_cast<int>(s.sheet.rows.size()); ++s.row) {
        s.rowFailed = false;
        // The key is taken from a row cut short too, so that its club is not said to be missing.
        int team = 0;
        const bool whole = rowIsWhole(s);
        if (!hasCell(s, kClubOrder) || !numberCell(s, kClubOrder, "order", 1, kTeamCount, team)) continue;
        if (!firstTime(s, kClubOrder, rowOfClub, team, "club " + std::to_string(team)) || !whole) continue;
        Team& t = game.teams[team];
        int division = 0;
        if (numberCell(s, kClubDivision, "division", 1, kDivisionCount, division) && division != divisionOf(team))
            reportCell(s, kClubDivision, "club " + std::to_string(team) + " plays in division " + std::to_string(divisionOf(team)) +
                                             ", not " + std::to_string(division) +
                                             ": clubs 1-8 make division 1, 9-16 division 2, 17-24 division 3, 25-32 division 4");
        std::string bytes;
        if (textCell(s, kClubName, "the club name", kClubNameWidth, bytes)) {
            std::string problem = blankNameProblem("the club", bytes);
            if (!problem.empty()) reportCell(s, kClubName, problem);
            t.name.assign(viewOf(bytes));
        }
        if (textCell(s, kClubNationality, "the nationality code", kCodeWidth, bytes)) {
            std::string problem = nationalityProblem("the club's nationality code", bytes);
            if (!problem.empty()) reportCell(s, kClubNationality, problem);
            t.nationality.assign(viewOf(bytes));
        }
        int colour = 0;
        if (numberCell(s, kClubText, "text colour", 0, 99999, colour)) {
            std::string problem = colourProblem("text colour", colour, kForeColourMax);
            if (!problem.empty()) reportCell(s, kClubText, problem);
            t.foreColour = static_cast<std::int16_t>(colour);
        }
        if (numberCell(s, kClubBackground, "background colour", 0, 99999, colour)) {
            std::string problem = colourProblem("background colour", colour, kBackColourMax);
            if (!problem.empty()) reportCell(s, kClubBackground, problem);
            t.backColour = static_cast<std::int16_t>(colour);
        }
        // The name is compared with the earlier clubs' once every club has its name.
        if (!s.rowFailed) clean[static_cast<std::size_t>(team)] = true;
    }
    reportMissing(s, rowOfClub, 1, kTeamCount, "club");
}

void checkPlayers(SheetCheck& s, std::vector<int>& rowOfPlayer, std::vector<bool>& clean) {
    for (s.row = 0; s.row < static_cast<int>(s.sheet.rows.size()); ++s.row) {
        s.rowFailed = false;
        int team = 0;
        int order = 0;
        const bool whole = rowIsWhole(s);
        if (!hasCell(s, kPlayerClub) || !hasCell(s, kPlayerOrder)) continue;
        bool keyed = numberCell(s, kPlayerClub, "club", 1, kTeamCount, team);
        keyed = numberCell(s, kPlayerOrder, "order in the squad", 1, kPlayersPerBlock, order) && keyed;
        if (!keyed) continue;
        const int index = kPlayersPerBlock * (team - 1) + order;
        if (!firstTime(s, kPlayerOrder, rowOfPlayer, index,
                       "player " + std::to_string(order) + " of club " + std::to_string(team)) ||
            !whole)
            continue;
        Player& p = game.players[index];
        std::string bytes;
        if (textCell(s, kPlayerName, "the player name", kPersonNameWidth, bytes)) {
            std::string problem = blankNameProblem("the player", bytes);
            if (!problem.empty()) reportCell(s, kPlayerName, problem);
            p.name.assign(viewOf(bytes));
        }
        if (textCell(s, kPlayerPosition, "the position", kAnyWidth, bytes)) {
            std::string problem = positionProblem(bytes);
            if (!problem.empty()) reportCell(s, kPlayerPosition, problem);
            else p.position.assign(viewOf(bytes));
        }
        if (textCell(s, kPlayerNationality, "the nationality code", kCodeWidth, bytes)) {
            std::string problem = nationalityProblem("the player's nationality code", bytes);
            if (!problem.empty()) reportCell(s, kPlayerNationality, problem);
            p.nationality.assign(viewOf(bytes));
        }
        if (!s.rowFailed) clean[static_cast<std::size_t>(index)] = true;
    }
    std::string missing;
    for (int team = 1; team <= kTeamCount; ++team) {
        std::string orders;
        for (int k = 1; k <= kPlayersPerBlock; ++k) {
            if (rowOfPlayer[static_cast<std::size_t>(kPlayersPerBlock * (team - 1) + k)] != 0) continue;
            // Appended a piece at a time: g++ 12 at -O3 with link-time optimisation takes a
            // concatenation here for an overflow and warns.
            if (!orders.empty()) orders += ", ";
            orders += std::to_string(k);
        }
        if (!orders.empty())
            report(s, 0, 0, "club " + std::to_string(team) + " has no row for player " + orders + " (a squad is 16 players, order 1 to 16)");
    }
}

void checkCoaches(SheetCheck& s, std::vector<int>& rowOfCoach) {
    for (s.row = 0; s.row < static_cast<int>(s.sheet.rows.size()); ++s.row) {
        int coach = 0;
        const bool whole = rowIsWhole(s);
        if (!hasCell(s, kCoachOrder) || !numberCell(s, kCoachOrder, "order", 1, kCoachCount, coach)) continue;
        if (!firstTime(s, kCoachOrder, rowOfCoach, coach, "coach " + std::to_string(coach)) || !whole) continue;
        std::string bytes;
        if (textCell(s, kCoachName, "the coach name", kPersonNameWidth, bytes)) {
            std::string problem = blankNameProblem("coach " + std::to_string(coach), bytes);
            if (!problem.empty()) reportCell(s, kCoachName, problem);
            game.coaches[coach].name.assign(viewOf(bytes));
        }
    }
    reportMissing(s, rowOfCoach, 1, kCoachCount, "coach");
}

// The rules of whole clubs, once every cell is in the records: a name no earlier club has, a
// squad that can field a formation (named at the club's row and the squad's first player; only
// for a club whose own row and players' rows had no problem, which would be the cause).
void checkWholeClubs(SheetCheck& clubs, const std::vector<int>& rowOfClub, const std::vector<bool>& cleanClub,
                     SheetCheck& players, const std::vector<int>& rowOfPlayer, const std::vector<bool>& cleanPlayer) {
    for (int team = 1; team <= kTeamCount; ++team) {
        Team& t = game.teams[team];
        t.squadCount = kPlayersPerBlock;
        for (int k = 1; k <= kPlayersPerBlock; ++k) t.squad[k] = static_cast<std::int16_t>(kPlayersPerBlock * (team - 1) + k);
        const int clubRow = rowOfClub[static_cast<std::size_t>(team)];
        std::string duplicate = duplicateClubProblem(team);
        if (clubRow > 0 && !duplicate.empty()) report(clubs, clubRow, clubs.columnOf[kClubName] + 1, duplicate);
        const int firstRow = rowOfPlayer[static_cast<std::size_t>(kPlayersPerBlock * (team - 1) + 1)];
        bool clean = cleanClub[static_cast<std::size_t>(team)];
        for (int k = 1; k <= kPlayersPerBlock; ++k) clean = clean && cleanPlayer[static_cast<std::size_t>(kPlayersPerBlock * (team - 1) + k)];
        std::string squad = clean ? squadProblem(team) : "";
        if (!squad.empty())
            report(players, firstRow, players.columnOf[kPlayerPosition] + 1, "club " + std::to_string(team) + ": " + squad);
    }
}

template <int N>
std::string trimmedText(const ShortString<N>& text) {
    const TextView view = text.trimmed();
    return cp437ToDisplayUtf8(view.bytes, view.length);
}

// File by file in the order given, row by row, cell by cell; a file's own problems (row 0)
// after its rows.
void sortByPlace(std::vector<DataProblem>& problems, const std::vector<std::string>& files) {
    auto key = [&](const DataProblem& p) {
        std::size_t file = 0;
        while (file < files.size() && files[file] != p.file) ++file;
        return std::make_tuple(file, p.line == 0 ? 1 << 30 : p.line, p.column);
    };
    std::stable_sort(problems.begin(), problems.end(),
                     [&](const DataProblem& a, const DataProblem& b) { return key(a) < key(b); });
}

}  // namespace

LeagueCsv leagueToCsv() {
    LeagueCsv out;
    out.clubs = csvRow(kClubHeader);
    out.players = csvRow(kPlayerHeader);
    out.coaches = csvRow(kCoachHeader);
    for (int team = 1; team <= kTeamCount; ++team) {
        const Team& t = game.teams[team];
        out.clubs += csvRow({std::to_string(team), std::to_string(divisionOf(team)), trimmedText(t.name),
                             trimmedText(t.nationality), std::to_string(t.foreColour), std::to_string(t.backColour)});
        for (int k = 1; k <= kPlayersPerBlock; ++k) {
            const Player& p = game.players[kPlayersPerBlock * (team - 1) + k];
            out.players += csvRow({std::to_string(team), std::to_string(k), trimmedText(p.name),
                                   trimmedText(p.position), trimmedText(p.nationality)});
        }
    }
    for (int c = 1; c <= kCoachCount; ++c) out.coaches += csvRow({std::to_string(c), trimmedText(game.coaches[c].name)});
    return out;
}

std::vector<DataProblem> leagueFromCsv(const LeagueCsv& texts, const std::string& prefix) {
    resetGameState();
    std::vector<DataProblem> problems;
    SheetCheck clubs{prefix + kClubsCsvName, {}, {}, &problems};
    SheetCheck players{prefix + kPlayersCsvName, {}, {}, &problems};
    SheetCheck coaches{prefix + kCoachesCsvName, {}, {}, &problems};
    std::vector<int> rowOfClub(kTeamCount + 1, 0);
    std::vector<int> rowOfPlayer(kPlayerCount + 1, 0);
    std::vector<int> rowOfCoach(kCoachCount + 1, 0);
    std::vector<bool> cleanClub(kTeamCount + 1, false);
    std::vector<bool> cleanPlayer(kPlayerCount + 1, false);
    const bool clubsOpen = openSheet(clubs, texts.clubs, kClubHeader);
    if (clubsOpen) checkClubs(clubs, rowOfClub, cleanClub);
    const bool playersOpen = openSheet(players, texts.players, kPlayerHeader);
    if (playersOpen) checkPlayers(players, rowOfPlayer, cleanPlayer);
    if (openSheet(coaches, texts.coaches, kCoachHeader)) checkCoaches(coaches, rowOfCoach);
    if (clubsOpen && playersOpen) checkWholeClubs(clubs, rowOfClub, cleanClub, players, rowOfPlayer, cleanPlayer);
    sortByPlace(problems, {clubs.path, players.path, coaches.path});
    return problems;
}

std::vector<DataProblem> readLeagueFiles(const std::string& dir) {
    std::vector<DataProblem> problems;
    for (const DataProblem& problem : checkDataFiles(dir))
        if (problem.stopsTheGame) problems.push_back(problem);
    resetGameState();
    if (!problems.empty()) return problems;
    const std::string prefix = dir.empty() ? "" : dir + "/";
    TextReader reader;
    openTextFile(prefix + kTeamsFileName, reader);
    for (int t = 1; t <= kTeamCount; ++t) readTeamBlock(reader, t);
    openTextFile(prefix + kCoachesFileName, reader);
    readCoachNames(reader);
    return problems;
}
