// Files as the game sees them: whole files read and written as bytes, existence, the current
// directory and a listing by pattern. Every call returns a status; nothing throws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class FileStatus {
    Ok,
    NotFound,  // no such file (or it cannot be opened for reading)
    IoError,   // opened, but reading or writing failed
};

FileStatus fileReadAll(const std::string& path, std::vector<std::uint8_t>& bytes);
// Writes to a temporary file beside the target and renames it over the target, so a failed
// write never leaves half a file.
FileStatus fileWriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool fileIsRegular(const std::string& path);

bool dirGetCurrent(std::string& path);
bool dirChange(const std::string& path);
// Names (not paths) of the regular files in dir matching a shell pattern such as "*.210",
// sorted; false when the directory cannot be read.
bool dirList(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);

// Where "equipas.blr" and "treinad.blr" are read from; empty = the current directory.
void setDataDirectory(const std::string& dir);
// The path to open for a data file name.
std::string dataFilePath(const std::string& name);
