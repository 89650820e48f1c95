// The terminal presenter on ncursesw: shows the console, decodes keys, restores the terminal.
// Built into the terminal's front-end library, which only the native binary links.
// The host runs it through kTerminalPresenter, the native binary's playerPresenter, which
// main chooses. Called by nothing else; calls
// ncursesw, the console, the key queue, the terminal key reader and the terminal restore.
#pragma once

#include "platform/presenter.h"
#include "platform/presenter_status.h"

// The front end of platform/presenter.h made of the calls below.
extern const Presenter kTerminalPresenter;

bool terminalStart();                 // false (after a one-line message on stderr) without a usable terminal
void terminalStop();                  // restores the terminal; safe to call twice
// Each of these presents the console (and sounds the beeps it counted since), then answers
// Interrupted once Ctrl+C has been typed.
PresenterStatus terminalWaitForKey();  // block for input, queue the decoded key bytes
PresenterStatus terminalPollKey();     // wait up to ~20 ms for input, queue what came
PresenterStatus terminalSleepMs(double realMs, bool animationStep);  // sleep, collect typeahead
