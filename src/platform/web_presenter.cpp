// The web presenter and its bridge to the page. Outside a web build the bridge is absent (the
// host never starts this presenter there), so the file compiles everywhere.
//
// The whole interface between the game and the page (web/app.js keeps Module.page):
//   game -> page (EM_JS, here)
//     pageShowRow(row, html)      one row (0..24) of the screen whose cells or cursor changed
//     pageBeep()                  the bell
//     pageNextKey(buffer, size)   the next key press the page queued, "<modifier digit><key name>"
//     pageWait(ms, wakeOnKey)     returns to the browser for ms (-1: no limit) or a key press
//     persistWrittenFile(path)    platform/files.cpp: a file written is stored in the browser;
//                                 0 when the browser refused it (the write is then a failure)
//   page -> game (exported C functions, src/web_exports.cpp)
//     main                        started by the page (Module.callMain) once it holds the game
//     bolaroSaveFileName(name)    the name an uploaded file is kept under, or why it cannot be
//     bolaroSaveFault(bytes, n)   the load check of a saved game: "" or what is wrong with it
#include "platform/web_presenter.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/key_queue.h"
#include "platform/web_keys.h"
#include "platform/web_screen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>

EM_JS(void, pageShowRow, (int row, const char* html), { Module.page.showRow(row, UTF8ToString(html)); });
EM_JS(void, pageBeep, (), { Module.page.beep(); });
EM_JS(int, pageNextKey, (char* buffer, int size), {
    const text = Module.page.nextKey();
    return text === null ? 0 : stringToUTF8(text, buffer, size);
});
EM_ASYNC_JS(void, pageWait, (double timeoutMs, int wakeOnKey), { await Module.page.wait(timeoutMs, wakeOnKey); });
#else
namespace {
void pageShowRow(int, const char*) {}
void pageBeep() {}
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
} state;

bool sameRow(const ConsoleCell* a, const ConsoleCell* b, int row) {
    const int first = row * kScreenWidth;
    return std::equal(a + first, a + first + kScreenWidth, b + first, [](const ConsoleCell& x, const ConsoleCell& y) {
        return x.character == y.character && x.attribute == y.attribute;
    });
}

int rowOf(int cell) { return cell < 0 ? -1 : cell / kScreenWidth; }

// The page is given only the rows whose cells changed since it was last given them, and the
// rows the cursor left and entered: the idle polls of a waiting screen build no page text at
// all, and a match minute that changes one score lays out one row.
void present() {
    int count = consoleBeepCount();
    if (state.beepsSounded > count) state.beepsSounded = count;
    for (; state.beepsSounded < count; ++state.beepsSounded) pageBeep();
    const ConsoleCell* cells = consoleCells();
    const int cursor = webCursorCell();
    const bool cursorMoved = cursor != state.shownCursor;
    for (int row = 0; row < kScreenHeight; ++row) {
        const bool cursorRow = cursorMoved && (row == rowOf(cursor) || row == rowOf(state.shownCursor));
        if (state.anyShown && !cursorRow && sameRow(cells, state.shown, row)) continue;
        pageShowRow(row, webRowHtml(cells, row, cursor).c_str());
    }
    std::copy(cells, cells + kCells, state.shown);
    state.shownCursor = cursor;
    state.anyShown = true;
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
        pageWait(-1, 1);
        takeKeys();
    }
    return PresenterStatus::Ok;
}

PresenterStatus webPollKey() {
    takeKeys();
    if (keyboardQueued() > 0) return PresenterStatus::Ok;
    present();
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
