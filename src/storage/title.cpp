// The title screen: the Bolaro logo traced outline by outline on blue, flashed in random
// colours, then framed by red bands with the start-up dialogue's black line below.
#include "storage/title.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/sleep.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

constexpr int kLogoRows = 12;
constexpr int kLogoColumns = 80;
constexpr int kLogoTopRow = 3;  // screen row of logo row 1

// Outlined capitals, every stroke an outline of its own letter: a vertical stroke is two lines
// with a blank between, a horizontal one two lines on neighbouring rows. Each hole reaches up
// to the second row, so every outline has its top-left corner on row 1 or 2 (the lower hole
// of the B climbs to the top through the stem, which shows as a double stroke).
constexpr TextView kLogo[kLogoRows] = {
    "  ┌──────────┐   ┌────────┐  ┌─┐          ┌──────┐   ┌─────────┐   ┌────────┐   "_pt,
    "  │ ┌┐ ┌────┐└┐ ┌┘┌──────┐└┐ │ │         ┌┘┌────┐└┐  │ ┌──────┐└┐ ┌┘┌──────┐└┐  "_pt,
    "  │ ││ │    │ │ │ │      │ │ │ │        ┌┘┌┘    └┐└┐ │ │      │ │ │ │      │ │  "_pt,
    "  │ ││ │    │ │ │ │      │ │ │ │        │ │      │ │ │ │      │ │ │ │      │ │  "_pt,
    "  │ ││ └────┘┌┘ │ │      │ │ │ │        │ └──────┘ │ │ └──────┘┌┘ │ │      │ │  "_pt,
    "  │ │└──────┐└┐ │ │      │ │ │ │        │ ┌──────┐ │ │ ┌──┐ ┌──┘  │ │      │ │  "_pt,
    "  │ │       │ │ │ │      │ │ │ │        │ │      │ │ │ │  └┐└┐    │ │      │ │  "_pt,
    "  │ │       │ │ │ │      │ │ │ │        │ │      │ │ │ │   └┐└┐   │ │      │ │  "_pt,
    "  │ │       │ │ │ │      │ │ │ │        │ │      │ │ │ │    └┐└┐  │ │      │ │  "_pt,
    "  │ │       │ │ │ │      │ │ │ │        │ │      │ │ │ │     │ │  │ │      │ │  "_pt,
    "  │ └───────┘┌┘ └┐└──────┘┌┘ │ └──────┐ │ │      │ │ │ │     │ │  └┐└──────┘┌┘  "_pt,
    "  └──────────┘   └────────┘  └────────┘ └─┘      └─┘ └─┘     └─┘   └────────┘   "_pt,
};

// The top-left corner of every outline, left to right: B (outline, lower hole climbing through
// the stem, upper hole), O (outline, hole), L, A (outline, hole), R (outline, hole), O (outline, hole).
constexpr OutlineStart kOutlineStarts[] = {
    {3, 1},  {5, 2},  {8, 2},  {18, 1}, {19, 2}, {30, 1},
    {43, 1}, {44, 2}, {54, 1}, {56, 2}, {68, 1}, {69, 2},
};

constexpr std::uint8_t kTopLeft = 218;
constexpr std::uint8_t kHorizontal = 196;
constexpr std::uint8_t kTopRight = 191;
constexpr std::uint8_t kVertical = 179;
constexpr std::uint8_t kBottomLeft = 192;
constexpr std::uint8_t kBottomRight = 217;

constexpr bool isLogoCharacter(std::uint8_t c) {
    return c == ' ' || c == kTopLeft || c == kHorizontal || c == kTopRight || c == kVertical ||
           c == kBottomLeft || c == kBottomRight;
}

// The art is checked while compiling: full rows, the seven characters, a corner at each start.
consteval bool logoIsWellFormed() {
    for (const TextView& row : kLogo) {
        if (row.length != kLogoColumns) return false;
        for (int i = 0; i < row.length; ++i)
            if (!isLogoCharacter(row.bytes[i])) return false;
    }
    for (const OutlineStart& s : kOutlineStarts) {
        if (s.row < 1 || s.row > 2 || s.column < 1 || s.column > kLogoColumns) return false;
        if (kLogo[s.row - 1].bytes[s.column - 1] != kTopLeft) return false;
    }
    return true;
}
static_assert(logoIsWellFormed(), "the title logo must be 12 rows of 80 box characters");

