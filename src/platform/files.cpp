// File access on POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The web page keeps its files in the browser's storage: a file written is stored there before
// the game goes on, so a closed tab loses nothing that was saved (web/saves.js). 0 when the
// browser refused it (its storage full): the page has then put back what it holds, and the
// write is a failure of the disk, as a full disk is in the terminal.
EM_ASYNC_JS(int, persistWrittenFile, (const char* path), {
    if (!Module.page || !Module.page.persist) return 1;
    return (await Module.page.persist(UTF8ToString(path))) ? 1 : 0;
});
#else
static int persistWrittenFile(const char*) { return 1; }
#endif

namespace {

std::string dataDirectory;
std::function<bool()> writeHook;  // tests only: see filesTestSetWriteHook

bool writeFully(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only lasting once the directory that holds the name reaches the disk too.
void syncDirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileStatus fileReadAll(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t mostBytes) {
    bytes.clear();
    if (!fileIsRegular(path)) return FileStatus::NotFound;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return FileStatus::NotFound;
    std::uint8_t buf[8192];
    std::size_t n;
    bool tooLarge = false;
    while (!tooLarge && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        bytes.insert(bytes.end(), buf, buf + n);
        tooLarge = mostBytes > 0 && bytes.size() > mostBytes;
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLarge) return FileStatus::TooLarge;
    return failed ? FileStatus::IoError : FileStatus::Ok;
}

void filesTestSetWriteHook(std::function<bool()> hook) { writeHook = std::move(hook); }

// The temporaries of earlier writes of path that were killed before their rename: path, a dot
// and the six letters or digits mkstemp puts in.
void removeKilledTemporaries(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name.size() != base.size() + 6 || name.compare(0, base.size(), base) != 0) continue;
        bool temporary = true;
        for (std::size_t i = base.size(); i < name.size(); ++i)
            temporary = temporary && std::isalnum(static_cast<unsigned char>(name[i])) != 0;
        if (temporary) leftovers.push_back(name);
    }
    closedir(d);
    for (const std::string& name : leftovers)
        if (fileIsRegular(dir + name)) std::remove((dir + name).c_str());
}

FileStatus fileWriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    removeKilledTemporaries(path);
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    // A directory that refuses new files is write-protected; running out of something (file
    // descriptors, space, memory) or a failing device is a failure of the disk.
    if (fd < 0) {
        const int e = errno;
        const bool outOfSomething = e == EMFILE || e == ENFILE || e == ENOSPC || e == EDQUOT || e == ENOMEM || e == EIO;
        return outOfSomething ? FileStatus::IoError : FileStatus::CannotCreate;
    }
    mode_t mask = umask(0);  // mkstemp makes the file private; give it the usual rights
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    ok = writeFully(fd, bytes) && ok;
    if (writeHook) ok = writeHook() && ok;
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return FileStatus::IoError;
    }
    syncDirectoryOf(path);
    return persistWrittenFile(path.c_str()) ? FileStatus::Ok : FileStatus::IoError;
}

bool fileIsRegular(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool dirExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string executableDirectory() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string binary(path, static_cast<std::size_t>(length));
    std::size_t slash = binary.rfind('/');
    return slash == std::string::npos ? "" : binary.substr(0, slash);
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
