// The terminal presenter in a real terminal: the game's key test (bolaro --keys) runs inside a
// private tmux server, keys are sent with send-keys and the screen is read back with
// capture-pane. Covers key decoding under two terminfo entries, the Ctrl+F fallback, the
// terminal put back after every way out, the refusal without a terminal, and idle CPU use.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tmux_session.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

#define SKIP_WITHOUT_TMUX() \
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux

using tmux_session::readFile;

bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// What the key test shows: the reading counter and its bytes (row 5), the last command code (row 3).
struct Reading {
    int count = 0;      // readings so far
    std::string bytes;  // the raw keyboard bytes of the last reading, in decimal
    int code = -1;      // the last CommandKey code, -1 before the first
};

using tmux_session::rowOf;

Reading readingOf(const std::string& capture) {
    Reading reading;
    std::smatch m;
    std::string row5 = rowOf(capture, 5), row3 = rowOf(capture, 3);
    if (std::regex_search(row5, m, std::regex(R"(Leitura\s+(\d+)\s+bytes:([ 0-9]*))"))) {
        reading.count = std::stoi(m[1]);
        reading.bytes = std::regex_replace(m[2].str(), std::regex(R"(^\s+|\s+$)"), "");
    }
    if (std::regex_search(row3, m, std::regex(R"(codigo:\s+(\d+))"))) reading.code = std::stoi(m[1]);
    return reading;
}

// A private tmux server: each window runs the key test from a small shell script that records
// the game's pid, and after it ends its exit status and the `stty -a` of the same terminal.
// Only this server is ever addressed, and it is killed at the end.
struct TmuxServer {
    std::string name;  // the -L socket name
    const ScratchDirectory scratch{"term"};
    const std::string dir = scratch.path;  // scratch directory: scripts, pids, statuses
    std::string terminalType;  // default-terminal: the TERM of the panes
    int windows = 0;   // windows started so far

    explicit TmuxServer(const std::string& type) : terminalType(type) {
        static int servers = 0;
        name = "bolaro-test-" + std::to_string(getpid()) + "-" + std::to_string(++servers);
    }

    ~TmuxServer() {
        std::string socket = command("display-message -p '#{socket_path}'");
        socket = socket.substr(0, socket.find('\n'));
        command("kill-server");
        if (socket.find("/" + name) != std::string::npos) unlink(socket.c_str());  // tmux leaves it behind
    }

    std::string command(const std::string& args) const {
        return runCommand("env -u TMUX tmux -u -L " + name + " -f /dev/null " + args + " 2>&1");
    }

    std::string path(const std::string& file, int window) const { return dir + "/" + file + "-" + std::to_string(window); }

    // Starts a window running `env <environment> bolaro --keys <options>`; returns its number.
    int startKeyTest(const std::string& environment = "", const std::string& options = "") {
        int window = windows++;
        std::string pid = path("pid", window), status = path("status", window), stty = path("stty", window);
        std::ofstream script(path("run", window));
        script << "ulimit -c 0\n"
               << "echo \"$TERM\" > " << path("term", window) << "\n"
               << "sh -c 'echo $$ > " << pid << ".new && mv " << pid << ".new " << pid << " && exec env "
               << environment << " \"$0\" --keys " << options << " 2> " << path("stderr", window) << "' '" << bolaroBinary() << "'\n"
               << "code=$?\n"
               << "stty -a > " << stty << " 2>&1\n"
               << "echo $code > " << status << ".new && mv " << status << ".new " << status << "\n"
               << "exec sleep 600\n";
        script.close();
        std::string run = "'sh " + path("run", window) + "'";
        if (window == 0)  // one invocation: the server ends when its last session does
            command("start-server \\; set-option -g default-terminal " + terminalType +
                    " \\; new-session -d -s bolaro -x 80 -y 25 " + run);
        else
            command("new-window -t bolaro " + run);
        return window;
    }

    std::string target(int window) const { return "-t bolaro:" + std::to_string(window); }
    std::string capture(int window, bool escapes = false) const {
        return command("capture-pane -p " + std::string(escapes ? "-e " : "") + target(window));
    }
    void sendKeys(int window, const std::string& keys) const { command("send-keys " + target(window) + " " + keys); }
    std::string paneFlag(int window, const std::string& flag) const {
        std::string out = command("display-message -p " + target(window) + " '#{" + flag + "}'");
        return out.substr(0, out.find('\n'));
    }
    int pid(int window) const { return std::atoi(readFile(path("pid", window)).c_str()); }