std::uint8_t logoAt(int column, int row) {
    if (column < 1 || column > kLogoColumns || row < 1 || row > kLogoRows) return ' ';
    return kLogo[row - 1].bytes[column - 1];
}

void parkCursor() { gotoXY(1, 25); }

// Runs clockwise round one outline from its top-left corner, slowing down as it grows.
void traceOutline(const OutlineStart& start) {
    int x = start.column, y = start.row;
    int dx = 1, dy = 0;
    long step = 0;
    do {
        gotoXY(x, y + kLogoTopRow - 1);
        writeChar(logoAt(x, y));
        parkCursor();
        x += dx;
        y += dy;
        ++step;
        delayMs(step / 3);
        std::uint8_t c = logoAt(x, y);
        if (c == kTopRight || c == kBottomLeft) {
            int t = dx;
            dx = dy;
            dy = t;
        } else if (c == kBottomRight || c == kTopLeft) {
            int t = dx;
            dx = -dy;
            dy = -t;
        } else if (c == ' ') {  // the art is checked by the tests; a break in it must not hang the game
            fatalError("title logo: outline from column " + std::to_string(start.column) + " breaks at " +
                       std::to_string(x) + "," + std::to_string(y));
        }
    } while (x != start.column || y != start.row);
}

void writeWholeLogo() {
    for (int row = 1; row <= kLogoRows; ++row) {
        gotoXY(1, row + kLogoTopRow - 1);
        writeText(kLogo[row - 1]);
    }
}

// Two passes of sixteen colours, set directly so that monochrome flashes too; white last.
void flashLogo() {
    for (int pass = 1; pass <= 2; ++pass) {
        for (int step = 1; step <= 16; ++step) {
            consoleSetTextColour(step == 16 ? 15 : decorationRandomInt(16));
            delayMs(100);
            writeWholeLogo();
        }
    }
}

// Rows 1 and 2 fill from both ends toward the middle.
void drawTopBand() {
    for (int c = 1; c <= 40; ++c) {
        for (int row = 1; row <= 2; ++row) {
            gotoXY(c, row);
            writeChar(' ');
            gotoXY(81 - c, row);
            writeChar(' ');
            parkCursor();
            delayMs(5);
        }
    }
}

// Rows 15..25 close toward row 20.
void drawLowerBand() {
    for (int i = 1; i <= 6; ++i) {
        gotoXY(1, 14 + i);
        clearToEndOfLine();
        gotoXY(1, 26 - i);
        clearToEndOfLine();
        delayMs(25);
    }
}

void writeBlanks(int n) {
    for (int i = 0; i < n; ++i) writeChar(' ');
}

// The area where the start-up dialogue will write, with its "E" and the black line.
void drawTextArea() {
    gotoXY(1, 17);
    writeBlanks(44);
    endLine();
    gotoXY(1, 20);
    writeBlanks(44);
    gotoXY(42, 20);
    writeText("E"_cp);
    gotoXY(45, 20);
    writeBlanks(2);
    setColour(kRolePrompt);
    gotoXY(1, 23);
    centreText(2, 79, "                                "_cp);
}

}  // namespace

void showTitle() {
    setFullWindow();
    setColour(kRoleHighlight);
    clearWindow();
    for (const OutlineStart& start : kOutlineStarts) traceOutline(start);
    flashLogo();
    setColour(kRoleAlert);
    drawTopBand();
    drawLowerBand();
    drawTextArea();
    setColour(kRolePanel);
    gotoXY(1, 1);
}

const std::vector<std::string>& titleLogo() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> out;
        for (const TextView& row : kLogo) out.emplace_back(reinterpret_cast<const char*>(row.bytes), row.length);
        return out;
    }();
    return rows;
}

const std::vector<OutlineStart>& titleOutlineStarts() {
    static const std::vector<OutlineStart> starts(std::begin(kOutlineStarts), std::end(kOutlineStarts));
    return starts;
}
