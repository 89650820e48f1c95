// The headless presenter: keys from a script read lazily, dumps of the screen on standard
// output, a virtual clock. Two front ends of platform/presenter.h: --script and --simulate.
// The host runs them through their Presenter entries. Called by main, which chooses them, and by
// the tests and the fuzzers, which drive a script run directly; calls the console, the key
// queue, the clock and the script tokens.
#pragma once

#include <cstdio>

#include "platform/presenter.h"
#include "platform/presenter_status.h"

// --script: keys from options.script, or from the file options.scriptPath ("-" = standard
// input), dumps on standard output, the virtual clock from noon.
extern const Presenter kHeadlessPresenter;
// --simulate: the start-up answers from options.script; nobody watches (the painters are
// left out) and no dump is written. Should the game ask for a key once the answers are used
// up, a message goes to standard error and the program ends with status 1, because nobody is
// there to answer.
extern const Presenter kSimulationPresenter;
// A script given as text, as a stream for PresenterOptions::script; null when none can be made.
std::FILE* scriptOfText(const char* text);

// A script run: tokens from script, dumps before waits >= traceWaitsMs (0 = no tracing), each
// followed by its attribute dump "--- attrs wait K ---" when traceAttrs (--trace-attrs: the
// colours of the screens shown only during pauses, for the guide's pictures).
void headlessStart(std::FILE* script, long traceWaitsMs, bool traceAttrs = false);
PresenterStatus headlessWaitForKey();  // deliver the next script key, or say why the run ends
PresenterStatus headlessPollKey();     // the same: a person answers when the program asks
// The --trace-waits dump; once the host says no key will be asked for again, what has come of
// the script too, taken without waiting for more (its dumps written now, its keys unused), and
// ScriptEnded once the script has ended.
PresenterStatus headlessBeforeWait(long ms);
// No script, no dumps written, output to standard output (between tests).
void headlessReset();
// Where the dumps go (standard output unless a test says otherwise).
void headlessSetOutput(std::FILE* out);