    // Waits up to 5 s for the pane to satisfy done; false on time-out.
    template <typename Done>
    bool waitFor(int window, Done done) const {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 5s;) {
            if (done(capture(window))) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    bool waitForStart(int window) const {
        return waitFor(window, [](const std::string& screen) { return screen.find("TESTE DO TECLADO") != std::string::npos; });
    }
    // Waits until the key test has made `count` readings and returns what it shows.
    Reading waitForReading(int window, int count) const {
        Reading reading;
        waitFor(window, [&](const std::string& screen) {
            reading = readingOf(screen);
            return reading.count >= count;
        });
        return reading;
    }
    // Waits up to 5 s for the game to end; its exit status, or -1.
    int waitForExit(int window) const {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 5s;) {
            if (fileExists(path("status", window))) return std::atoi(readFile(path("status", window)).c_str());
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
};

bool hasWord(const std::string& text, const std::string& word) {
    return std::regex_search(text, std::regex("(^|\\s)" + word + "(\\s|$)"));
}

// ----- keys

struct KeyCase {
    const char* sent;  // send-keys arguments
    int code;          // the CommandKey code pollCommandKey gives
};

const KeyCase kCommandKeys[] = {
    {"F1", 1},      {"S-F1", 221},  {"C-F1", 231},   {"M-F4", 244},  {"M-F10", 250}, {"S-F6", 226},
    {"F10", 10},    {"Up", 208},    {"Down", 202},   {"Left", 204},  {"Right", 206}, {"Home", 207},
    {"End", 201},   {"PPage", 209}, {"NPage", 203},  {"Enter", 13},  {"Escape", 27}, {"C-f 4", 4},
    {"C-f 0", 10},  {"C-f a 0", 250}, {"C-f s 1", 221}, {"C-f c 6", 236},
};

class TerminalKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminalKeys, CommandKeysReachPollCommandKeyAsTheirCodes) {
    SKIP_WITHOUT_TMUX();
    TmuxServer tmux(GetParam());
    int w = tmux.startKeyTest();
    ASSERT_TRUE(tmux.waitForStart(w)) << tmux.capture(w);
    EXPECT_EQ(readFile(tmux.path("term", w)), std::string(GetParam()) + "\n");
    int count = 0;
    for (const KeyCase& key : kCommandKeys) {
        tmux.sendKeys(w, key.sent);
        Reading reading = tmux.waitForReading(w, ++count);
        EXPECT_EQ(reading.count, count) << key.sent;
        EXPECT_EQ(reading.code, key.code) << key.sent;
        count = reading.count;
    }
}

TEST_P(TerminalKeys, OrdinaryKeysArriveAsCp437Bytes) {
    SKIP_WITHOUT_TMUX();
    TmuxServer tmux(GetParam());
    int w = tmux.startKeyTest();
    ASSERT_TRUE(tmux.waitForStart(w)) << tmux.capture(w);
    const struct {
        const char* sent;
        const char* bytes;
    } cases[] = {{"BSpace", "8"}, {"-l 'ç'", "135"}, {"-l 'Ä'", "142"}, {"a", "97"}, {"Tab", "9"}};
    int count = 0;
    for (const auto& key : cases) {
        tmux.sendKeys(w, key.sent);
        Reading reading = tmux.waitForReading(w, ++count);
        EXPECT_EQ(reading.bytes, key.bytes) << key.sent;
        EXPECT_EQ(reading.code, -1) << key.sent << ": not a command key";
        count = reading.count;
    }
}

// Keys that must give the game nothing: each is followed by F2, which must be the next and only
// reading.
TEST_P(TerminalKeys, PrefixesAndUnmappableKeysGiveTheGameNothing) {
    SKIP_WITHOUT_TMUX();
    TmuxServer tmux(GetParam());
    int w = tmux.startKeyTest();
    ASSERT_TRUE(tmux.waitForStart(w)) << tmux.capture(w);
    const char* const swallowed[] = {
        "C-f x",    // an invalid key after Ctrl+F cancels the prefix (with a beep)
        "C-f s F3", // so does a function key
        "M-x",      // Alt with a letter: its ESC must not act as Esc
        "C-l",      // repaint
        "-l '€'",   // no CP437 form
    };
    int count = 0;
    for (const char* keys : swallowed) {
        tmux.sendKeys(w, keys);
        std::this_thread::sleep_for(100ms);
        tmux.sendKeys(w, "F2");
        Reading reading = tmux.waitForReading(w, ++count);
        std::this_thread::sleep_for(50ms);
        reading = readingOf(tmux.capture(w));
        EXPECT_EQ(reading.count, count) << keys;
        EXPECT_EQ(reading.bytes, "0 60") << keys;
        EXPECT_EQ(reading.code, 2) << keys;
        count = reading.count;
    }
}

INSTANTIATE_TEST_SUITE_P(Terminfo, TerminalKeys, ::testing::Values("tmux-256color", "screen"),
                         [](const auto& testInfo) { return std::regex_replace(testInfo.param, std::regex("-"), "_"); });

// ----- screen

// The SGR parameters in force where text first appears in a captured row.
std::vector<int> sgrBefore(const std::string& row, const std::string& text) {
    std::vector<int> params;
    std::string head = row.substr(0, row.find(text));
    std::regex sgr("\x1b\\[([0-9;]*)m");
    for (auto it = std::sregex_iterator(head.begin(), head.end(), sgr); it != std::sregex_iterator(); ++it) {
        std::stringstream list((*it)[1].str());
        for (std::string p; std::getline(list, p, ';');) params.push_back(p.empty() ? 0 : std::stoi(p));
    }
    return params;
}

bool contains(const std::vector<int>& list, int value) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

TEST(TerminalScreen, ColoursAndGlyphsUnder256AndEightColours) {
    SKIP_WITHOUT_TMUX();
    for (const char* terminalType : {"tmux-256color", "screen"}) {
        TmuxServer tmux(terminalType);
        int w = tmux.startKeyTest();
        ASSERT_TRUE(tmux.waitForStart(w)) << terminalType;
        std::string screen = tmux.capture(w);
        EXPECT_NE(rowOf(screen, 23).find("Sem teclas de funçäo"), std::string::npos) << terminalType;
        // Role -3 is yellow on red: with 256 colours the PC's own (yellow FFFF55 is 227, red
        // AA0000 is 124), with 8 bold brown on red.
        std::vector<int> title = sgrBefore(rowOf(tmux.capture(w, true), 1), "BOLARO");
        bool palette = std::string(terminalType) == "tmux-256color";
        EXPECT_TRUE(palette ? contains(title, 124) : contains(title, 41)) << terminalType << ": red background";
        EXPECT_TRUE(palette ? contains(title, 227) : (contains(title, 1) && contains(title, 33)))
            << terminalType << ": yellow text";
        EXPECT_EQ(tmux.paneFlag(w, "cursor_flag"), "0") << terminalType << ": the cursor shows only in a field";
    }
}

TEST(TerminalScreen, TooSmallShowsAMessageUntilResizedLargerShowsTopLeft) {
    SKIP_WITHOUT_TMUX();
    TmuxServer tmux("tmux-256color");
    int w = tmux.startKeyTest();
    ASSERT_TRUE(tmux.waitForStart(w));
    tmux.command("resize-window -t bolaro -x 60 -y 20");
    EXPECT_TRUE(tmux.waitFor(w, [](const std::string& s) {
        return rowOf(s, 1) == "Bolaro needs an 80 x 25 terminal; this one is 60 x 20.";
    })) << tmux.capture(w);
    tmux.sendKeys(w, "F1");  // ignored while the game cannot be seen
    std::this_thread::sleep_for(100ms);
    tmux.command("resize-window -t bolaro -x 100 -y 30");
    ASSERT_TRUE(tmux.waitForStart(w)) << tmux.capture(w);
    std::string screen = tmux.capture(w);
    EXPECT_EQ(rowOf(screen, 1).find("BOLARO"), 27u);
    EXPECT_EQ(rowOf(screen, 23).find("Sem teclas"), 2u);
    tmux.sendKeys(w, "F2");
    Reading reading = tmux.waitForReading(w, 1);
    EXPECT_EQ(reading.count, 1);
    EXPECT_EQ(reading.code, 2);
}

// ----- ways out

struct WayOut {
    const char* name;
    const char* keys;  // send-keys arguments, or null
    int signal;        // a signal sent to the game, or 0
    int status;        // the exit status the shell sees
};

const WayOut kWaysOut[] = {
    {"F10 twice", "F10 F10", 0, 0},
    {"Ctrl+C", "C-c", 0, 130},
    {"Ctrl+F 0 twice", "C-f 0 C-f 0", 0, 0},
    {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM},
    {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP},
    {"SIGINT", nullptr, SIGINT, 128 + SIGINT},
    {"SIGQUIT", nullptr, SIGQUIT, 128 + SIGQUIT},
    {"SIGSEGV", nullptr, SIGSEGV, 128 + SIGSEGV},
};

TEST(TerminalRestore, EveryWayOutLeavesTheTerminalInNormalMode) {
    SKIP_WITHOUT_TMUX();
    for (const WayOut& way : kWaysOut) {
        TmuxServer tmux("tmux-256color");
        int w = tmux.startKeyTest();
        ASSERT_TRUE(tmux.waitForStart(w)) << way.name;
        EXPECT_EQ(tmux.paneFlag(w, "alternate_on"), "1") << way.name << ": the game runs on the alternate screen";
        if (way.keys) tmux.sendKeys(w, way.keys);
        if (way.signal) kill(tmux.pid(w), way.signal);
        EXPECT_EQ(tmux.waitForExit(w), way.status) << way.name;
        std::string stty = readFile(tmux.path("stty", w));
        for (const char* mode : {"echo", "icanon", "isig", "icrnl"}) EXPECT_TRUE(hasWord(stty, mode)) << way.name << ": " << mode << "\n" << stty;
        EXPECT_EQ(tmux.paneFlag(w, "cursor_flag"), "1") << way.name << ": cursor visible";
        EXPECT_EQ(tmux.paneFlag(w, "alternate_on"), "0") << way.name << ": back on the main screen";
    }
}

// ----- no terminal

TEST(TerminalStart, PipedOutputGetsOneLineAndStatusTwo) {
    const ScratchDirectory scratch("term");
    const std::string& dir = scratch.path;
    int status = -1;
    runCommand("'" + bolaroBinary() + "' --keys > " + dir + "/out 2> " + dir + "/err < /dev/null", &status);
    std::string out = readFile(dir + "/out"), err = readFile(dir + "/err");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out, "");
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos);
}

