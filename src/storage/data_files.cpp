// Fixed-column reading of the data files.
#include "storage/data_files.h"

#include "core/game_state.h"
#include "platform/files.h"

namespace {

bool atEnd(const TextReader& r) {
    return r.position >= r.bytes.size() || r.bytes[r.position] == kEndOfFileMark;
}

bool atLineEnd(const TextReader& r) {
    return atEnd(r) || r.bytes[r.position] == '\r' || r.bytes[r.position] == '\n';
}

bool isBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const char kLineEnd[] = "\r\n";

// A field's text padded with blanks to width (a longer one is left whole: the records hold
// none longer than their field).
template <int N>
void appendField(std::string& out, const ShortString<N>& field, int width) {
    const int used = field.used();
    out.append(reinterpret_cast<const char*>(field.chars), static_cast<std::size_t>(used));
    if (used < width) out.append(static_cast<std::size_t>(width - used), ' ');
}

}  // namespace

bool fileExists(const std::string& name) { return !name.empty() && fileIsRegular(name); }

std::string whatIsThereInsteadOfAFile(const std::string& path) {
    if (fileIsRegular(path)) return "";
    if (!pathExists(path)) return "no such file";
    return dirExists(path) ? "a directory, not a file" : "not a regular file (a FIFO, a device or a socket)";
}

void openTextFile(const std::string& path, TextReader& reader) {
    reader = TextReader{};
    FileStatus status = fileReadAll(path, reader.bytes, kMostDataFileBytes);
    if (status != FileStatus::Ok) {
        reader.bytes.clear();
        reader.ioError = true;
        reader.tooLarge = status == FileStatus::TooLarge;
    }
}

std::string readTextField(TextReader& reader, int width) {
    std::string text;
    while (static_cast<int>(text.size()) < width && !atLineEnd(reader))
        text.push_back(static_cast<char>(reader.bytes[reader.position++]));
    return text;
}

std::int16_t readInteger(TextReader& reader) {
    while (!atEnd(reader) && isBlank(reader.bytes[reader.position])) ++reader.position;
    std::string word;
    while (!atEnd(reader) && !isBlank(reader.bytes[reader.position]))
        word.push_back(static_cast<char>(reader.bytes[reader.position++]));
    if (word.empty()) return 0;

    std::size_t i = 0;
    bool negative = false;
    if (word[0] == '+' || word[0] == '-') {
        negative = word[0] == '-';
        i = 1;
    }
    long value = 0;
    bool valid = i < word.size();
    for (; valid && i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') valid = false;
        else value = value * 10 + (word[i] - '0');
        if (value > 32768) valid = false;
    }
    if (negative) value = -value;
    if (!valid || value > 32767) {
        reader.ioError = true;
        return 0;
    }
    return static_cast<std::int16_t>(value);
}

void skipLine(TextReader& reader) {
    while (!atLineEnd(reader)) ++reader.position;
    if (atEnd(reader)) return;
    if (reader.bytes[reader.position] == '\r') ++reader.position;
    if (!atEnd(reader) && reader.bytes[reader.position] == '\n') ++reader.position;
}

void readTeamBlock(TextReader& reader, int team) {
    Team& t = game.teams[team];
    readTextField(reader, kClubNameWidth, t.name);
    readTextField(reader, kCodeWidth, t.nationality);
    skipLine(reader);
    t.foreColour = readInteger(reader);
    skipLine(reader);
    t.backColour = readInteger(reader);
    skipLine(reader);
    for (int k = 1; k <= kPlayersPerBlock; ++k) {
        int p = kPlayersPerBlock * (team - 1) + k;
        Player& player = game.players[p];
        readTextField(reader, kPersonNameWidth, player.name);
        readTextField(reader, kPositionWidth, player.position);
        readTextField(reader, kSeparatorWidth);
        readTextField(reader, kCodeWidth, player.nationality);
        skipLine(reader);
        t.squadCount = kPlayersPerBlock;
        t.firstLegGoals = 0;
        t.squad[k] = static_cast<std::int16_t>(p);
    }
    skipLine(reader);  // the blank line that closes the block
}

void readCoachNames(TextReader& reader) {
    for (int c = 1; c <= kCoachCount; ++c) {
        readTextField(reader, kPersonNameWidth, game.coaches[c].name);
        skipLine(reader);
    }
}

std::string teamsFileText() {
    std::string out;
    for (int team = 1; team <= kTeamCount; ++team) {
        const Team& t = game.teams[team];
        appendField(out, t.name, kClubNameWidth);
        appendField(out, t.nationality, 0);
        out += kLineEnd + std::to_string(t.foreColour) + kLineEnd + std::to_string(t.backColour) + kLineEnd;
        for (int k = 1; k <= kPlayersPerBlock; ++k) {
            const Player& p = game.players[kPlayersPerBlock * (team - 1) + k];
            appendField(out, p.name, kPersonNameWidth);
            appendField(out, p.position, kPositionWidth);
            out += ' ';
            appendField(out, p.nationality, 0);
            out += kLineEnd;
        }
        out += kLineEnd;
    }
    return out;
}

std::string coachesFileText() {
    std::string out;
    for (int c = 1; c <= kCoachCount; ++c) {
        appendField(out, game.coaches[c].name, kPersonNameWidth);
        out += kLineEnd;
    }
    return out;
}
