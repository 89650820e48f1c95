// The host: the front end that runs (a Presenter, platform/presenter.h), the keyboard's and the
// pauses' way to it, and every way the program ends. The presenters only answer with a status
// (platform/presenter_status.h); the host acts on it.
// Called by main, the keyboard, the pauses, the files and the screens' painting; calls the
// running presenter.
#pragma once

#include <cstdio>
#include <string>

#include "platform/presenter.h"

// Makes presenter the one that runs (the host keeps its own copy) and starts it; false when it
// cannot start (it has said why on standard error). Until a start, no key can be asked for.
bool hostStart(const Presenter& presenter, const PresenterOptions& options = {});
// The presenter that runs.
const Presenter& hostPresenter();
// Whether anybody watches the screen: the one answer, the running presenter's `watched`, false
// only in a simulation (--simulate). The season's conductor acts on it in one place, paint()
// (screen/text.h), which leaves the painters out when nobody watches; everything else draws
// the same for every front end, since a painter only reads the records and nothing the rules
// decide reads the screen.
bool anybodyWatches();
// Whether each step of an animation is seen (a box's opening): not where the screen is looked
// at only in dumps, nor in a simulation. A question of how to draw, not of whether to.
bool everyStepSeen();

// Restores the terminal (or writes the final dump when headless) and ends with code.
[[noreturn]] void exitProgram(int code);
// The status a script that ends from now on ends with (0 unless set): a screen that only ends the
// program, such as a data-file error waiting for Esc, makes the end of the script a failure.
void hostSetScriptEndStatus(int code);
// No key will be asked for again (a game of computer clubs only): a headless script is then
// polled at each wait, what has come of it taken without waiting (its dumps written there), and
// once it has ended the run ends at that wait as at a key request after the script's end.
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

// The presenter's calls, made by the keyboard and the clock (see platform/presenter.h).
void hostWaitForKey();                       // the queue is empty and the game blocks for a key
void hostPollKey();                          // the queue is empty and the game polls
void hostBeforeWait(long ms);                // a pause of ms game milliseconds is about to start
void hostSleepRealMs(double realMs, bool animationStep);  // sleep on the real clock
bool hostFileWritten(const std::string& path);  // a file was written (called by the files); false: not kept
