// The headless presenter: a script stands in for the person at the keyboard. Tokens are read
// one at a time, only when the game asks for a key, so a driver can write a line, read the
// dump it produces, and decide what to type next.
#include "platform/headless_presenter.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/key_queue.h"
#include "platform/script_tokens.h"

namespace {

struct HeadlessState {
    ScriptSource script;          // where the tokens come from
    std::FILE* out = stdout;      // where the dumps go
    long traceWaitsMs = 0;        // waits at least this long are dumped first; 0 = none
    bool simulation = false;      // --simulate: no dumps, and no key may be asked for past the answers
    bool finalDumpWritten = false;  // the final dump is written once, however the run ends
    bool noMoreKeys = false;      // the game asks for no key again: the script is polled at waits
    int screenDumps = 0;          // @screen dumps written so far
    int attrDumps = 0;            // @attrs dumps written so far
    int waitDumps = 0;            // --trace-waits dumps written so far
    bool traceAttrs = false;      // --trace-attrs: each wait dump followed by its attributes
    std::vector<std::uint8_t> typing;  // the characters of a "text" not yet handed to the game
    std::size_t typed = 0;        // how many of them the game has been given
} hs;

PresenterStatus scriptError(const ScriptToken& error) {
    std::fprintf(stderr, "bolaro: script line %d: %s\n", error.line, error.message.c_str());
    return PresenterStatus::ScriptError;
}

void writeScreenLines(std::FILE* out) {
    const ConsoleCell* cells = consoleCells();
    for (int y = 0; y < kScreenHeight; ++y) {
        std::string line;
        for (int x = 0; x < kScreenWidth; ++x) appendUtf8(displayGlyph(cells[y * kScreenWidth + x].character), line);
        line.push_back('\n');
        std::fputs(line.c_str(), out);
    }
}

// The dump formats: "--- screen LABEL ---" and the 25 lines, "--- attrs LABEL ---" and each
// cell's attribute in two hex digits.
void writeScreenDump(std::FILE* out, const char* label) {
    std::fprintf(out, "--- screen %s ---\n", label);
    writeScreenLines(out);
    std::fflush(out);
}

void writeAttrDump(std::FILE* out, const char* label) {
    static const char kHex[] = "0123456789abcdef";
    std::fprintf(out, "--- attrs %s ---\n", label);
    const ConsoleCell* cells = consoleCells();
    for (int y = 0; y < kScreenHeight; ++y) {
        std::string line;
        for (int x = 0; x < kScreenWidth; ++x) {
            std::uint8_t a = cells[y * kScreenWidth + x].attribute;
            line.push_back(kHex[a >> 4]);
            line.push_back(kHex[a & 15]);
        }
        line.push_back('\n');
        std::fputs(line.c_str(), out);
    }
    std::fflush(out);
}

// A wait that nobody can answer during a simulation: say so and give up. A simulation dumps
// no screen (and leaves its painters out); a script with the same seed and the same two
// answers stops at the same screen and dumps it.
PresenterStatus simulationStuck() {
    std::fputs("bolaro: the simulation stopped at a screen that waits for a key (--script with the same --seed "
               "and the keys \"N\" <Enter> shows it)\n",
               stderr);
    return PresenterStatus::Stuck;
}

// The dump a @screen or @attrs token asks for.
void writeAskedDump(ScriptTokenKind kind) {
    if (kind == ScriptTokenKind::ScreenDump)
        writeScreenDump(hs.out, std::to_string(++hs.screenDumps).c_str());
    else
        writeAttrDump(hs.out, std::to_string(++hs.attrDumps).c_str());
}

// Acts on dump tokens until a key token is found, then queues its key. The characters of a
// text are handed over one per request, as a person types them, so that a flush of typeahead
// (the number field's, the end of a line field) discards only what a person could have typed
// ahead, never the rest of the text.
PresenterStatus deliverNextKey() {
    if (hs.typed < hs.typing.size()) {
        keyboardPush(hs.typing[hs.typed++]);
        return PresenterStatus::Ok;
    }
    for (;;) {
        ScriptToken token = readScriptToken(hs.script);
        switch (token.kind) {
            case ScriptTokenKind::ScreenDump:
            case ScriptTokenKind::AttrDump:
                writeAskedDump(token.kind);
                break;
            case ScriptTokenKind::Keys:
                if (token.bytes.empty()) break;  // "" types nothing; the game still waits
                if (token.typed) {
                    hs.typing = token.bytes;
                    hs.typed = 1;
                    keyboardPush(hs.typing[0]);
                    return PresenterStatus::Ok;
                }
                for (std::uint8_t b : token.bytes) keyboardPush(b);  // an extended key comes whole
                return PresenterStatus::Ok;
            case ScriptTokenKind::End:
                if (hs.simulation) return simulationStuck();
                return PresenterStatus::ScriptEnded;
            case ScriptTokenKind::Error:
                return scriptError(token);
        }
    }
}

void startWith(std::FILE* script, long traceWaitsMs, bool traceAttrs, bool simulation) {
    hs = HeadlessState{};
    hs.script = scriptSourceOfFile(script);
    hs.traceWaitsMs = traceWaitsMs;
    hs.traceAttrs = traceAttrs;
    hs.simulation = simulation;
}

}  // namespace

