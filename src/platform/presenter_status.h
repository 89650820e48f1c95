// What a presenter answers when the game asks it for keys or time: go on, or why the run must
// end. The host acts on it; a presenter never ends the program itself.
// Called by the presenters; calls nothing.
#pragma once

enum class PresenterStatus {
    Ok,           // go on
    Interrupted,  // Ctrl+C in the terminal: status 130
    ScriptEnded,  // the script has no more keys: the final dump, status 0
    ScriptError,  // the script cannot be read (the presenter has said why): status 2
    Stuck,        // a simulation reached a screen that waits for a key: status 1
};
