// The data-file check: the clubs file block by block and the coaches file line by line, read
// with the game's own field readers in the game's order, so that what is reported is what a new
// game would make of the file.
#include "storage/data_check.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/formations.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "storage/data_files.h"

namespace {

constexpr int kClubNationalityColumn = kClubNameWidth + 1;
constexpr int kPositionColumn = kPersonNameWidth + 1;
constexpr int kSeparatorColumn = kPositionColumn + kPositionWidth;
constexpr int kPlayerNationalityColumn = kSeparatorColumn + kSeparatorWidth;
constexpr int kRestOfLine = 1 << 20;  // a width no line reaches

// One file being checked: its bytes through the game's reader, and where its lines start.
struct FileCheck {
    std::string path;                     // as opened, for the reports
    TextReader reader;                    // the game's reader over the file
    std::size_t end = 0;                  // bytes before the end-of-file mark (or all of them)
    std::vector<std::size_t> lineStarts;  // offset of the first byte of every line
    std::vector<DataProblem> problems;    // found so far
};

bool isBlankByte(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Line breaks as the reader takes them: CR LF, CR alone or LF alone.
void indexLines(FileCheck& f) {
    const auto& b = f.reader.bytes;
    f.end = std::find(b.begin(), b.end(), kEndOfFileMark) - b.begin();
    f.lineStarts.assign(1, 0);
    for (std::size_t i = 0; i < f.end; ++i) {
        if (b[i] == '\r' && i + 1 < f.end && b[i + 1] == '\n') ++i;
        if (b[i] == '\r' || b[i] == '\n') f.lineStarts.push_back(i + 1);
    }
}

int lineOf(const FileCheck& f, std::size_t position) {
    return static_cast<int>(std::upper_bound(f.lineStarts.begin(), f.lineStarts.end(), position) - f.lineStarts.begin());
}

void report(FileCheck& f, std::size_t position, const std::string& message) {
    int line = lineOf(f, position);
    int column = static_cast<int>(position - f.lineStarts[static_cast<std::size_t>(line - 1)]) + 1;
    f.problems.push_back(DataProblem{f.path, line, column, message});
}

bool atEnd(const FileCheck& f) { return f.reader.position >= f.end; }

// The text as the screen shows it, in quotes.
std::string quoted(const std::string& cp437) {
    std::string out(1, '"');
    out += cp437ToDisplayUtf8(reinterpret_cast<const std::uint8_t*>(cp437.data()), static_cast<int>(cp437.size()));
    out += '"';
    return out;
}

std::string trimmed(const std::string& text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}

bool isBlankText(const std::string& text) { return trimmed(text).empty(); }

// A nationality code is three characters without blanks.
bool isWholeCode(const std::string& code) {
    return code.size() == static_cast<std::size_t>(kCodeWidth) && code.find(' ') == std::string::npos;
}

// Offset of the first byte in text that is not a blank, or npos.
std::size_t firstNonBlank(const std::string& text) { return text.find_first_not_of(" \t"); }

// A valid UTF-8 sequence of two or three bytes at b[i]: the file was saved as UTF-8.
int utf8SequenceAt(const std::vector<std::uint8_t>& b, std::size_t i, std::size_t end) {
    auto continuation = [&](std::size_t k) { return k < end && (b[k] & 0xC0) == 0x80; };
    if (b[i] >= 0xC2 && b[i] <= 0xDF && continuation(i + 1)) return 2;
    if (b[i] >= 0xE0 && b[i] <= 0xEF && continuation(i + 1) && continuation(i + 2)) return 3;
    return 0;
}

// What every line of either file may hold: CP437 bytes, no control characters, no UTF-8.
void checkBytesOfLines(FileCheck& f) {
    const auto& b = f.reader.bytes;
    for (std::size_t line = 0; line < f.lineStarts.size(); ++line) {
        std::size_t stop = line + 1 < f.lineStarts.size() ? f.lineStarts[line + 1] : f.end;
        for (std::size_t i = f.lineStarts[line]; i < stop && b[i] != '\r' && b[i] != '\n'; ++i) {
            if (b[i] < 0x20) {
                report(f, i, "a control character (byte " + std::to_string(b[i]) +
                                 (b[i] == '\t' ? ", a tab" : "") + ") counts as one column; use blanks");
                break;
            }
            if (int n = utf8SequenceAt(b, i, stop)) {
                std::string bytes(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i) + n);
                report(f, i, "this line is UTF-8 text, but the game reads code page 437: \"" + bytes + "\" takes " +
                                 std::to_string(n) + " columns and shows as " + quoted(bytes));
                break;
            }
        }
    }
}

// The rest of the current line, not consumed.
std::string peekLine(const FileCheck& f) {
    std::size_t i = f.reader.position;
    std::string text;
    while (i < f.end && f.reader.bytes[i] != '\r' && f.reader.bytes[i] != '\n') text.push_back(static_cast<char>(f.reader.bytes[i++]));
    return text;
}

// Reports text left on a line after its last field, which the game ignores.
void checkNothingAfter(FileCheck& f, std::size_t lineStart, const std::string& rest, int column, const std::string& what,
                       const std::string& hint) {
    std::size_t at = firstNonBlank(rest);
    if (at == std::string::npos) return;
    report(f, lineStart + static_cast<std::size_t>(column - 1) + at,
           "text after " + what + " is ignored: " + quoted(rest) + " (" + hint + ")");
}

// A colour line: a number found past blanks and empty lines, within 0..maximum.
bool checkColour(FileCheck& f, const char* what, int maximum, std::int16_t& colour) {
    std::size_t expected = f.reader.position;
    std::size_t found = expected;
    while (found < f.end && isBlankByte(f.reader.bytes[found])) ++found;
    if (found >= f.end) {
        report(f, expected, std::string("the file ends before the ") + what + " of this club");
        return false;
    }
    if (lineOf(f, found) != lineOf(f, expected))
        report(f, expected, std::string("an empty line where the ") + what + " should be: the game reads it from line " +
                                std::to_string(lineOf(f, found)) + ", and every line after it one line late");
    f.reader.position = found;
    std::string word;
    for (std::size_t i = found; i < f.end && !isBlankByte(f.reader.bytes[i]); ++i) word.push_back(static_cast<char>(f.reader.bytes[i]));
    bool earlierError = f.reader.ioError;
    f.reader.ioError = false;
    colour = readInteger(f.reader);
    bool notNumber = f.reader.ioError;
    f.reader.ioError = notNumber || earlierError;
    if (notNumber) {
        report(f, found, std::string("the ") + what + " " + quoted(word) + " is not a number: the game stops with \"ERRO\"");
        f.problems.back().stopsTheGame = true;
        skipLine(f.reader);
        return true;
    }
    std::string problem = colourProblem(what, colour, maximum);
    if (!problem.empty()) report(f, found, problem);
    std::size_t restStart = f.reader.position;
    std::string rest = peekLine(f);
    std::size_t at = firstNonBlank(rest);
    if (at != std::string::npos) report(f, restStart + at, "text after the " + std::string(what) + " is ignored: " + quoted(rest));
    skipLine(f.reader);
    return true;
}

template <int N>
std::string textOf(const ShortString<N>& s) {
    return std::string(reinterpret_cast<const char*>(s.chars), static_cast<std::size_t>(s.used()));
}

// Line 1 of a club's block: name, nationality, nothing after them, a name no other club has.
void checkClubLine(FileCheck& f, int team) {
    Team& t = game.teams[team];
    std::size_t start = f.reader.position;
    std::string line = peekLine(f);
    readTextField(f.reader, kClubNameWidth, t.name);
    readTextField(f.reader, kCodeWidth, t.nationality);
    std::string rest = readTextField(f.reader, kRestOfLine);
    skipLine(f.reader);

    std::string name = textOf(t.name);
    std::string code = textOf(t.nationality);
    std::string noName = blankNameProblem("the club", name);
    if (!noName.empty()) report(f, start, noName);
    if (line.size() < static_cast<std::size_t>(kClubNationalityColumn)) {
        report(f, start + line.size(), "the line has only " + std::to_string(line.size()) +
                                           " columns: the club name is not padded with blanks to 14 columns, so the "
                                           "nationality code (columns 15-17) is empty");
    } else if (std::string problem = nationalityProblem("the club's nationality code (columns 15-17)", code); !problem.empty()) {
        report(f, start + kClubNationalityColumn - 1, problem);
    }
    checkNothingAfter(f, start, rest, kClubNationalityColumn + kCodeWidth, "the nationality code",
                      "is the club name longer than 14 columns?");
    std::string duplicate = duplicateClubProblem(team);
    if (!duplicate.empty()) report(f, start, duplicate);
}

// A player line: name, a known position, a blank separator, a nationality, nothing after them.
void checkPlayerLine(FileCheck& f, int player) {
    Player& p = game.players[player];
    std::size_t start = f.reader.position;
    std::string line = peekLine(f);
    readTextField(f.reader, kPersonNameWidth, p.name);
    readTextField(f.reader, kPositionWidth, p.position);
    std::string separator = readTextField(f.reader, kSeparatorWidth);
    readTextField(f.reader, kCodeWidth, p.nationality);
    std::string rest = readTextField(f.reader, kRestOfLine);
    skipLine(f.reader);

    std::string position = textOf(p.position);
    std::string code = textOf(p.nationality);
    if (line.empty()) {
        report(f, start, "an empty line where a player should be");
        return;
    }
    std::string noName = blankNameProblem("the player", textOf(p.name));
    if (!noName.empty()) report(f, start, noName);
    if (line.size() < static_cast<std::size_t>(kPositionColumn)) {
        report(f, start + line.size(), "the line has only " + std::to_string(line.size()) +
                                           " columns: the player name is not padded with blanks to 16 columns, so the "
                                           "position (columns 17-18) and the nationality are empty");
        return;
    }
    if (std::string problem = positionProblem(position); !problem.empty()) {
        report(f, start + kPositionColumn - 1, problem);
        return;  // the columns after it are most likely shifted too
    }
    if (!separator.empty() && separator != " ")
        report(f, start + kSeparatorColumn - 1, "column 19 should be a blank between the position and the nationality, not " + quoted(separator));
    std::string badCode = nationalityProblem("the player's nationality code (columns 20-22)", code);
    if (!badCode.empty())  // a line too short for the code leaves it empty, so this too
        report(f, start + std::min(line.size(), static_cast<std::size_t>(kPlayerNationalityColumn - 1)), badCode);
    checkNothingAfter(f, start, rest, kPlayerNationalityColumn + kCodeWidth, "the nationality code",
                      "is the player name longer than 16 columns?");
}

// The squad as read must be able to field one of the ten formations.
void checkSquadFields(FileCheck& f, int team, std::size_t blockStart) {
    std::string problem = squadProblem(team);
    if (!problem.empty()) report(f, blockStart, problem);
}

// One block of 20 lines; false when the file ended inside it.
bool checkTeamBlock(FileCheck& f, int team) {
    auto endsHere = [&](const std::string& where) {
        report(f, f.reader.position, "the file ends " + where + ": clubs " + std::to_string(team) +
                                         "..32 are missing or incomplete (a club is a block of 20 lines)");
        return false;
    };
    if (atEnd(f)) return endsHere("before club " + std::to_string(team));
    std::size_t blockStart = f.reader.position;
    checkClubLine(f, team);
    Team& t = game.teams[team];
    if (!checkColour(f, "text colour", kForeColourMax, t.foreColour)) return false;
    if (!checkColour(f, "background colour", kBackColourMax, t.backColour)) return false;
    for (int k = 1; k <= kPlayersPerBlock; ++k) {
        if (atEnd(f)) return endsHere("before player " + std::to_string(k) + " of club " + std::to_string(team));
        int player = kPlayersPerBlock * (team - 1) + k;
        checkPlayerLine(f, player);
        t.squadCount = kPlayersPerBlock;
        t.squad[k] = static_cast<std::int16_t>(player);
    }
    std::size_t closing = f.reader.position;
    std::string last = peekLine(f);
    std::size_t at = firstNonBlank(last);
    if (at != std::string::npos)
        report(f, closing + at, "the line that closes a club's block should be blank; the game ignores it (a 17th player?)");
    skipLine(f.reader);
    checkSquadFields(f, team, blockStart);
    return true;
}

// Non-blank text after the last line the game reads.
void checkNothingAfterEnd(FileCheck& f, const std::string& what) {
    const auto& b = f.reader.bytes;
    for (std::size_t i = f.reader.position; i < f.end; ++i) {
        if (isBlankByte(b[i])) continue;
        report(f, i, "the lines from here on are ignored: " + what);
        return;
    }
}

// A Ctrl+Z before the last text of the file: the game's reading stops there.
void checkEarlyEndMark(FileCheck& f) {
    const auto& b = f.reader.bytes;
    for (std::size_t i = f.end + 1; i < b.size(); ++i) {
        if (isBlankByte(b[i]) || b[i] == kEndOfFileMark) continue;
        report(f, f.end, "a Ctrl+Z here ends the file for the game; what follows it is ignored");
        return;
    }
}

bool openForCheck(FileCheck& f, const std::string& path) {
    f.path = path;
    const std::string notAFile = whatIsThereInsteadOfAFile(path);
    if (!notAFile.empty()) {
        f.problems.push_back(DataProblem{path, 0, 0, notAFile, true});
        return false;
    }
    openTextFile(path, f.reader);
    if (f.reader.ioError) {
        const std::string what = f.reader.tooLarge ? "the file is larger than " + std::to_string(kMostDataFileBytes) +
                                                         " bytes, more than any league needs"
                                                   : "the file cannot be read";
        f.problems.push_back(DataProblem{path, 0, 0, what, true});
        return false;
    }
    indexLines(f);
    checkBytesOfLines(f);
    checkEarlyEndMark(f);
    return true;
}

void checkTeamsFile(FileCheck& f) {
    for (int t = 1; t <= kTeamCount; ++t)
        if (!checkTeamBlock(f, t)) return;
    checkNothingAfterEnd(f, "the game reads 32 clubs of 20 lines");
}

void checkCoachesFile(FileCheck& f) {
    for (int c = 1; c <= kCoachCount; ++c) {
        if (atEnd(f)) {
            report(f, f.reader.position, "the file ends after " + std::to_string(c - 1) +
                                             " coach names; the game needs 36, one a line");
            return;
        }
        std::size_t start = f.reader.position;
        readTextField(f.reader, kPersonNameWidth, game.coaches[c].name);
        std::string rest = readTextField(f.reader, kRestOfLine);
        skipLine(f.reader);
        if (isBlankText(textOf(game.coaches[c].name))) report(f, start, "coach " + std::to_string(c) + " has no name");
        checkNothingAfter(f, start, rest, kPersonNameWidth + 1, "the name", "a name has 16 columns");
    }
    checkNothingAfterEnd(f, "the game reads 36 coach names");
}

bool byPlace(const DataProblem& a, const DataProblem& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
}

}  // namespace