TEST(TerminalStart, UnusableTerminalTypeGetsOneLineAndStatusTwo) {
    SKIP_WITHOUT_TMUX();
    for (const char* environment : {"TERM=dumb", "-u TERM", "TERM=no-such-terminal"}) {
        TmuxServer tmux("tmux-256color");
        int w = tmux.startKeyTest(environment);
        EXPECT_EQ(tmux.waitForExit(w), 2) << environment;
        std::string err = readFile(tmux.path("stderr", w));
        EXPECT_EQ(err.find('\n'), err.size() - 1) << environment << ": " << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << environment;
        EXPECT_TRUE(hasWord(readFile(tmux.path("stty", w)), "echo")) << environment;
    }
}

// ----- idle CPU

TEST(TerminalIdle, WaitingForAKeyAndALongWaitUseUnderOnePercentOfACore) {
    SKIP_WITHOUT_TMUX();
    TmuxServer tmux("tmux-256color");
    // At --speed 4 the key test's 12-second wait lasts 3 s: long enough to measure 2 s inside it.
    int idle = tmux.startKeyTest(), waiting = tmux.startKeyTest("", "--speed 4");
    ASSERT_TRUE(tmux.waitForStart(idle));
    ASSERT_TRUE(tmux.waitForStart(waiting));
    tmux.sendKeys(waiting, "e");
    ASSERT_TRUE(tmux.waitFor(waiting, [](const std::string& s) { return rowOf(s, 22).find("A esperar") != std::string::npos; }));

    const int pids[2] = {tmux.pid(idle), tmux.pid(waiting)};
    const double before[2] = {processCpuSeconds(pids[0]), processCpuSeconds(pids[1])};
    ASSERT_GE(before[0], 0.0);
    ASSERT_GE(before[1], 0.0);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(2s);
    const double after[2] = {processCpuSeconds(pids[0]), processCpuSeconds(pids[1])};
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NE(rowOf(tmux.capture(waiting), 22).find("A esperar"), std::string::npos) << "measured inside the wait";
    const char* names[2] = {"waiting for a key", "inside a long wait"};
    for (int i = 0; i < 2; ++i) {
        double percent = 100.0 * (after[i] - before[i]) / seconds;
        std::cout << "[ measured ] " << names[i] << ": " << percent << "% of a core over " << seconds << " s\n";
        EXPECT_LT(percent, 1.0) << names[i];
    }

    // A key typed during the wait stays queued and is read once the wait is over.
    tmux.sendKeys(waiting, "F5");
    Reading reading = tmux.waitForReading(waiting, 2);
    EXPECT_EQ(reading.code, 5);
    EXPECT_EQ(rowOf(tmux.capture(waiting), 22).find("A esperar"), std::string::npos);
}

}  // namespace
