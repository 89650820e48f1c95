// The running presenter, the way of the keyboard's and the clock's calls to it, and the ends of
// the program.
#include "platform/host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"

namespace {

constexpr int kStatusScriptError = 2;
constexpr int kStatusStuck = 1;
constexpr int kStatusInterrupted = 130;  // Ctrl+C, as a shell reports SIGINT
constexpr int kStatusAborted = -1;       // what stop is told before an abort

PresenterStatus keyBeforeAnyStart() {
    fatalError("the game asked for a key before any front end had started");
}
PresenterStatus nothingToDo(long) { return PresenterStatus::Ok; }
PresenterStatus nothingToSleep(double, bool) { return PresenterStatus::Ok; }

// Before any start (the command line's help and errors): nothing is shown, and a key asked for
// is a fault of the program.
const Presenter kNoPresenter = {
    .name = "none",
    .watched = true,
    .showsEveryStep = true,
    .start = [](const PresenterOptions&) { return true; },
    .stop = [](int) {},
    .waitForKey = keyBeforeAnyStart,
    .pollKey = keyBeforeAnyStart,
    .beforeWait = nothingToDo,
    .sleep = nothingToSleep,
    .keyRequested = nullptr,
    .noMoreKeys = nullptr,
    .fileWritten = nullptr,
};

Presenter running = kNoPresenter;  // the front end that runs, as it was started
int scriptEndStatus = 0;           // the status when the script runs out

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
void releasePresenter(int status) {
    running.stop(status);
    std::fflush(stdout);
}

// The game is about to ask for a key: the front end that says the screen then is told first.
void requestKey(bool blocks) {
    if (running.keyRequested != nullptr)
        running.keyRequested(KeyRequest{consoleCells(), consoleCursorIndex(), consoleCursorShown(), blocks});
}

}  // namespace

bool hostStart(const Presenter& presenter, const PresenterOptions& options) {
    running = presenter;
    scriptEndStatus = 0;
    if (presenter.start(options)) return true;
    running = kNoPresenter;
    return false;
}

const Presenter& hostPresenter() { return running; }

bool anybodyWatches() { return running.watched; }

bool everyStepSeen() { return running.showsEveryStep; }

void hostSetScriptEndStatus(int code) { scriptEndStatus = code; }

void hostSetNoMoreKeys() {
    if (running.noMoreKeys != nullptr) running.noMoreKeys();
}

void exitProgram(int code) {
    releasePresenter(code);
    // What was written and could not reach its file (a full disk, a closed output) is a failure,
    // not the success the game's own end would report.
    if (code == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)) {
        std::fprintf(stderr, "bolaro: cannot write the standard output\n");
        code = 1;
    }
    std::exit(code);
}

void exitWithMessage(int code, const std::string& message) {
    releasePresenter(code);
    bool ended = !message.empty() && message.back() == '\n';
    std::fprintf(stderr, "bolaro: %s%s", message.c_str(), ended ? "" : "\n");
    std::exit(code);
}

void fatalError(const std::string& message) {
    releasePresenter(kStatusAborted);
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
    requestKey(true);
    actOn(running.waitForKey());
}

void hostPollKey() {
    requestKey(false);
    actOn(running.pollKey());
}

void hostBeforeWait(long ms) { actOn(running.beforeWait(ms)); }

void hostSleepRealMs(double realMs, bool animationStep) { actOn(running.sleep(realMs, animationStep)); }

bool hostFileWritten(const std::string& path) {
    return running.fileWritten == nullptr || running.fileWritten(path.c_str());
}
