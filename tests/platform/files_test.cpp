// Writing files through a temporary: two copies of the game saving in one directory, and the
// leftovers of writes that never reached their rename.
#include "platform/files.h"

#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

void touch(const std::string& path, std::time_t age) {
    fileWriteAll(path, {1});
    const std::time_t when = std::time(nullptr) - age;
    utimbuf times{when, when};
    utime(path.c_str(), &times);
}

// A process id that ran a moment ago and runs no longer.
pid_t goneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Two copies write the same save over and over at once: neither takes the other's temporary for
// a leftover, so every write of both reaches its rename, and nothing is left beside the save.
TEST(FilesTest, TwoCopiesSavingInOneDirectoryLoseNoWrite) {
    const ScratchDirectory scratch("two-writers");
    ASSERT_NE(scratch.path, "");
    const std::string save = scratch.path + "/AUTOSAVE.210";
    const std::vector<std::uint8_t> bytes(159040, 7);
    constexpr int kWrites = 300;
    std::vector<pid_t> writers;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int k = 0; k < kWrites; ++k) failed += fileWriteAll(save, bytes) != FileStatus::Ok;
            _exit(failed > 255 ? 255 : failed);
        }
        writers.push_back(pid);
    }
    for (pid_t pid : writers) {
        int status = -1;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writes of one copy that failed";
    }
    EXPECT_EQ(namesIn(scratch.path), std::set<std::string>{"AUTOSAVE.210"});
}

// A write removes the temporaries of its file that a gone process, this one, or an old write
// left; the temporary of a copy still writing, and other files, stay.
TEST(FilesTest, AWriteRemovesOnlyTheLeftoversOfWritesThatEnded) {
    const ScratchDirectory scratch("leftovers");
    ASSERT_NE(scratch.path, "");
    const std::string dir = scratch.path + "/";
    const std::string gone = std::to_string(goneProcess());
    const std::string running = std::to_string(getppid());
    const std::string self = std::to_string(getpid());
    touch(dir + "JOGO.210." + gone + ".a1b2c3", 0);        // its writer was killed
    touch(dir + "JOGO.210." + self + ".d4e5f6", 0);        // an earlier write of this process
    touch(dir + "JOGO.210." + running + ".g7h8i9", 0);     // another copy writing now
    touch(dir + "JOGO.210." + running + ".j0k1l2", 3600);  // older than any write: its number came back
    touch(dir + "JOGO.210.m3n4o5", 0);                     // an older copy's, perhaps still writing
    touch(dir + "JOGO.210.p6q7r8", 3600);                  // an older copy's, long done
    touch(dir + "JOGO.210.notas", 3600);                   // no temporary
    touch(dir + "OUTRO.210." + gone + ".s9t0u1", 0);       // another save's
    ASSERT_EQ(fileWriteAll(dir + "JOGO.210", {1, 2, 3}), FileStatus::Ok);
    EXPECT_EQ(namesIn(scratch.path),
              (std::set<std::string>{"JOGO.210", "JOGO.210." + running + ".g7h8i9", "JOGO.210.m3n4o5", "JOGO.210.notas",
                                     "OUTRO.210." + gone + ".s9t0u1"}));
}

}  // namespace
