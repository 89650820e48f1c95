// The three box styles: a short opening animation that grows the interior from the centre,
// then the frame in the current colours; and the window clear built on the plain box.
#include "screen/boxes.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/host.h"
#include "platform/sleep.h"
#include "screen/text.h"

namespace {

// The six frame characters of one box style (CP437).
struct FrameStyle {
    std::uint8_t topLeft;      // corner at (x1, y1)
    std::uint8_t horizontal;   // top and bottom edges
    std::uint8_t topRight;     // corner at (x2, y1)
    std::uint8_t vertical;     // left and right edges
    std::uint8_t bottomLeft;   // corner at (x1, y2)
    std::uint8_t bottomRight;  // corner at (x2, y2)
};

const FrameStyle kPlainFrame{32, 32, 32, 32, 32, 32};
const FrameStyle kSingleFrame{218, 196, 191, 179, 192, 217};
const FrameStyle kDoubleFrame{201, 205, 187, 186, 200, 188};

constexpr int kAnimationSteps = 40;

// A window's absolute corners.
struct Window {
    int x1, y1, x2, y2;  // top-left and bottom-right, 1-based screen coordinates
};

Window currentWindow() {
    Window w{};
    consoleGetWindow(w.x1, w.y1, w.x2, w.y2);
    return w;
}

// round(centre -/+ i * (high - centre) / 40) with centre = (low + high) / 2, worked out on whole
// numbers so that a result of exactly one half always rounds away from zero.
// In eightieths: centre = 40 (low + high), one step = high - low.
int animationEdge(int low, int high, int i, int sign) {
    long eightieths = 40L * (low + high) + sign * static_cast<long>(i) * (high - low);
    return static_cast<int>((eightieths + 40) / 80);  // never negative: the edge stays within low..high
}

// The interior at step i of the opening: the rectangle grown from the centre, kept inside the
// frame. Empty (left > right or top > bottom) for a box too thin to have an interior.
Window animationStep(int x1, int y1, int x2, int y2, int i) {
    Window w{animationEdge(x1, x2, i, -1), animationEdge(y1, y2, i, -1), animationEdge(x1, x2, i, +1),
             animationEdge(y1, y2, i, +1)};
    if (w.x1 <= x1) w.x1 = x1 + 1;
    if (w.y1 <= y1) w.y1 = y1 + 1;
    if (w.x2 >= x2) w.x2 = x2 - 1;
    if (w.y2 >= y2) w.y2 = y2 - 1;
    return w;
}

bool isEmpty(const Window& w) { return w.x1 > w.x2 || w.y1 > w.y2; }

void clearRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2 || y1 > y2) return;
    consoleSetWindow(x1, y1, x2, y2);
    consoleClearWindow();
}

// Clears what step `now` adds to step `before` (which lies inside it): the rows above and
// below it, then the columns beside it.
void clearRing(const Window& now, const Window& before) {
    if (isEmpty(before)) {
        clearRect(now.x1, now.y1, now.x2, now.y2);
        return;
    }
    clearRect(now.x1, now.y1, now.x2, before.y1 - 1);
    clearRect(now.x1, before.y2 + 1, now.x2, now.y2);
    clearRect(now.x1, before.y1, before.x1 - 1, before.y2);
    clearRect(before.x2 + 1, before.y1, now.x2, before.y2);
}

// The interior grows from the centre in 40 steps, each the window of that step cleared in the
// current colours and shown for a moment. Each step only clears the ring it adds, and leaves
// its whole window set, as a clear of that window would. Where the steps are not seen (a
// headless run shows the screen only in dumps), the last step, the whole interior, is all.
// A box too thin to have an interior clears nothing (a rejected window would leave the
// previous one in place, and clearing that would wipe whatever the caller had there).
void openingAnimation(int x1, int y1, int x2, int y2) {
    if (!everyStepSeen()) {
        Window last = animationStep(x1, y1, x2, y2, kAnimationSteps);
        if (!isEmpty(last)) clearRect(last.x1, last.y1, last.x2, last.y2);
        return;
    }
    Window before{1, 1, 0, 0};  // empty
    for (int i = 1; i <= kAnimationSteps; ++i) {
        Window now = animationStep(x1, y1, x2, y2, i);
        if (!isEmpty(now)) {
            clearRing(now, before);
            consoleSetWindow(now.x1, now.y1, now.x2, now.y2);
            before = now;
        }
        delayMs(0);
    }
}

void putAt(int x, int y, std::uint8_t c) {
    consoleGotoXY(x, y);
    consoleWriteChar(c);
}

// The frame on the full screen, in the order top, sides row by row, bottom.
void drawFrame(int x1, int y1, int x2, int y2, const FrameStyle& style) {
    consoleSetWindow(1, 1, kScreenWidth, kScreenHeight);
    putAt(x1, y1, style.topLeft);
    for (int x = x1 + 1; x <= x2 - 1; ++x) putAt(x, y1, style.horizontal);
    putAt(x2, y1, style.topRight);
    for (int row = y1 + 1; row <= y2 - 1; ++row) {
        putAt(x1, row, style.vertical);
        putAt(x2, row, style.vertical);
    }
    putAt(x1, y2, style.bottomLeft);
    for (int x = x1 + 1; x <= x2 - 1; ++x) putAt(x, y2, style.horizontal);
    putAt(x2, y2, style.bottomRight);
}

bool offScreen(int x1, int y1, int x2, int y2) {
    return x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x2 < x1 || y2 < y1;
}

bool endsInLastCell(int x2, int y2) { return x2 == kScreenWidth && y2 == kScreenHeight; }

void drawBox(int x1, int y1, int x2, int y2, const FrameStyle& style) {
    Window saved = currentWindow();
    openingAnimation(x1, y1, x2, y2);
    drawFrame(x1, y1, x2, y2, style);
    consoleSetWindow(saved.x1, saved.y1, saved.x2, saved.y2);
}

}  // namespace

void drawPlainBox(int x1, int y1, int x2, int y2) {
    if (offScreen(x1, y1, x2, y2)) return;
    if (!endsInLastCell(x2, y2)) {
        drawBox(x1, y1, x2, y2, kPlainFrame);
        return;
    }
    // Writing the last cell would scroll the screen, so the box stops at column 79 and the
    // whole screen is cleared afterwards instead; the window then reaches column 80 again.
    Window saved = currentWindow();
    openingAnimation(x1, y1, kScreenWidth - 1, y2);
    drawFrame(x1, y1, kScreenWidth - 1, y2, kPlainFrame);
    consoleSetWindow(1, 1, kScreenWidth, kScreenHeight);
    consoleClearWindow();
    consoleSetWindow(saved.x1, saved.y1, kScreenWidth, saved.y2);
}

void drawSingleBox(int x1, int y1, int x2, int y2) {
    if (offScreen(x1, y1, x2, y2) || endsInLastCell(x2, y2)) return;
    drawBox(x1, y1, x2, y2, kSingleFrame);
}

void drawDoubleBox(int x1, int y1, int x2, int y2) {
    if (offScreen(x1, y1, x2, y2) || endsInLastCell(x2, y2)) return;
    drawBox(x1, y1, x2, y2, kDoubleFrame);
}

void clearWindow() {
    Window w = currentWindow();
    drawPlainBox(w.x1, w.y1, w.x2, w.y2);
}
