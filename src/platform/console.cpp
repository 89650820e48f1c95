// The in-memory console: window, cursor, attribute, wrap and scroll.
#include "platform/console.h"

#include <cstdio>


namespace {

struct ConsoleState {
    ConsoleCell cells[kScreenHeight][kScreenWidth];
    int winX1 = 1, winY1 = 1, winX2 = kScreenWidth, winY2 = kScreenHeight;  // absolute corners
    int curX = 1, curY = 1;                                                 // relative to window
    std::uint8_t attribute = 0x07;
    int beeps = 0;
    bool cursorShown = false;  // only a field being read shows the cursor
    int chosenCell = -1;       // a chooser's highlighted item starts here (consoleNoteChosen); -1 none
    std::uint8_t chosenAttribute = 0;  // the colours that cell had when it was noted
};

ConsoleState console = [] {
    ConsoleState s{};
    for (auto& row : s.cells)
        for (auto& cell : row) cell = {' ', 0x07};
    return s;
}();

int windowWidth() { return console.winX2 - console.winX1 + 1; }
int windowHeight() { return console.winY2 - console.winY1 + 1; }

void scrollWindowUp() {
    for (int y = console.winY1; y < console.winY2; ++y)
        for (int x = console.winX1; x <= console.winX2; ++x)
            console.cells[y - 1][x - 1] = console.cells[y][x - 1];
    for (int x = console.winX1; x <= console.winX2; ++x)
        console.cells[console.winY2 - 1][x - 1] = {' ', console.attribute};
}

void lineFeed() {
    if (console.curY < windowHeight())
        ++console.curY;
    else
        scrollWindowUp();
}

// The cursor after one written glyph: the next column, or the next row past the right edge.
void advanceCursor() {
    if (++console.curX > windowWidth()) {
        console.curX = 1;
        lineFeed();
    }
}

}  // namespace

void consoleSetWindow(int x1, int y1, int x2, int y2) {
    if (x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x1 > x2 || y1 > y2) return;
    console.winX1 = x1;
    console.winY1 = y1;
    console.winX2 = x2;
    console.winY2 = y2;
    console.curX = 1;
    console.curY = 1;
}

void consoleGetWindow(int& x1, int& y1, int& x2, int& y2) {
    x1 = console.winX1;
    y1 = console.winY1;
    x2 = console.winX2;
    y2 = console.winY2;
}

void consoleGotoXY(int x, int y) {
    if (x < 1 || y < 1 || x > windowWidth() || y > windowHeight()) return;
    console.curX = x;
    console.curY = y;
}

int consoleWhereX() { return console.curX; }
int consoleWhereY() { return console.curY; }

void consoleSetTextColour(int colour) {
    int blink = colour > 15 ? 0x80 : 0;  // 15 + 128 (the old Blink constant) blinks as 16..31 do
    console.attribute = static_cast<std::uint8_t>((console.attribute & 0x70) | blink | (colour & 15));
}

void consoleSetBackColour(int colour) {
    console.attribute = static_cast<std::uint8_t>((console.attribute & 0x8F) | ((colour & 7) << 4));
}

int consoleTextColour() { return (console.attribute & 15) | ((console.attribute & 0x80) ? 16 : 0); }
int consoleBackColour() { return (console.attribute >> 4) & 7; }
void consoleSetAttribute(std::uint8_t attribute) { console.attribute = attribute; }
std::uint8_t consoleAttribute() { return console.attribute; }

void consoleWriteChar(std::uint8_t c) {
    switch (c) {
        case '\r':
            console.curX = 1;
            return;
        case '\n':
            lineFeed();
            return;
        case 8:
            if (console.curX > 1) --console.curX;
            return;
        case 7:
            ++console.beeps;  // the presenter sounds it when it shows the screen
            return;
        default:
            break;
    }
    console.cells[console.winY1 + console.curY - 2][console.winX1 + console.curX - 2] = {c, console.attribute};
    advanceCursor();
}

void consoleWrite(TextView text) {
    for (int i = 0; i < text.length; ++i) consoleWriteChar(text.bytes[i]);
}

void consoleWriteRepeated(std::uint8_t c, int n) {
    for (int i = 0; i < n; ++i) consoleWriteChar(c);
}

void consoleWriteNumber(long value, int width) {
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, "%*ld", width, value);
    consoleWrite(TextView{reinterpret_cast<const std::uint8_t*>(buf), n});
}

void consoleClearWindow() {
    for (int y = console.winY1; y <= console.winY2; ++y)
        for (int x = console.winX1; x <= console.winX2; ++x) console.cells[y - 1][x - 1] = {' ', console.attribute};
    console.curX = 1;
    console.curY = 1;
}

void consoleClearToEol() {
    int y = console.winY1 + console.curY - 1;
    for (int x = console.winX1 + console.curX - 1; x <= console.winX2; ++x)
        console.cells[y - 1][x - 1] = {' ', console.attribute};
}

ConsoleCell consoleCell(int x, int y) { return console.cells[y - 1][x - 1]; }
const ConsoleCell* consoleCells() { return &console.cells[0][0]; }

void consoleReset() {
    console.winX1 = 1;
    console.winY1 = 1;
    console.winX2 = kScreenWidth;
    console.winY2 = kScreenHeight;
    console.curX = 1;
    console.curY = 1;
    console.attribute = 0x07;
    console.cursorShown = false;
    console.chosenCell = -1;
    for (auto& row : console.cells)
        for (auto& cell : row) cell = {' ', 0x07};
}

int consoleBeepCount() { return console.beeps; }

void consoleShowCursor(bool shown) { console.cursorShown = shown; }
bool consoleCursorShown() { return console.cursorShown; }

int consoleCursorIndex() {
    int x1, y1, x2, y2;
    consoleGetWindow(x1, y1, x2, y2);
    int x = x1 + consoleWhereX() - 1, y = y1 + consoleWhereY() - 1;
    if (x > kScreenWidth) x = kScreenWidth;
    if (y > kScreenHeight) y = kScreenHeight;
    return (y - 1) * kScreenWidth + (x - 1);
}

void consoleNoteChosen(int x, int y) {
    if (x < 1 || y < 1 || x > windowWidth() || y > windowHeight()) return;
    console.chosenCell = (console.winY1 + y - 2) * kScreenWidth + console.winX1 + x - 2;
    console.chosenAttribute = consoleCells()[console.chosenCell].attribute;
}

int consoleFocusCell() {
    if (console.cursorShown) return consoleCursorIndex();
    if (console.chosenCell >= 0 && consoleCells()[console.chosenCell].attribute == console.chosenAttribute)
        return console.chosenCell;
    return -1;
}
