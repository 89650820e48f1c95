// The plain presenter (--plain): for a player who listens (a screen reader, a braille line, a
// log). Nothing is drawn: each time the game asks for a key, the rows that changed since it last
// asked are written to standard output as plain UTF-8 lines (platform/changed_lines), and a live
// match day's announcements as they happen (platform/announcements), with no escape sequence at
// all, whatever standard output is. Keys are read from the terminal on standard input as the
// terminal presenter reads them: function keys, the Ctrl+F fallback, typed names. Ctrl+L says
// the whole screen again.
// Built into the terminal's front-end library, which only the native binary links.
// The host runs it through kPlainPresenter, which main chooses for --plain.
// Called by the terminal presenter (its listenerPresenter); calls ncursesw (its key decoding only:
// its output goes nowhere), the console, the key queue, the terminal key reader and the terminal
// restore.
#pragma once

#include "platform/presenter.h"
#include "platform/presenter_status.h"

// The front end of platform/presenter.h made of the calls below.
extern const Presenter kPlainPresenter;

bool plainStart();  // false (after a one-line message on stderr) when standard input is no terminal
void plainStop();   // the terminal's line modes back; safe to call twice
// Each says what there is to say, then answers Interrupted once Ctrl+C has been typed.
PresenterStatus plainWaitForKey();  // the changed rows, then block for input
PresenterStatus plainPollKey();     // the changed rows, then wait up to ~20 ms for input
PresenterStatus plainSleepMs(double realMs, bool animationStep);  // the announcements, then sleep
