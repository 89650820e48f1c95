// File access on POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {
std::string dataDirectory;
}

FileStatus fileReadAll(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (!fileIsRegular(path)) return FileStatus::NotFound;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return FileStatus::NotFound;
    std::uint8_t buf[8192];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? FileStatus::IoError : FileStatus::Ok;
}

FileStatus fileWriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return FileStatus::IoError;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return FileStatus::IoError;
    }
    return FileStatus::Ok;
}

bool fileIsRegular(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool dirGetCurrent(std::string& path) {
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return false;
    path = buf;
    return true;
}

bool dirChange(const std::string& path) { return chdir(path.c_str()) == 0; }

bool dirList(const std::string& dir, const std::string& pattern, std::vector<std::string>& names) {
    names.clear();
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        if (!fileIsRegular((dir.empty() ? std::string(".") : dir) + "/" + name)) continue;
        names.push_back(name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return true;
}

void setDataDirectory(const std::string& dir) { dataDirectory = dir; }

std::string dataFilePath(const std::string& name) { return dataDirectory.empty() ? name : dataDirectory + "/" + name; }
