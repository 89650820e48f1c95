// File access on POSIX.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/host.h"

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
    // Opened without waiting, and looked at once open: a FIFO put in the file's place after a
    // look at its name would block an open that waits for its writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileStatus::NotFound;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return FileStatus::NotFound;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return FileStatus::NotFound;
    }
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

namespace {

// A write's temporary is its file's name, a dot, the writer's process id, a dot and the six
// letters or digits mkstemp puts in ("TESTE.210.4711.a8Zq0c"), so that a copy of the game saving
// in the same directory can tell its own leftovers from another copy's write under way.
// Older copies named it without the process id ("TESTE.210.a8Zq0c").
constexpr std::size_t kTemporaryLetters = 6;
// No save takes this long (seconds): a temporary older than this is a leftover whoever wrote it,
// even when its writer's number has since gone to another process.
constexpr std::time_t kLongestWrite = 600;

bool allOf(const std::string& text, std::size_t from, std::size_t to, int (*is)(int)) {
    for (std::size_t i = from; i < to; ++i)
        if (is(static_cast<unsigned char>(text[i])) == 0) return false;
    return from < to;
}

// The process id in a temporary's name after its file's name and dot (the rest of name from at):
// 0 for an older copy's temporary without one, -1 for a name that is no temporary.
long writerOf(const std::string& name, std::size_t at) {
    if (name.size() < at + kTemporaryLetters) return -1;
    const std::size_t letters = name.size() - kTemporaryLetters;
    if (!allOf(name, letters, name.size(), std::isalnum)) return -1;
    if (letters == at) return 0;
    if (name[letters - 1] != '.' || !allOf(name, at, letters - 1, std::isdigit) || letters - 1 - at > 9) return -1;
    return std::stol(name.substr(at, letters - 1 - at));
}

// True unless the process is known to be gone (a process of another user still runs).
bool processRuns(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

bool olderThanAnyWrite(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > kLongestWrite;
}

// A temporary of path left by a write that never reached its rename: its writer is this
// process (which writes one file at a time) or a process that no longer runs, or it is older
// than any write takes. Another copy's write under way is left alone.
bool isLeftover(const std::string& path, long writer) {
    if (writer > 0 && (writer == static_cast<long>(getpid()) || !processRuns(writer))) return true;
    return olderThanAnyWrite(path);
}

}  // namespace

void removeKilledTemporaries(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name.compare(0, base.size(), base) != 0) continue;
        const long writer = writerOf(name, base.size());
        if (writer >= 0 && fileIsRegular(dir + name) && isLeftover(dir + name, writer)) leftovers.push_back(name);
    }
    closedir(d);
    for (const std::string& name : leftovers) std::remove((dir + name).c_str());
}

FileStatus fileWriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes, bool storeInBrowser) {
    removeKilledTemporaries(path);
    std::string temp = path + "." + std::to_string(getpid()) + ".XXXXXX";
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
    // The page stores the file in the browser before the game goes on; a store it refuses is a
    // failure of the disk, as a full disk is in the terminal.
    if (storeInBrowser && !hostFileWritten(path)) return FileStatus::IoError;
    return FileStatus::Ok;
}

FileStatus fileWriteText(const std::string& path, const std::string& text, bool storeInBrowser) {
    return fileWriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()), storeInBrowser);
}

FileStatus fileRename(const std::string& from, const std::string& to) {
    if (pathExists(to)) return FileStatus::CannotCreate;
    if (std::rename(from.c_str(), to.c_str()) != 0) return FileStatus::IoError;
    syncDirectoryOf(to);
    return hostFileWritten(to) ? FileStatus::Ok : FileStatus::IoError;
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
