// The headless presenter: keys from a script read lazily, dumps of the screen on standard
// output, a virtual clock.
#pragma once

#include <cstdio>

void headlessStart(std::FILE* script, long traceWaitsMs);
void headlessWaitForKey();            // deliver the next script key, or end the run
void headlessPollKey();               // the same: a person answers when the program asks
void headlessBeforeWait(long ms);     // the --trace-waits dump
void headlessFinalDump();             // "--- screen end ---" and its attributes
// The dump formats, also used by tests.
void headlessWriteScreenDump(std::FILE* out, const char* label);
void headlessWriteAttrDump(std::FILE* out, const char* label);
