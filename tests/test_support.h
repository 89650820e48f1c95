// Shared test helpers: a clean game and console for every test, reading the screen back,
// queueing keys, running the real binary.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/codepage.h"

// Resets every global of the game and the host: the game and office state, the season loop's
// limit, console, keyboard, random generator (start state, no script, no fixed seed), the clock
// (virtual, noon, speed 1), the test host and the headless presenter, the data directory, the
// display table (CP437) and the colours (monochrome off), the test's key source and wait hook.
void resetEverything();

// A fixture that calls resetEverything before each test.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { resetEverything(); }
    void TearDown() override;
};

// A GameTest run in a directory of its own under the test process's current one, made empty
// and entered before the test, left and removed after: for tests of the files the game writes
// where it runs.
class GameInDirectoryTest : public GameTest {
protected:
    explicit GameInDirectoryTest(const char* name) : dirName(name) {}
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path startDir;  // where the test process was, given back at the end
    std::filesystem::path dir;       // this test's own directory, the current one while it runs

private:
    const char* dirName;  // the start of the directory's name (the process id follows), given by the fixture
};

// The screen text of row y (1..25), columns x1..x2, as UTF-8 in the display table in use.
std::string screenText(int y, int x1 = 1, int x2 = 80);
// The attribute byte of a cell.
int attrAt(int x, int y);
int foreAt(int x, int y);  // attribute & 15
int backAt(int x, int y);  // (attribute >> 4) & 7
// The CP437 byte of a cell.
int charAt(int x, int y);

// The bytes of the whole game state and of the office state, to show that a call (a painter)
// left every record as it was.
std::vector<unsigned char> stateBytes();

// Keys: UTF-8 text typed as CP437, named keys as in scripts ("<F1>", "<Enter>", "<S-F6>").
void typeText(const std::string& utf8);
void pressKey(const std::string& name);
// Keys handed over one at a time, only when the game asks for a key and none is queued (as a
// person answers), so they survive the game discarding its typeahead. Each entry is a named key
// ("<F1>") or text typed at once. look, when given, runs just before each key is handed over,
// told the key's place in keys (0 the first), while the screen that asks for it is up.
void answerKeys(const std::vector<std::string>& keys, std::function<void(int key)> look = {});
// Runs before every wait and delay of the game (ms = its length; box animations wait 0 ms).
void onWait(std::function<void(long ms)> hook);
// The simulation's presenter runs, the start-up answered by answers (script text), as
// --simulate starts it.
void startSimulation(const char* answers);

// UTF-8 -> CP437 at run time (tests only), and back.
std::string toCp437(const std::string& utf8);
std::string fromCp437(const std::string& cp437);

// The lines of a text, each without its '\n' (a last line without one is dropped).
std::vector<std::string> splitLines(const std::string& text);

// Runs a shell command, returns its standard output; status receives the exit code.
std::string runCommand(const std::string& command, int* status = nullptr);
// The whole of a file, byte for byte; "" when there is none.
std::string readFile(const std::string& path);
// Path of the built game and of the source tree.
std::string bolaroBinary();
std::string sourceDir();

// The game in another language for the life of the guard, Portuguese again after it, whichever
// check ends the test.
struct InLanguage {
    explicit InLanguage(const char* code);
    ~InLanguage();
};

// A directory of a test's own, /tmp/bolaro-<tag>-XXXXXX, removed with everything in it when the
// object goes, whichever check ended the test; path is "" when it could not be made.
struct ScratchDirectory {
    std::string path;

    explicit ScratchDirectory(const std::string& tag);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};

// The CPU time (user and system) a running process has used so far, in seconds to the
// nanosecond (the kernel's own count, not the 10 ms ticks of /proc/PID/stat); -1 when the
// process cannot be read.
double processCpuSeconds(int pid);
