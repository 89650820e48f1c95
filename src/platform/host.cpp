// Which presenter runs, and the dispatch of the keyboard and clock hooks to it.
#include "platform/host.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/clock.h"
#include "platform/headless_presenter.h"
#include "platform/terminal_presenter.h"

namespace {
HostMode mode = HostMode::Tests;
long emptyPolls = 0;  // consecutive polls that found no key (tests only)
constexpr long kTestPollLimit = 200000;
std::function<bool()> testKeySource;       // keys a test hands over when asked
std::function<void(long)> testWaitHook;    // a test's look at the screen before a wait
}  // namespace

HostMode hostMode() { return mode; }

void hostStartForTests() {
    mode = HostMode::Tests;
    emptyPolls = 0;
    clockUseVirtual(12 * 360000L);
}

void hostStartHeadless(std::FILE* script, long traceWaitsMs) {
    mode = HostMode::Headless;
    clockUseVirtual(12 * 360000L);
    headlessStart(script, traceWaitsMs);
}

void hostStartSimulation(std::FILE* answers) {
    mode = HostMode::Headless;
    clockUseVirtual(12 * 360000L);
    headlessStartSimulation(answers);
}

bool hostStartTerminal() {
    if (!terminalStart()) return false;
    mode = HostMode::Terminal;
    return true;
}

void exitProgram(int code) {
    switch (mode) {
        case HostMode::Terminal:
            terminalStop();
            break;
        case HostMode::Headless:
            headlessFinalDump();
            break;
        case HostMode::Tests:
            break;
    }
    std::fflush(stdout);
    std::exit(code);
}

void hostWaitForKey() {
    switch (mode) {
        case HostMode::Terminal:
            terminalWaitForKey();
            return;
        case HostMode::Headless:
            headlessWaitForKey();
            return;
        case HostMode::Tests:
            if (testKeySource && testKeySource()) return;
            std::fprintf(stderr, "test ran out of keys: the code under test waited for a key nobody queued\n");
            std::abort();
    }
}

void hostPollKey() {
    switch (mode) {
        case HostMode::Terminal:
            terminalPollKey();
            return;
        case HostMode::Headless:
            headlessPollKey();
            return;
        case HostMode::Tests:
            if (testKeySource && testKeySource()) {
                emptyPolls = 0;
                return;
            }
            if (++emptyPolls > kTestPollLimit) {
                std::fprintf(stderr, "test ran out of keys: the code under test kept polling for a key\n");
                std::abort();
            }
            return;
    }
}

void hostBeforeWait(long ms) {
    if (mode == HostMode::Headless) headlessBeforeWait(ms);
    if (mode == HostMode::Tests && testWaitHook) testWaitHook(ms);
}

void hostSleepRealMs(double realMs, bool animationStep) {
    if (mode == HostMode::Terminal) terminalSleepMs(realMs, animationStep);
}

void hostTestSetKeySource(std::function<bool()> source) { testKeySource = std::move(source); }
void hostTestSetWaitHook(std::function<void(long ms)> hook) { testWaitHook = std::move(hook); }
