// Files as the game sees them: whole files read and written as bytes, existence, the current
// directory and a listing by pattern. Every call returns a status; nothing throws.
// Called by the data files, the new game, the roster, the saved games and main; calls the OS
// and the host (a written file is handed to the front end, which may store it elsewhere).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class FileStatus {
    Ok,
    NotFound,     // no such file (or it cannot be opened for reading)
    IoError,      // opened, but reading or writing failed
    CannotCreate, // writing: no file can be created there (a read-only directory, no rights)
    TooLarge,     // reading: the file holds more than the most bytes asked for
};

// The whole file; with mostBytes > 0 a longer file is TooLarge and is not read to its end.
FileStatus fileReadAll(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t mostBytes = 0);
// Writes to a new temporary file in the target's directory, flushes it to the disk and only then
// renames it over the target, so a failed or interrupted write leaves the old file as it was (and
// no temporary behind, bar a kill; the next write of the same file removes what a killed one left,
// "NAME.210.PID.XXXXXX", once process PID no longer runs or the temporary is older than any write,
// and leaves another running copy's write alone). A directory that refuses new files is
// CannotCreate; a temporary that cannot be made for want of descriptors, space or memory, and any
// later failure, is IoError.
// In the web page the written file is then stored in the browser's storage before the call returns
// (a wait for the browser), and a store the browser refuses is IoError too; storeInBrowser false
// leaves that to a caller that cannot wait (the page's own calls into the game, which store their
// files themselves).
FileStatus fileWriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes, bool storeInBrowser = true);
// The same for a text (the bytes of the string as they are).
FileStatus fileWriteText(const std::string& path, const std::string& text, bool storeInBrowser = true);
// Tests only: runs once the temporary file holds the bytes, before they are flushed and renamed;
// returning false makes the write fail as a full disk would. An empty function removes it.
void filesTestSetWriteHook(std::function<bool()> hook);
// Gives the file the new name, in the same directory, when nothing has that name yet
// (CannotCreate when something has: nothing is written over); IoError when the rename fails.
FileStatus fileRename(const std::string& from, const std::string& to);
bool fileIsRegular(const std::string& path);
bool dirExists(const std::string& path);
// Something of any kind is there (a file, a directory, a FIFO): for messages that tell "no such
// file" from "not a file".
bool pathExists(const std::string& path);
// The directory the running program's binary is in (empty when it cannot be told): an
// installed copy finds its data beside it, in ../share/bolaro.
std::string executableDirectory();

bool dirGetCurrent(std::string& path);
bool dirChange(const std::string& path);
// Names (not paths) of the regular files in dir matching a shell pattern such as "*.210",
// sorted; false when the directory cannot be read.
bool dirList(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);

// Where "equipas.blr" and "treinad.blr" are read from; empty = the current directory.
void setDataDirectory(const std::string& dir);
// The path to open for a data file name.
std::string dataFilePath(const std::string& name);
