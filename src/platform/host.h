// The host: which presenter runs, the keyboard's and the pauses' way to it, and every way the
// program ends. The presenters only answer with a status (platform/presenter_status.h); the
// host acts on it. Called by main, the keyboard and the pauses; calls the presenters and the
// clock.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

enum class HostMode {
    Tests,     // unit tests: keys only from keyboardPush; running out of keys is a test failure
    Headless,  // --script: keys from a script, virtual clock, dumps on standard output
    Terminal,  // ncursesw in the user's terminal
    Plain,     // --plain: the changed rows as lines on standard output, keys from the terminal
    Web,       // the web build's page in a browser
};

HostMode hostMode();

// Unit tests: virtual clock at noon, empty keyboard, no output.
void hostStartForTests();
// Headless: script from a stream (standard input or a file), dumps before waits >= traceWaitsMs
// (0 = no tracing).
void hostStartHeadless(std::FILE* script, long traceWaitsMs, bool traceAttrs = false);
// The same from a path ("-" = standard input); a script that cannot be opened is a usage error.
void hostStartHeadlessScript(const std::string& path, long traceWaitsMs, bool traceAttrs = false);
// Headless for --simulate: the start-up answers from a stream, no dumps, virtual clock.
void hostStartSimulation(std::FILE* answers);
// The same with the answers given as script text.
void hostStartSimulationAnswers(const char* answers);
// Terminal: initialises ncursesw. Returns false (after a one-line message on stderr) when
// there is no usable terminal.
bool hostStartTerminal();
// --plain (platform/terminal_plain.h). Returns false (after a one-line message on stderr) when
// standard input is no terminal.
bool hostStartPlain();
// Web build: the page shows the game (platform/web_presenter.h).
void hostStartWeb();

// Restores the terminal (or writes the final dump when headless) and ends with code.
[[noreturn]] void exitProgram(int code);
// The status a script that ends from now on ends with (0 unless set): a screen that only ends the
// program, such as a data-file error waiting for Esc, makes the end of the script a failure.
void hostSetScriptEndStatus(int code);
// No key will be asked for again (a game of computer clubs only): a headless script is then
// read to its end at the next wait, its dumps written there, and the run ends as at a key
// request after the script's end.
void hostSetNoMoreKeys();
// "bolaro: " + message on standard error (a line of its own), then exitProgram(code).
[[noreturn]] void exitWithMessage(int code, const std::string& message);
// The one fatal path, for faults of the program itself (an index outside its array): the
// terminal restored, "bolaro: " + message on standard error, and an abort.
[[noreturn]] void fatalError(const std::string& message);
// Text for standard output (help, version, the simulation summary), flushed at once (a write
// that fails ends the program with a message and status 1), and for standard error.
void writeStandardOutput(const std::string& text);
void writeStandardError(const std::string& text);
// The value of an environment variable, or null when it is not set.
const char* environmentValue(const char* name);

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
// Tests and fuzzers only: called by exitProgram under the test host with the status, before the
// process would end; a hook that does not return (a fuzzer's harness throws back to itself)
// lets one process play many games. Empty: the process ends as usual.
void hostTestSetExitHook(std::function<void(int code)> hook);
