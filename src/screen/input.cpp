// The free-text line field (names, file names) and the bounded number field (money).
#include "screen/input.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/key_codes.h"
#include "screen/command_keys.h"

namespace {

constexpr int kLastFieldColumn = 77;  // the field never reaches the last three columns
constexpr int kMaxLineLength = 255;
constexpr int kNumberWidth = 8;

// Moves the cursor n columns left on its row (not past the window's first column).
void cursorBack(int n) { consoleGotoXY(std::max(1, consoleWhereX() - n), consoleWhereY()); }

// Cursor left, a blank over the last character, cursor left again.
void eraseLastShown() {
    cursorBack(1);
    consoleWriteChar(' ');
    cursorBack(1);
}

// Blanks over the n characters left of the cursor; the cursor ends at their first column.
void eraseShown(int n) {
    cursorBack(n);
    consoleWriteRepeated(' ', n);
    cursorBack(n);
}

}  // namespace

std::string readLine(int maxLength, TextView initial) {
    consoleShowCursor(true);  // the one time the player needs to see where he types
    maxLength = std::min(maxLength, kMaxLineLength);
    consoleWrite(initial);
    std::string text(reinterpret_cast<const char*>(initial.bytes), static_cast<std::size_t>(initial.length));
    bool edited = false;
    int key;
    do {
        key = readOrdinaryKey();
        if (key < 0) continue;  // an extended key, ignored whole: its scan code is no Enter or Esc
        if (key >= 32) {
            // Until the field is edited its text is about to be replaced, so room is measured
            // from where the field starts: typing over a pre-filled text of full length works.
            int column = edited ? consoleWhereX() : consoleWhereX() - static_cast<int>(text.size());
            int length = edited ? static_cast<int>(text.size()) : 0;
            if (column <= kLastFieldColumn && length < maxLength) {
                if (!edited) {
                    eraseShown(static_cast<int>(text.size()));
                    text.clear();
                    edited = true;
                }
                text.push_back(static_cast<char>(key));
                consoleWriteChar(static_cast<std::uint8_t>(key));
            }
        } else if (key == kKeyBackspace && !text.empty()) {
            edited = true;
            eraseLastShown();
            text.pop_back();
        }
        // Keys typed in a burst (a paste, a slow link) are each taken in turn: none is dropped.
    } while (key != kKeyEnter && key != kKeyEsc);
    flushKeys();  // what was typed after Enter or Esc was meant for no field
    if (key == kKeyEsc) {
        int end = consoleWhereX();
        cursorBack(static_cast<int>(text.size()));
        while (consoleWhereX() < end) consoleWriteChar(' ');
        text.clear();
    }
    consoleShowCursor(false);
    return text;
}

std::int32_t readNumber(std::int32_t minimum, std::int32_t maximum) {
    flushKeys();
    consoleShowCursor(true);
    const int fieldX = consoleWhereX();
    const int fieldY = consoleWhereY();
    for (;;) {
        consoleWriteRepeated(' ', kNumberWidth);
        consoleGotoXY(fieldX, fieldY);
        std::string digits;
        int key;
        do {
            key = readOrdinaryKey();
            if (key < 0) continue;  // an extended key: a scan code is no digit, Enter or Esc
            if (key >= '0' && key <= '9' && static_cast<int>(digits.size()) < kNumberWidth) {
                digits.push_back(static_cast<char>(key));
                consoleWriteChar(static_cast<std::uint8_t>(key));
            } else if (key == kKeyBackspace && !digits.empty()) {
                eraseLastShown();
                digits.pop_back();
            }
        } while (key != kKeyEnter && key != kKeyEsc);
        std::int32_t value = 0;
        for (char d : digits) value = value * 10 + (d - '0');  // at most 8 digits: no overflow
        if (key == kKeyEsc) {
            value = 0;
            consoleGotoXY(fieldX, fieldY);
            consoleWriteChar('0');
        }
        if (value >= minimum && value <= maximum) {
            consoleShowCursor(false);
            return value;
        }
        consoleGotoXY(fieldX, fieldY);
    }
}
