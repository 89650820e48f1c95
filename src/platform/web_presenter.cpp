// The web presenter and its bridge to the page. Built only into the web binary (Emscripten),
// in the page's front-end library.
#include "platform/web_presenter.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/announcements.h"
#include "platform/changed_lines.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/key_queue.h"
#include "platform/player_presenter.h"
#include "platform/web_keys.h"
#include "platform/web_screen.h"


// The page's side (web/index.html keeps Module.page).
EM_JS(void, pageShow, (const char* html), { Module.page.show(UTF8ToString(html)); });
EM_JS(void, pageBeep, (), { Module.page.beep(); });
// What a listener is told (web/reader.js, when the page has it): kind 0 the rows that changed
// since the last key request, kind 1 a live match's announcements.
EM_JS(void, pageSay, (const char* text, int kind), {
    if (window.bolaroReader) window.bolaroReader.say(UTF8ToString(text), kind);
});
// The next key press the page has queued as "<modifier digit><key name>", or 0 bytes.
EM_JS(int, pageNextKey, (char* buffer, int size), {
    const text = Module.page.nextKey();
    return text === null ? 0 : stringToUTF8(text, buffer, size);
});
// Returns to the browser until a key press arrives (wakeOnKey) or timeoutMs pass (-1: never).
EM_ASYNC_JS(void, pageWait, (double timeoutMs, int wakeOnKey), { await Module.page.wait(timeoutMs, wakeOnKey); });
// The page keeps its files in the browser's storage: a file written is stored there before the
// game goes on, so a closed tab loses nothing that was saved (web/index.html).
EM_ASYNC_JS(void, pageStoreFiles, (), {
    if (Module.page && Module.page.persist) await Module.page.persist();
});
// Whether a page is there to show the game (Node.js runs the same build without one).
EM_JS(int, pageExists, (), { return Module.page ? 1 : 0; });

namespace {

constexpr double kAnimationStepMs = 2.5;  // a box's 40 opening steps, as in the terminal
constexpr double kPollMs = 20;

constexpr int kCells = kScreenWidth * kScreenHeight;

struct WebState {
    bool active = false;             // the page shows the game
    bool anyShown = false;           // the page holds a screen of the game
    ConsoleCell shown[kCells] = {};  // the cells the page shows now
    int shownCursor = -1;            // and the cell of its cursor
    int beepsSounded = 0;            // the console's beeps that have been sounded
    FunctionKeyPrefix prefix;        // a Ctrl+F function key being typed
    ToldScreen told;                 // the screen the reader was last told about
} state;

constexpr int kSaidRows = 0;          // pageSay's kinds
constexpr int kSaidAnnouncements = 1;

void say(const std::vector<std::string>& lines, int kind) {
    if (lines.empty()) return;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    pageSay(text.c_str(), kind);
}

// At a key request: the rows that changed since the last one.
void sayChangedRows() { say(linesSinceTold(state.told), kSaidRows); }

bool sameCells(const ConsoleCell* a, const ConsoleCell* b) {
    return std::equal(a, a + kCells, b, [](const ConsoleCell& x, const ConsoleCell& y) {
        return x.character == y.character && x.attribute == y.attribute;
    });
}

// The page is given the screen only when a cell or the cursor changed since it was last given
// one: the idle polls of a waiting screen build no page text at all.
void present() {
    int count = consoleBeepCount();
    if (state.beepsSounded > count) state.beepsSounded = count;
    for (; state.beepsSounded < count; ++state.beepsSounded) pageBeep();
    say(takeAnnouncements(), kSaidAnnouncements);
    const ConsoleCell* cells = consoleCells();
    const int cursor = webCursorCell();
    if (state.anyShown && cursor == state.shownCursor && sameCells(cells, state.shown)) return;
    std::copy(cells, cells + kCells, state.shown);
    state.shownCursor = cursor;
    state.anyShown = true;
    pageShow(webScreenHtml(cells, cursor).c_str());
}

// Every key press the page has queued, into the keyboard queue.
void takeKeys() {
    char text[64];
    while (int length = pageNextKey(text, sizeof text)) {
        if (length < 1) break;
        WebKey web = webKeyOf(state.prefix, std::string(text + 1, static_cast<std::size_t>(length - 1)), text[0] - '0');
        if (web.beep) pageBeep();
        if (web.key.code < 0) continue;
        if (web.key.extended)
            keyboardPushExtended(static_cast<std::uint8_t>(web.key.code));
        else
            keyboardPush(static_cast<std::uint8_t>(web.key.code));
    }
}

}  // namespace

bool webStart() {
    if (!pageExists()) {
        std::fputs("bolaro: this build plays in a web page (index.html); without one it only simulates (--simulate)\n",
                   stderr);
        return false;
    }
    // Emscripten starts with a umask of 0777, which would write every saved game without any
    // rights to read it back; a user's usual 022 instead.
    umask(022);
    state = WebState{};
    state.beepsSounded = consoleBeepCount();
    announcementsWanted(true);
    state.active = true;
    return true;
}

void webStop() {
    if (!state.active) return;
    present();
    state.active = false;
}

PresenterStatus webWaitForKey() {
    takeKeys();
    while (keyboardQueued() == 0) {
        present();
        sayChangedRows();
        pageWait(-1, 1);
        takeKeys();
    }
    return PresenterStatus::Ok;
}

PresenterStatus webPollKey() {
    takeKeys();
    if (keyboardQueued() > 0) return PresenterStatus::Ok;
    present();
    sayChangedRows();
    pageWait(kPollMs, 1);
    takeKeys();
    return PresenterStatus::Ok;
}

PresenterStatus webSleepMs(double realMs, bool animationStep) {
    // A faster game (--speed above 1) also opens its boxes faster; a slower one keeps their pace.
    double ms = animationStep ? kAnimationStepMs / std::max(1.0, clockSpeed()) : realMs;
    present();
    // An animation step of less than a millisecond is only shown; any other wait returns to
    // the browser, however short, so that the page stays alive.
    if (!animationStep || ms >= 1) pageWait(ms, 0);
    takeKeys();
    return PresenterStatus::Ok;
}

const Presenter kWebPresenter = {
    .name = "web",
    .watched = true,
    .showsEveryStep = true,
    .start = [](const PresenterOptions&) { return webStart(); },
    .stop = [](int) { webStop(); },
    .waitForKey = webWaitForKey,
    .pollKey = webPollKey,
    .beforeWait = [](long) { return PresenterStatus::Ok; },
    .sleep = webSleepMs,
    .keyRequested = nullptr,
    .noMoreKeys = nullptr,
    .fileWritten = pageStoreFiles,
};

const Presenter& playerPresenter() { return kWebPresenter; }

const Presenter& listenerPresenter() { return kWebPresenter; }
