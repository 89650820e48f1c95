// The web presenter and its bridge to the page. Built only into the web binary (Emscripten),
// in the page's front-end library.
//
// The whole interface between the game and the page (web/app.js keeps Module.page):
//   game -> page (EM_JS, here)
//     pageShowRow(row, html)      one row (0..24) of the screen whose cells or cursor changed
//     pageBeep()                  the bell
//     pageNextKey(buffer, size)   the next key press the page queued, "<modifier digit><key name>"
//     pageWait(ms, wakeOnKey)     returns to the browser for ms (-1: no limit) or a key press
//     pageStoreFile(path)         a file written (platform/files, through the host) is stored in
//                                 the browser; 0 when the browser refused it (a failed write)
//     pageSay(text, kind)         what the reader mode says (web/reader.js), when the page has it
//   page -> game (exported C functions, src/web_exports.cpp)
//     main                        started by the page (Module.callMain) once it holds the game
//     bolaroSaveFileName(name)    the name an uploaded file is kept under, or why it cannot be
//     bolaroSaveFault(bytes, n)   the load check of a saved game: "" or what is wrong with it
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
#include "platform/reader_pauses.h"
#include "platform/web_keys.h"
#include "platform/web_screen.h"


EM_JS(void, pageShowRow, (int row, const char* html), { Module.page.showRow(row, UTF8ToString(html)); });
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
EM_ASYNC_JS(void, pageWait, (double timeoutMs, int wakeOnKey), { await Module.page.wait(timeoutMs, wakeOnKey); });
// A file written (platform/files) is stored in the browser before the game goes on, so a closed
// tab loses nothing that was saved (web/saves.js); 0 when the browser refused it (its storage
// full): the page has then put back what it holds, and the write is a failure of the disk.
EM_ASYNC_JS(int, pageStoreFile, (const char* path), {
    if (!Module.page || !Module.page.persist) return 1;
    return (await Module.page.persist(UTF8ToString(path))) ? 1 : 0;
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

// At a pause: what was announced, then a screen shown during the pause (platform/reader_pauses).
PresenterStatus sayPause(long ms) {
    if (!state.active) return PresenterStatus::Ok;
    say(takeAnnouncements(), kSaidAnnouncements);
    say(linesAtPause(state.told, ms), kSaidRows);
    return PresenterStatus::Ok;
}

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
    say(takeAnnouncements(), kSaidAnnouncements);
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
    .beforeWait = sayPause,
    .sleep = webSleepMs,
    .keyRequested = nullptr,
    .noMoreKeys = nullptr,
    .fileWritten = [](const char* path) { return pageStoreFile(path) != 0; },
};

const Presenter& playerPresenter() { return kWebPresenter; }

const Presenter& listenerPresenter() { return kWebPresenter; }
