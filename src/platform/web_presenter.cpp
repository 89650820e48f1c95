// The web presenter and its bridge to the page. Outside a web build the bridge is absent (the
// host never starts this presenter there), so the file compiles everywhere.
#include "platform/web_presenter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/announcements.h"
#include "platform/changed_lines.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/key_queue.h"
#include "platform/web_keys.h"
#include "platform/web_screen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>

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
#else
namespace {
void pageShow(const char*) {}
void pageBeep() {}
void pageSay(const char*, int) {}
int pageNextKey(char*, int) { return 0; }
void pageWait(double, int) {}
}  // namespace
#endif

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

void webStart() {
#ifdef __EMSCRIPTEN__
    // Emscripten starts with a umask of 0777, which would write every saved game without any
    // rights to read it back; a user's usual 022 instead.
    umask(022);
#endif
    state = WebState{};
    state.beepsSounded = consoleBeepCount();
    announcementsWanted(true);
    state.active = true;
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
