// The host: which presenter runs, and the few calls the rest of platform/ makes into it.
// The game itself never calls these, bar exitProgram.
#pragma once

#include <cstdio>

enum class HostMode {
    Tests,     // unit tests: keys only from keyboardPush; running out of keys is a test failure
    Headless,  // --script: keys from a script, virtual clock, dumps on standard output
    Terminal,  // ncursesw in the user's terminal
};

HostMode hostMode();

// Unit tests: virtual clock at noon, empty keyboard, no output.
void hostStartForTests();
// Headless: script from a stream (standard input or a file), dumps before waits >= traceWaitsMs
// (0 = no tracing).
void hostStartHeadless(std::FILE* script, long traceWaitsMs);
// Headless for --simulate: the start-up answers from a stream, no dumps, virtual clock.
void hostStartSimulation(std::FILE* answers);
// Terminal: initialises ncursesw. Returns false (after a one-line message on stderr) when
// there is no usable terminal.
bool hostStartTerminal();

// Restores the terminal (or writes the final dump when headless) and ends with code.
[[noreturn]] void exitProgram(int code);

// Presenter hooks called by the keyboard and the clock.
void hostWaitForKey();                       // the queue is empty and the game blocks for a key
void hostPollKey();                          // the queue is empty and the game polls
void hostBeforeWait(long ms);                // a pause of ms game milliseconds is about to start
void hostSleepRealMs(double realMs, bool animationStep);  // sleep on the real clock
