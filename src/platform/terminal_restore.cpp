// The terminal put back by a signal handler: the saved termios, then the terminfo strings that
// reset the video attributes, show the cursor, leave keypad mode and the alternate screen; then
// the signal's own default action ends the process (status 128 + signal).
#include "platform/terminal_restore.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace {

termios savedModes{};
bool modesSaved = false;
volatile std::sig_atomic_t armed = 0;  // a handler restores only while curses owns the terminal

// The byte strings the handler writes, copied out of terminfo at start.
char leaveSequence[256];
std::size_t leaveLength = 0;

// The signals that end the program: a request to stop, a lost terminal, or a crash.
const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// A stack for the handler, so a crash from a stack overflow still restores the terminal.
alignas(16) char handlerStack[64 * 1024];

void appendCapability(const char* name) {
    char capName[16];
    std::strncpy(capName, name, sizeof capName - 1);
    capName[sizeof capName - 1] = '\0';
    const char* value = tigetstr(capName);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
    std::size_t length = std::strlen(value);
    if (leaveLength + length >= sizeof leaveSequence) return;
    std::memcpy(leaveSequence + leaveLength, value, length);
    leaveLength += length;
}

void writeAll(const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, length);
        if (written <= 0) return;  // the terminal is gone (SIGHUP): nothing more to do
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

void onEndingSignal(int signalNumber) {
    if (armed) {
        armed = 0;
        writeAll(leaveSequence, leaveLength);
        tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    }
    // SA_RESETHAND made the default action current and SA_NODEFER lets it act at once.
    raise(signalNumber);
}

void installHandlers() {
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (int signalNumber : kEndingSignals) sigaction(signalNumber, &action, nullptr);
}

}  // namespace

bool terminalSaveModes() {
    modesSaved = tcgetattr(STDIN_FILENO, &savedModes) == 0;
    return modesSaved;
}

void terminalArmRestore() {
    leaveLength = 0;
    appendCapability("sgr0");
    appendCapability("cnorm");
    appendCapability("rmkx");
    appendCapability("rmcup");
    installHandlers();
    armed = modesSaved ? 1 : 0;
}

void terminalArmModesRestore() {
    leaveLength = 0;
    installHandlers();
    armed = modesSaved ? 1 : 0;
}

void terminalRestoreModes() {
    armed = 0;
    if (modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void terminalSuspendJob() {
    terminalRestoreModes();
    kill(0, SIGTSTP);  // returns once the job is continued
    terminalSaveModes();
    armed = modesSaved ? 1 : 0;
}
