// Placeholder until the ncursesw presenter lands: reports that no terminal is usable.
#include "platform/terminal_presenter.h"

#include <cstdio>

bool terminalStart() {
    std::fputs("bolaro: the terminal presenter is not built yet\n", stderr);
    return false;
}
void terminalStop() {}
void terminalWaitForKey() {}
void terminalPollKey() {}
void terminalSleepMs(double, bool) {}
void terminalBeep() {}
