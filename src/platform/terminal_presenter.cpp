// The terminal presenter on ncursesw. The in-memory console is the truth: whenever the game
// waits (for a key, a poll or time) its changed cells are copied into curses and refreshed, and
// whatever the user typed meanwhile is decoded into the DOS keyboard queue. Nothing spins: every
// wait blocks in curses' own poll on the terminal, which a resize (SIGWINCH) also wakes.
#include "platform/terminal_presenter.h"

#include "platform/terminal_plain.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/key_queue.h"
#include "platform/player_presenter.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_key_reader.h"
#include "platform/terminal_restore.h"

namespace {

constexpr double kAnimationStepMs = 2.5;  // a box's 40 opening steps take about 0.1 s

struct TerminalState {
    bool active = false;              // curses owns the terminal
    SCREEN* screen = nullptr;         // the curses screen on standard input and output
    KeyReader keys;                   // the keys being read: the Ctrl+F prefix, Ctrl+C typed
    ConsoleCell shown[kScreenWidth * kScreenHeight]{};  // the cells curses holds now
    bool shownValid = false;          // false: every cell must be drawn again
    int shownCursor = -1;             // the cursor cell curses holds now (row * 80 + column)
    int cursorVisibility = -1;        // what curs_set was last given: 0 hidden, 1 shown, -1 not known
    int beepsSounded = 0;             // the console's beeps that have been sounded
    long cellsDrawn = 0;              // changed cells handed to curses since the start
    long refreshes = 0;               // refreshes since the start
    std::FILE* statistics = nullptr;  // BOLARO_TERMINAL_STATS: where each beep notes the counts
} state;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool screenFits() { return LINES >= kScreenHeight && COLS >= kScreenWidth; }

void fail(const char* message) {
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
}

// ----- showing the console

void drawCell(int index, ConsoleCell cell) {
    CellLook look = lookOfAttribute(cell.attribute);
    wchar_t text[2] = {look.blank ? L' ' : static_cast<wchar_t>(displayGlyph(cell.character)), L'\0'};
    cchar_t shape;
    setcchar(&shape, text, static_cast<attr_t>(look.attributes), look.pair, nullptr);
    mvwadd_wch(stdscr, index / kScreenWidth, index % kScreenWidth, &shape);  // the last cell returns ERR, but is drawn
}

// Copies the changed cells into curses and refreshes when anything changed.
void drawConsole() {
    const ConsoleCell* cells = consoleCells();
    bool changed = false;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
        if (state.shownValid && cells[i].character == state.shown[i].character && cells[i].attribute == state.shown[i].attribute)
            continue;
        drawCell(i, cells[i]);
        state.shown[i] = cells[i];
        changed = true;
        ++state.cellsDrawn;
    }
    state.shownValid = true;
    // The cursor shows only while a field reads; a hidden one may move without a refresh.
    int visibility = consoleCursorShown() ? 1 : 0;
    bool visibilityChanged = visibility != state.cursorVisibility;
    if (visibilityChanged) {
        curs_set(visibility);
        state.cursorVisibility = visibility;
    }
    // The cursor stands where the player's eye is, the field being typed or a chooser's
    // highlighted item, hidden there too, so that a screen reader following it reads the choice.
    const int focus = consoleFocusCell();
    int cursor = focus >= 0 ? focus : consoleCursorIndex();
    if (!changed && !visibilityChanged && (cursor == state.shownCursor || focus < 0)) return;
    state.shownCursor = cursor;
    wmove(stdscr, cursor / kScreenWidth, cursor % kScreenWidth);
    wrefresh(stdscr);
    ++state.refreshes;
}

void forgetShownCells() {
    state.shownValid = false;
    state.shownCursor = -1;
    state.cursorVisibility = -1;
}

void drawTooSmall() {
    werase(stdscr);
    attrset(A_NORMAL);
    char line[96];
    std::snprintf(line, sizeof line, "Bolaro needs an 80 x 25 terminal; this one is %d x %d.", COLS, LINES);
    mvaddnstr(0, 0, line, COLS);
    if (LINES > 1) mvaddnstr(1, 0, "Please enlarge the window (Ctrl+C quits).", COLS);
    wrefresh(stdscr);
}

// make bench: at each bell, the cells and refreshes so far, so that the bytes the terminal got
// between two bells can be set against the cells that changed in between.
void noteStatistics() {
    if (state.statistics == nullptr) return;
    std::fprintf(state.statistics, "beep cells %ld refreshes %ld\n", state.cellsDrawn, state.refreshes);
    std::fflush(state.statistics);
}

// The bells the game wrote since the last look: a terminal bell each.
void soundBeeps() {
    int count = consoleBeepCount();
    if (state.beepsSounded > count) state.beepsSounded = count;  // the console was reset
    for (; state.beepsSounded < count; ++state.beepsSounded) {
        beep();
        noteStatistics();
    }
}

PresenterStatus status() { return state.keys.interrupted ? PresenterStatus::Interrupted : PresenterStatus::Ok; }

// Shows the console; while the terminal is too small, shows a message instead and waits for it
// to grow, keys but Ctrl+C ignored. Returns the milliseconds spent waiting for the resize.
double present() {
    soundBeeps();
    if (screenFits()) {
        drawConsole();
        return 0;
    }
    Clock::time_point start = Clock::now();
    while (!screenFits() && !state.keys.interrupted) {
        drawTooSmall();
        keyReaderReadOne(state.keys, -1);
    }
    werase(stdscr);
    forgetShownCells();
    drawConsole();
    return millisecondsSince(start);
}

