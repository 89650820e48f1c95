// The host: which presenter runs, and the few calls the rest of platform/ makes into it.
// The game itself never calls these, bar exitProgram.
#pragma once

#include <cstdio>
#include <functional>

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

// Tests only. A key source asked when the game wants a key and none is queued: it may push keys
// (keyboardPush) and returns whether it did, so keys can arrive after the game has discarded its
// typeahead, the way a person answers. A wait hook runs before every wait, so a test can look at
// the screens shown only during pauses. Empty functions remove them.
void hostTestSetKeySource(std::function<bool()> source);
void hostTestSetWaitHook(std::function<void(long ms)> hook);
