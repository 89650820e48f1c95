// Which presenter runs, the dispatch of the keyboard and clock hooks to it, and the ends of the
// program.
#include "platform/host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless_presenter.h"
#include "platform/presenter_status.h"
#include "platform/terminal_plain.h"
#include "platform/terminal_presenter.h"
#include "platform/web_presenter.h"

namespace {
HostMode mode = HostMode::Tests;
long emptyPolls = 0;  // consecutive polls that found no key (tests only)
constexpr long kTestPollLimit = 200000;
constexpr long kNoon = 12 * 360000L;  // the virtual clock starts at noon
constexpr int kStatusScriptError = 2;
constexpr int kStatusStuck = 1;
constexpr int kStatusInterrupted = 130;  // Ctrl+C, as a shell reports SIGINT
int scriptEndStatus = 0;                   // the status when the script runs out
std::function<bool()> testKeySource;       // keys a test hands over when asked
std::function<void(long)> testWaitHook;    // a test's look at the screen before a wait
std::function<void(int)> testExitHook;     // a harness's way back from an end of the program

// The end a presenter's answer asks for; Ok goes on.
void actOn(PresenterStatus status) {
    switch (status) {
        case PresenterStatus::Ok: return;
        case PresenterStatus::Interrupted: exitProgram(kStatusInterrupted);
        case PresenterStatus::ScriptEnded: exitProgram(scriptEndStatus);
        case PresenterStatus::ScriptError: exitProgram(kStatusScriptError);
        case PresenterStatus::Stuck: exitProgram(kStatusStuck);
    }
}

// Puts the user's terminal back, or leaves the final dump, before any end.
void releasePresenter() {
    switch (mode) {
        case HostMode::Terminal:
            terminalStop();
            break;
        case HostMode::Plain:
            plainStop();
            break;
        case HostMode::Web:
            webStop();
            break;
        case HostMode::Headless:
            headlessFinalDump();
            break;
        case HostMode::Tests:
            break;
    }
    std::fflush(stdout);
}

}  // namespace

HostMode hostMode() { return mode; }

void hostSetScriptEndStatus(int code) { scriptEndStatus = code; }

void hostSetNoMoreKeys() {
    if (mode == HostMode::Headless) headlessSetNoMoreKeys();
}

void hostStartForTests() {
    mode = HostMode::Tests;
    scriptEndStatus = 0;
    emptyPolls = 0;
    clockUseVirtual(kNoon);
    consoleSetAudience(ConsoleAudience::EveryStep);
}

void hostStartHeadless(std::FILE* script, long traceWaitsMs, bool traceAttrs) {
    mode = HostMode::Headless;
    clockUseVirtual(kNoon);
    consoleSetAudience(ConsoleAudience::Dumps);
    headlessStart(script, traceWaitsMs, traceAttrs);
}

void hostStartHeadlessScript(const std::string& path, long traceWaitsMs, bool traceAttrs) {
    std::FILE* script = path == "-" ? stdin : std::fopen(path.c_str(), "r");
    if (script == nullptr)
        exitWithMessage(kStatusScriptError, "cannot open the script " + path + ": " + std::strerror(errno));
    hostStartHeadless(script, traceWaitsMs, traceAttrs);
}

void hostStartSimulation(std::FILE* answers) {
    mode = HostMode::Headless;
    clockUseVirtual(kNoon);
    consoleSetAudience(ConsoleAudience::Nobody);
    headlessStartSimulation(answers);
}

void hostStartSimulationAnswers(const char* answers) {
    std::FILE* stream = fmemopen(const_cast<char*>(answers), std::strlen(answers), "r");
    if (stream == nullptr) exitWithMessage(1, std::string("cannot start the simulation: ") + std::strerror(errno));
    hostStartSimulation(stream);
}

bool hostStartTerminal() {
    if (!terminalStart()) return false;
    mode = HostMode::Terminal;
    consoleSetAudience(ConsoleAudience::EveryStep);
    return true;
}

bool hostStartPlain() {
    if (!plainStart()) return false;
    mode = HostMode::Plain;
    consoleSetAudience(ConsoleAudience::Dumps);  // nobody sees a box open
    return true;
}

void hostStartWeb() {
    webStart();
    mode = HostMode::Web;
    consoleSetAudience(ConsoleAudience::EveryStep);
}

void exitProgram(int code) {
    if (mode == HostMode::Tests && testExitHook) testExitHook(code);
    releasePresenter();
    // What was written and could not reach its file (a full disk, a closed output) is a failure,
    // not the success the game's own end would report.
    if (code == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)) {
        std::fprintf(stderr, "bolaro: cannot write the standard output\n");
        code = 1;
    }
    std::exit(code);
}

void exitWithMessage(int code, const std::string& message) {
    releasePresenter();
    bool ended = !message.empty() && message.back() == '\n';
    std::fprintf(stderr, "bolaro: %s%s", message.c_str(), ended ? "" : "\n");
    std::exit(code);
}

void fatalError(const std::string& message) {
    releasePresenter();
    std::fprintf(stderr, "bolaro: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

void writeStandardOutput(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return;
    const int error = errno;
    std::clearerr(stdout);  // said once, here; the end does not say it again
    exitWithMessage(1, std::string("cannot write the standard output: ") + std::strerror(error));
}

void writeStandardError(const std::string& text) { std::fputs(text.c_str(), stderr); }

const char* environmentValue(const char* name) { return std::getenv(name); }

void hostWaitForKey() {
    switch (mode) {
        case HostMode::Terminal:
            actOn(terminalWaitForKey());
            return;
        case HostMode::Plain:
            actOn(plainWaitForKey());
            return;
        case HostMode::Web:
            actOn(webWaitForKey());
            return;
        case HostMode::Headless:
            actOn(headlessWaitForKey());
            return;
        case HostMode::Tests:
            if (testKeySource && testKeySource()) return;
            fatalError("test ran out of keys: the code under test waited for a key nobody queued");
    }
}

void hostPollKey() {
    switch (mode) {
        case HostMode::Terminal:
            actOn(terminalPollKey());
            return;
        case HostMode::Plain:
            actOn(plainPollKey());
            return;
        case HostMode::Web:
            actOn(webPollKey());
            return;
        case HostMode::Headless:
            actOn(headlessPollKey());
            return;
        case HostMode::Tests:
            if (testKeySource && testKeySource()) {
                emptyPolls = 0;
                return;
            }
            if (++emptyPolls > kTestPollLimit)
                fatalError("test ran out of keys: the code under test kept polling for a key");
            return;
    }
}

void hostBeforeWait(long ms) {
    if (mode == HostMode::Headless) actOn(headlessBeforeWait(ms));
    if (mode == HostMode::Tests && testWaitHook) testWaitHook(ms);
}

void hostSleepRealMs(double realMs, bool animationStep) {
    if (mode == HostMode::Terminal) actOn(terminalSleepMs(realMs, animationStep));
    if (mode == HostMode::Plain) actOn(plainSleepMs(realMs, animationStep));
    if (mode == HostMode::Web) actOn(webSleepMs(realMs, animationStep));
}

void hostTestSetKeySource(std::function<bool()> source) { testKeySource = std::move(source); }
void hostTestSetWaitHook(std::function<void(long ms)> hook) { testWaitHook = std::move(hook); }
void hostTestSetExitHook(std::function<void(int code)> hook) { testExitHook = std::move(hook); }
