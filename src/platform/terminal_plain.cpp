// The plain presenter: curses decodes the keys (its screen is written to /dev/null, so no byte
// of it reaches the terminal), the line modes of the terminal are set here, and what the player
// is told goes to standard output line by line.
#include "platform/terminal_plain.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/announcements.h"
#include "platform/changed_lines.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/key_queue.h"
#include "platform/reader_pauses.h"
#include "platform/terminal_key_reader.h"
#include "platform/terminal_restore.h"

namespace {

struct PlainState {
    bool active = false;              // the presenter runs
    SCREEN* screen = nullptr;         // curses, for its key decoding only
    std::FILE* nowhere = nullptr;     // /dev/null: where curses writes its screen
    KeyReader keys;                   // the keys being read: the Ctrl+F prefix, Ctrl+C typed
    ToldScreen told;                  // the screen at the last key request
} state;

using Clock = std::chrono::steady_clock;

// ----- what the player is told

void writeLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    for (const std::string& line : lines) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

void sayAnnouncements() { writeLines(takeAnnouncements()); }

// At a key request: what was announced meanwhile, then the rows that changed.
void sayKeyRequest() {
    sayAnnouncements();
    writeLines(linesSinceTold(state.told));
}

// Ctrl+L: the whole screen again, as at the first key request.
void sayWholeScreen() {
    state.told.any = false;
    writeLines(linesSinceTold(state.told));
}

// ----- the terminal's line modes: keys one at a time, unechoed, Ctrl+C and Ctrl+Z as bytes;
// output processing stays on, so that a line ends as the terminal expects.

void setKeyModes() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    modes.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP));
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void suspendToShell() {
    terminalSuspendJob();
    setKeyModes();
}

// ----- reading keys as the terminal presenter reads them (platform/terminal_key_reader), but
// nothing is drawn, so a window's size means nothing here, and no bell is wanted

bool alwaysAccepted() { return true; }

void ignoreResize() {}

const KeyReaderActions kPlainKeyActions = {
    .keysAccepted = alwaysAccepted,
    .resized = ignoreResize,
    .showAgain = sayWholeScreen,
    .suspend = suspendToShell,
    .beepsCancelledPrefix = false,
};

PresenterStatus status() { return state.keys.interrupted ? PresenterStatus::Interrupted : PresenterStatus::Ok; }

// At a pause: what was announced, then a screen shown during the pause (platform/reader_pauses).
PresenterStatus sayPause(long ms) {
    if (!state.active) return PresenterStatus::Ok;
    sayAnnouncements();
    writeLines(linesAtPause(state.told, ms));
    return status();
}

// curses on standard input, its output thrown away; the terminal's own description gives the
// keys' sequences, or xterm's when it has none.
SCREEN* startCurses() {
    const char* termName = std::getenv("TERM");
    char xterm[] = "xterm";
    SCREEN* screen = nullptr;
    if (termName != nullptr && *termName != '\0') screen = newterm(termName, state.nowhere, stdin);
    if (screen == nullptr) screen = newterm(xterm, state.nowhere, stdin);
    return screen;
}

void stopAtExit() { plainStop(); }

}  // namespace

bool plainStart() {
    if (state.active) return true;
    if (!isatty(STDIN_FILENO)) {
        std::fputs("bolaro: --plain reads its keys from a terminal on standard input\n", stderr);
        return false;
    }
    chooseUtf8Characters();
    state.nowhere = std::fopen("/dev/null", "w");
    if (state.nowhere == nullptr) {
        std::fputs("bolaro: --plain cannot open /dev/null\n", stderr);
        return false;
    }
    terminalSaveModes();
    state.screen = startCurses();
    if (state.screen == nullptr) {
        std::fputs("bolaro: --plain cannot read the terminal's keys\n", stderr);
        return false;
    }
    set_term(state.screen);
    noecho();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(kKeyEscapeDelayMs);
    keyReaderStart(state.keys, kPlainKeyActions);
    setKeyModes();
    terminalArmModesRestore();
    state.told = ToldScreen{};
    announcementsWanted(true);
    state.active = true;
    static bool exitHookSet = false;
    if (!exitHookSet) exitHookSet = std::atexit(stopAtExit) == 0;
    return true;
}

void plainStop() {
    if (!state.active) return;
    state.active = false;
    sayAnnouncements();
    terminalRestoreModes();
    std::fflush(stdout);
}

PresenterStatus plainWaitForKey() {
    if (!state.active) return PresenterStatus::Ok;
    sayKeyRequest();
    while (keyboardQueued() == 0 && !state.keys.interrupted) keyReaderReadOne(state.keys, -1);
    keyReaderReadWaiting(state.keys);
    return status();
}

PresenterStatus plainPollKey() {
    if (!state.active) return PresenterStatus::Ok;
    sayKeyRequest();
    keyReaderReadOne(state.keys, kKeyPollMs);
    keyReaderReadWaiting(state.keys);
    return status();
}

PresenterStatus plainSleepMs(double realMs, bool animationStep) {
    if (!state.active) return PresenterStatus::Ok;
    sayAnnouncements();
    if (animationStep) return status();  // nobody sees a box open
    Clock::time_point end = Clock::now() + std::chrono::microseconds(static_cast<long long>(realMs * 1000));
    while (!state.keys.interrupted) {
        double remaining = std::chrono::duration<double, std::milli>(end - Clock::now()).count();
        if (remaining <= 0) break;
        // At most a second a time: a very small --speed makes waits too long for an int.
        keyReaderReadOne(state.keys, remaining < 1 ? 1 : static_cast<int>(remaining < 1000 ? remaining : 1000));
        keyReaderReadWaiting(state.keys);
    }
    return status();
}

// Nobody sees a box open in plain lines, so its steps are skipped.
const Presenter kPlainPresenter = {
    .name = "plain",
    .watched = true,
    .showsEveryStep = false,
    .start = [](const PresenterOptions&) { return plainStart(); },
    .stop = [](int) { plainStop(); },
    .waitForKey = plainWaitForKey,
    .pollKey = plainPollKey,
    .beforeWait = sayPause,
    .sleep = plainSleepMs,
    .keyRequested = nullptr,
    .noMoreKeys = nullptr,
    .fileWritten = nullptr,
};