void headlessStart(std::FILE* script, long traceWaitsMs, bool traceAttrs) {
    startWith(script, traceWaitsMs, traceAttrs, false);
}

void headlessReset() { hs = HeadlessState{}; }

void headlessSetOutput(std::FILE* out) { hs.out = out; }

PresenterStatus headlessWaitForKey() { return deliverNextKey(); }

PresenterStatus headlessPollKey() { return deliverNextKey(); }

// At a wait of a game that asks for no key: what has come of the script is taken without
// waiting for more, what it asks to see written now, its keys unused (nothing reads them), and
// its end ends the run as at a key request. A script still open with nothing new lets the game
// play on.
PresenterStatus takeArrivedTokens() {
    hs.typed = hs.typing.size();
    ScriptToken token;
    while (pollScriptToken(hs.script, token)) {
        switch (token.kind) {
            case ScriptTokenKind::ScreenDump:
            case ScriptTokenKind::AttrDump:
                writeAskedDump(token.kind);
                break;
            case ScriptTokenKind::Keys:
                break;
            case ScriptTokenKind::End:
                return PresenterStatus::ScriptEnded;
            case ScriptTokenKind::Error:
                return scriptError(token);
        }
    }
    return PresenterStatus::Ok;
}

PresenterStatus headlessBeforeWait(long ms) {
    if (hs.simulation) return PresenterStatus::Ok;
    if (hs.traceWaitsMs > 0 && ms >= hs.traceWaitsMs) {
        std::fprintf(hs.out, "--- wait %d %ld ---\n", ++hs.waitDumps, ms);
        writeScreenLines(hs.out);
        if (hs.traceAttrs) writeAttrDump(hs.out, ("wait " + std::to_string(hs.waitDumps)).c_str());
        std::fflush(hs.out);
    }
    return hs.noMoreKeys ? takeArrivedTokens() : PresenterStatus::Ok;
}

namespace {

// The script of a run: the stream given, or the file named ("-" = standard input); a file that
// cannot be opened is said on standard error.
std::FILE* scriptOf(const PresenterOptions& options) {
    if (options.script != nullptr) return options.script;
    std::FILE* script = options.scriptPath == "-" ? stdin : std::fopen(options.scriptPath.c_str(), "r");
    if (script == nullptr)
        std::fprintf(stderr, "bolaro: cannot open the script %s: %s\n", options.scriptPath.c_str(), std::strerror(errno));
    return script;
}

bool startScriptRun(const PresenterOptions& options) {
    std::FILE* script = scriptOf(options);
    if (script == nullptr) return false;
    clockUseVirtual(kVirtualClockStart);
    headlessStart(script, options.traceWaitsMs, options.traceAttrs);
    return true;
}

bool startSimulationRun(const PresenterOptions& options) {
    std::FILE* answers = scriptOf(options);
    if (answers == nullptr) return false;
    clockUseVirtual(kVirtualClockStart);
    startWith(answers, 0, false, true);  // no dumps at all
    return true;
}

void setNoMoreKeys() { hs.noMoreKeys = true; }

// "--- screen end ---" and its attributes, written once, however the run ends.
void stopRun(int) {
    if (hs.simulation || hs.finalDumpWritten) return;
    hs.finalDumpWritten = true;
    writeScreenDump(hs.out, "end");
    writeAttrDump(hs.out, "end");
}

// The real clock never runs headless, so there is nothing to sleep.
PresenterStatus noSleep(double, bool) { return PresenterStatus::Ok; }

// A script run and a simulation differ only in their name, whether anybody watches, and how
// they start.
constexpr Presenter headlessRun(const char* name, bool watched, bool (*start)(const PresenterOptions&)) {
    return Presenter{
        .name = name,
        .watched = watched,
        .showsEveryStep = false,
        .start = start,
        .stop = stopRun,
        .waitForKey = headlessWaitForKey,
        .pollKey = headlessPollKey,
        .beforeWait = headlessBeforeWait,
        .sleep = noSleep,
        .keyRequested = nullptr,
        .noMoreKeys = setNoMoreKeys,
        .fileWritten = nullptr,
    };
}

}  // namespace

const Presenter kHeadlessPresenter = headlessRun("headless", true, startScriptRun);
const Presenter kSimulationPresenter = headlessRun("simulation", false, startSimulationRun);

std::FILE* scriptOfText(const char* text) {
    return fmemopen(const_cast<char*>(text), std::strlen(text), "r");
}
