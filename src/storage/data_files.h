// The two text data files of a new game, "equipas.blr" (clubs and players) and "treinad.blr"
// (coach names), read the way the game has always read them: CP437 lines ending in CR LF
// (LF alone is accepted), fields in fixed columns, integers found past any blanks and empty
// lines. Reading past the end gives empty texts and zeros; only a malformed number or a file
// that cannot be read is an error.
// Written back the same way from the records by the league's spreadsheet import.
// Called by the new game, the data check, the data directory, the roster and the league's
// spreadsheet files; calls platform/files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/short_string.h"

inline constexpr const char* kTeamsFileName = "equipas.blr";
inline constexpr const char* kCoachesFileName = "treinad.blr";

inline constexpr std::uint8_t kEndOfFileMark = 0x1A;  // DOS editors end text files with Ctrl+Z

// The fixed columns: a club's first line is its name and nationality, a player line his name,
// position, a separator and his nationality; a coach line is his name.
inline constexpr int kClubNameWidth = 14;
inline constexpr int kCodeWidth = 3;
inline constexpr int kPersonNameWidth = 16;
inline constexpr int kPositionWidth = 2;
inline constexpr int kSeparatorWidth = 1;
inline constexpr int kPlayersPerBlock = 16;

// True when the file is found; the name may carry its own path.
bool fileExists(const std::string& name);
// What stands at path when it is no file the game can read: "no such file", "a directory, not a
// file" or "not a regular file (a FIFO, a device or a socket)"; "" for a regular file. Nothing
// is opened, so a FIFO never blocks the question.
std::string whatIsThereInsteadOfAFile(const std::string& path);

// A text file being read from start to end.
struct TextReader {
    std::vector<std::uint8_t> bytes;  // the whole file
    std::size_t position = 0;         // next byte to read
    bool ioError = false;             // set by any failed read; stays set
    bool tooLarge = false;            // the file is over kMostDataFileBytes and was not read
};

// No real league needs a data file of more bytes: a larger one is refused before it is read
// (the shipped clubs file is about 16 KB).
inline constexpr std::size_t kMostDataFileBytes = 1 << 20;

// Reads the whole file; a file that cannot be read, or is over kMostDataFileBytes, leaves the
// reader empty with ioError set.
void openTextFile(const std::string& path, TextReader& reader);

// Up to width characters, stopping at the end of the line (which is not consumed).
std::string readTextField(TextReader& reader, int width);
template <int N>
void readTextField(TextReader& reader, int width, ShortString<N>& field) {
    std::string text = readTextField(reader, width);
    field.assign(TextView{reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size())});
}
// Skips blanks and line ends, then reads one whole-word integer; anything that is not a
// 16-bit number sets ioError (the value is then 0). At the end of the file: 0, no error.
std::int16_t readInteger(TextReader& reader);
// Skips the rest of the line and its line end.
void skipLine(TextReader& reader);

// Block t (20 lines) of the clubs file: the club's name, nationality and colours, and its 16
// players 16(t - 1) + 1 .. 16t with name, position and nationality.
void readTeamBlock(TextReader& reader, int team);
// Columns 1-16 of the first 36 lines as the coach names, without blanking them first.
void readCoachNames(TextReader& reader);

// The records as the two files' text, the layout the readers above read: clubs 1..32 with
// players 16(t - 1) + 1 .. 16t, and coaches 1..36, every field padded with blanks to its width,
// lines ending in CR LF. Read back, they give the same records.
std::string teamsFileText();
std::string coachesFileText();