std::vector<DataProblem> checkDataFiles(const std::string& dir) {
    std::string prefix = dir.empty() ? "" : dir + "/";
    std::vector<DataProblem> all;
    FileCheck teams;
    if (openForCheck(teams, prefix + kTeamsFileName)) checkTeamsFile(teams);
    FileCheck coaches;
    if (openForCheck(coaches, prefix + kCoachesFileName)) checkCoachesFile(coaches);
    for (FileCheck* f : {&teams, &coaches}) {
        std::stable_sort(f->problems.begin(), f->problems.end(), byPlace);
        all.insert(all.end(), f->problems.begin(), f->problems.end());
    }
    return all;
}

std::string blankNameProblem(const std::string& who, const std::string& name) {
    return isBlankText(name) ? who + " has no name" : "";
}

std::string nationalityProblem(const std::string& what, const std::string& code) {
    return isWholeCode(code) ? "" : what + " should be three characters, not " + quoted(code);
}

std::string colourProblem(const std::string& what, int colour, int maximum) {
    if (colour >= 0 && colour <= maximum) return "";
    return "the " + what + " " + std::to_string(colour) + " is outside 0.." + std::to_string(maximum);
}

std::string positionProblem(const std::string& code) {
    for (const char* known : {kGoalkeeper, kDefender, kMidfielder, kForward})
        if (code == known) return "";
    return "unknown position code " + quoted(code) + " (gr, df, md or av): the player counts in no position";
}