void repaint() {
    clearok(stdscr, TRUE);
    forgetShownCells();
    if (screenFits()) drawConsole();
}

// Ctrl+Z: the terminal as the shell wants it, the job stopped; after fg the same screen again.
void suspendToShell() {
    curs_set(1);
    endwin();
    terminalSuspendJob();
    repaint();  // the first refresh after endwin takes the terminal back
}

// ----- reading keys (platform/terminal_key_reader), with what this front end does of its own

// A resize: every cell is drawn again at the next present.
void eraseAfterResize() {
    werase(stdscr);
    forgetShownCells();
}

const KeyReaderActions kTerminalKeyActions = {
    .keysAccepted = screenFits,  // no key reaches a game the player cannot see
    .resized = eraseAfterResize,
    .showAgain = repaint,
    .suspend = suspendToShell,
    .beepsCancelledPrefix = true,
};

// ----- start-up

// Checks TERM names a terminal that can place the cursor, without curses printing anything.
bool terminalTypeUsable(const char* termName) {
    int status = 0;
    if (setupterm(const_cast<char*>(termName), STDOUT_FILENO, &status) != OK) return false;
    char capName[] = "cup";
    const char* cup = tigetstr(capName);
    bool usable = cup != nullptr && cup != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    return usable;
}

void setUpModes() {
    raw();  // Ctrl+C arrives as a byte: the host ends the program
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_escdelay(kKeyEscapeDelayMs);
    curs_set(0);  // shown again only while a field reads
}

void stopAtExit() { terminalStop(); }

}  // namespace

bool terminalStart() {
    if (state.active) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        fail("bolaro: standard input and output must be a terminal (for a run without one, use --script FILE)");
        return false;
    }
    const char* termName = std::getenv("TERM");
    if (termName == nullptr || *termName == '\0') {
        fail("bolaro: TERM is not set, so the terminal cannot be used");
        return false;
    }
    chooseUtf8Characters();  // curses reads and writes the glyphs as UTF-8
    if (!terminalTypeUsable(termName)) {
        std::fprintf(stderr, "bolaro: the terminal type \"%s\" is unknown or cannot place the cursor\n", termName);
        return false;
    }
    terminalSaveModes();
    state.screen = newterm(termName, stdout, stdin);
    if (state.screen == nullptr) {
        std::fprintf(stderr, "bolaro: the terminal \"%s\" could not be started\n", termName);
        return false;
    }
    set_term(state.screen);
    setUpModes();
    terminalColoursStart();
    keyReaderStart(state.keys, kTerminalKeyActions);
    state.beepsSounded = consoleBeepCount();
    forgetShownCells();
    const char* statisticsPath = std::getenv("BOLARO_TERMINAL_STATS");
    if (statisticsPath != nullptr && *statisticsPath != '\0' && state.statistics == nullptr)
        state.statistics = std::fopen(statisticsPath, "a");
    terminalArmRestore();
    state.active = true;
    static bool exitHookSet = false;
    if (!exitHookSet) exitHookSet = std::atexit(stopAtExit) == 0;
    return true;
}

void terminalStop() {
    if (!state.active) return;
    state.active = false;
    curs_set(1);  // the shell's cursor back
    endwin();
    terminalRestoreModes();
    std::fflush(stdout);
}

PresenterStatus terminalWaitForKey() {
    if (!state.active) return PresenterStatus::Ok;
    while (keyboardQueued() == 0 && !state.keys.interrupted) {
        present();
        keyReaderReadOne(state.keys, -1);
    }
    keyReaderReadWaiting(state.keys);
    return status();
}

PresenterStatus terminalPollKey() {
    if (!state.active) return PresenterStatus::Ok;
    present();
    keyReaderReadOne(state.keys, kKeyPollMs);
    keyReaderReadWaiting(state.keys);
    return status();
}

PresenterStatus terminalSleepMs(double realMs, bool animationStep) {
    if (!state.active) return PresenterStatus::Ok;
    // A faster game (--speed above 1) also opens its boxes faster; a slower one keeps their pace.
    double ms = animationStep ? kAnimationStepMs / std::max(1.0, clockSpeed()) : realMs;
    Clock::time_point start = Clock::now();
    double deadline = ms + present();
    while (!state.keys.interrupted) {
        double remaining = deadline - millisecondsSince(start);
        if (remaining <= 0) break;
        if (remaining < 1) {
            timespec pause{0, static_cast<long>(remaining * 1e6)};
            nanosleep(&pause, nullptr);
            break;
        }
        // At most a second a time: a very small --speed makes waits too long for an int.
        keyReaderReadOne(state.keys, static_cast<int>(remaining < 1000 ? remaining : 1000));
        keyReaderReadWaiting(state.keys);
        deadline += present();  // a resize to a too-small terminal pauses the game
    }
    return status();
}

const Presenter kTerminalPresenter = {
    .name = "terminal",
    .watched = true,
    .showsEveryStep = true,
    .start = [](const PresenterOptions&) { return terminalStart(); },
    .stop = [](int) { terminalStop(); },
    .waitForKey = terminalWaitForKey,
    .pollKey = terminalPollKey,
    .beforeWait = [](long) { return PresenterStatus::Ok; },
    .sleep = terminalSleepMs,
    .keyRequested = nullptr,
    .noMoreKeys = nullptr,
    .fileWritten = nullptr,
};

const Presenter& playerPresenter() { return kTerminalPresenter; }

const Presenter& listenerPresenter() { return kPlainPresenter; }
