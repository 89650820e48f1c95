// The speaker: a beep is the terminal's bell; headless and test runs stay silent.
#include "platform/speaker.h"

#include "platform/host.h"
#include "platform/terminal_presenter.h"

void speakerBeep() {
    if (hostMode() == HostMode::Terminal) terminalBeep();
}

// A PC speaker tone lasts until switched off; a terminal bell ends by itself.
void speakerOff() {}