std::string duplicateClubProblem(int team) {
    std::string name = trimmed(textOf(game.teams[team].name));
    if (name.empty()) return "";
    for (int other = 1; other < team; ++other) {
        if (trimmed(textOf(game.teams[other].name)) != name) continue;
        return "club " + std::to_string(team) + " has the name of club " + std::to_string(other) + ", " + quoted(name) +
               ": the honours and history tell clubs apart by name";
    }
    return "";
}

std::string squadProblem(int team) {
    if (anyFormationAvailable(team)) return "";
    int counts[4] = {0, 0, 0, 0};
    int foreigners = 0;
    const char* groups[4] = {kGoalkeeper, kDefender, kMidfielder, kForward};
    for (int k = 1; k <= game.teams[team].squadCount; ++k) {
        int player = game.teams[team].squad[k];
        for (int g = 0; g < 4; ++g)
            if (playsAs(player, groups[g])) ++counts[g];
        if (isForeigner(player, team)) ++foreigners;
    }
    return "this squad cannot field any of the ten formations (1 goalkeeper, 3 to 6 defenders, 2 to 5 midfielders, "
           "0 to 3 forwards, at most 4 foreigners): it has " + std::to_string(counts[0]) + " gr, " + std::to_string(counts[1]) +
               " df, " + std::to_string(counts[2]) + " md, " + std::to_string(counts[3]) + " av, " +
               std::to_string(foreigners) + " of them foreign";
}

std::string describeProblem(const DataProblem& problem) {
    std::string out = problem.file + ":";
    if (problem.line > 0) out += std::to_string(problem.line) + ":";
    if (problem.column > 0) out += std::to_string(problem.column) + ":";
    return out + " " + problem.message;
}
