// The web build has no terminal: its page is the player's screen (platform/web_presenter.h).
// Compiled only there, in place of the ncursesw presenters, so the host, --plain and --keys link.
#include "platform/terminal_plain.h"
#include "platform/terminal_presenter.h"

#include <cstdio>

bool terminalStart() {
    std::fputs("bolaro: there is no terminal in a web page\n", stderr);
    return false;
}
void terminalStop() {}
PresenterStatus terminalWaitForKey() { return PresenterStatus::Ok; }
PresenterStatus terminalPollKey() { return PresenterStatus::Ok; }
PresenterStatus terminalSleepMs(double, bool) { return PresenterStatus::Ok; }

bool plainStart() {
    std::fputs("bolaro: there is no terminal in a web page (its reader mode is ?reader)\n", stderr);
    return false;
}
void plainStop() {}
PresenterStatus plainWaitForKey() { return PresenterStatus::Ok; }
PresenterStatus plainPollKey() { return PresenterStatus::Ok; }
PresenterStatus plainSleepMs(double, bool) { return PresenterStatus::Ok; }
