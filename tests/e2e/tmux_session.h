// The real binary in a private tmux server of 80 x 25, for the tests that play in a real
// terminal: the server and its one session, tmux commands, keys sent, the screen captured and
// waited for. The server is killed when the session object goes.
#pragma once

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "test_support.h"

namespace tmux_session {

using namespace std::chrono_literals;

using ::readFile;  // test_support's, for the tests that name it through this session

// Row 1..25 of a captured screen, "" past its end.
inline std::string rowOf(const std::string& capture, int row) {
    std::istringstream lines(capture);
    std::string line;
    for (int r = 1; std::getline(lines, line); ++r)
        if (r == row) return line;
    return "";
}

// Whether tmux is missing, and what a test that needs it says when it skips.
inline bool tmuxMissing() { return runCommand("command -v tmux").empty(); }
inline constexpr const char* kNoTmux =
    "tmux is not installed: the real-terminal tests need it (make test installs it when run as root)";

struct Session {
    std::string name;     // the -L socket name (a test may give each start a server of its own)
    std::string session;  // the session's name, the target of the commands

    explicit Session(const std::string& tag) : name("bolaro-" + tag + "-" + std::to_string(getpid())), session(tag) {}
    ~Session() { command("kill-server"); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::string command(const std::string& args) const {
        return runCommand("env -u TMUX tmux -u -L " + name + " -f /dev/null " + args + " 2>&1");
    }
    // A server whose panes have TERM tmux-256color, with the further options given (tmux commands
    // each ended by " \\; "), and the session running the shell command.
    void startSession(const std::string& shellCommand, const std::string& serverOptions = "") const {
        command("start-server \\; set-option -g default-terminal tmux-256color \\; " + serverOptions + "new-session -d -s " +
                session + " -x 80 -y 25 \"" + shellCommand + "\"");
    }
    std::string capture() const { return command("capture-pane -p -t " + session); }
    std::string captureColours() const { return command("capture-pane -p -e -t " + session); }
    void send(const std::string& keys) const { command("send-keys -t " + session + " " + keys); }
    void sendLiteral(const std::string& text) const { command("send-keys -t " + session + " -l '" + text + "'"); }
    template <typename Done>
    bool waitUntil(Done done, std::chrono::seconds limit = 10s) const {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < limit;) {
            if (done(capture())) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    bool waitFor(const std::string& text, std::chrono::seconds limit = 10s) const {
        return waitUntil([&](const std::string& screen) { return screen.find(text) != std::string::npos; }, limit);
    }
    // From the title of a game just started: no saved game continued, the coach's name asked.
    bool toNameEntry() const {
        if (!waitFor("Quer continuar")) return false;
        send("N");
        return waitFor("NOME");
    }
};

}  // namespace tmux_session
