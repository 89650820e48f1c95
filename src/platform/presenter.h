// The seam between the game and its front ends. The game writes into the in-memory console and
// reads the key queue; a presenter shows that console to somebody and fills the queue. Each
// front end is one const Presenter filled in by one file: the terminal (terminal_presenter.cpp,
// ncursesw), the headless script runner and the simulation (headless_presenter.cpp), the web
// page (web_presenter.cpp) and the tests' (tests/test_presenter.h). The host holds the one that
// runs and calls it; nothing else names a front end, and no code asks which one runs.
//
// A new front end is one more file that fills a Presenter (copying another one's entries where
// it behaves the same, then changing a few) and one line in main.cpp's choosePresenter, where
// the command line picks it. The build links a front end into the binary that uses it
// (CMakeLists.txt: the terminal's library into the native binary, the page's into the web
// one); playerPresenter (platform/player_presenter.h) is whichever of the two the binary has.
//
// Chosen by main, called by the host (platform/host.cpp) alone; each entry is filled by a front
// end.
#pragma once

#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/presenter_status.h"

// What the command line tells a front end as it starts; each takes what it needs.
struct PresenterOptions {
    std::string scriptPath;       // --script FILE: the keys' file, "-" = standard input (headless)
    std::FILE* script = nullptr;  // the keys as an open stream, used instead of scriptPath when set
    long traceWaitsMs = 0;        // --trace-waits MS: dumps before such waits (headless); 0 = none
    bool traceAttrs = false;      // --trace-attrs: each wait dump with its colours (headless)
};

// The game is about to ask for a key and none is queued: what it shows then, for a front end
// that says the screen at each question (a reader's plain lines) or places its cursor itself.
struct KeyRequest {
    const ConsoleCell* cells;  // the whole screen, row-major (consoleCells)
    int cursorCell;            // row * 80 + column (from 0) of the cursor (consoleCursorIndex)
    bool cursorShown;          // a line or number field is reading, so the cursor is visible
    bool blocks;               // true for readKey, which waits; false for keyPressed's idle poll
};

struct Presenter {
    const char* name;     // "terminal", "headless", "simulation", "web", "tests": for messages
    bool watched;         // somebody looks at the screen; false only for a simulation, whose
                          // painters then are left out (anybodyWatches, platform/host.h)
    bool showsEveryStep;  // each step of an animation is seen (a box's opening); false where
                          // the screen is looked at only in dumps, so the steps are skipped
    // Takes over the screen and keyboard; false when it cannot, after a line on standard error
    // saying why (the program then ends with status 2).
    bool (*start)(const PresenterOptions& options);
    // The program is about to end with status (-1: an abort, a fault of the program): puts the
    // terminal back, writes the final dump, shows the last screen. Safe to call twice.
    void (*stop)(int status);
    // The queue is empty and the game blocks for a key: present the console, queue key bytes.
    PresenterStatus (*waitForKey)();
    // The queue is empty and a command screen polls: present, queue what came (may wait ~20 ms).
    PresenterStatus (*pollKey)();
    // A pause of ms game milliseconds is about to start (a --trace-waits dump, a test's look).
    PresenterStatus (*beforeWait)(long ms);
    // Sleeps realMs on the real clock (a step of an animation when animationStep), presenting
    // the console first and collecting typeahead. Only called on the real clock.
    PresenterStatus (*sleep)(double realMs, bool animationStep);
    // The game is about to ask for a key (see KeyRequest), before waitForKey or pollKey. Null
    // when the front end has nothing to do then.
    void (*keyRequested)(const KeyRequest& request);
    // No key will be asked for again (a game of computer clubs only). Null: nothing to do.
    void (*noMoreKeys)();
    // The file at path was written and closed (a saved game): a front end whose files live
    // elsewhere (the page's, in the browser's storage) stores it before the game goes on; false
    // when it could not (the browser's storage full), which makes the write a failure. Null:
    // nothing to do.
    bool (*fileWritten)(const char* path);
};
