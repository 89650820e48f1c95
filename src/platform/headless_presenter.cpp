// Placeholder until the script driver lands.
#include "platform/headless_presenter.h"

#include <cstdlib>

void headlessStart(std::FILE*, long) {}
void headlessWaitForKey() { std::exit(0); }
void headlessPollKey() { std::exit(0); }
void headlessBeforeWait(long) {}
void headlessFinalDump() {}
void headlessWriteScreenDump(std::FILE*, const char*) {}
void headlessWriteAttrDump(std::FILE*, const char*) {}
