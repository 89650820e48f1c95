// Positions, texts, numbers, padding and centring on the console.
#include "screen/text.h"

#include "platform/console.h"
#include "platform/language.h"
#include "platform/speaker.h"

// Forwards the screens' positions, texts and numbers to the console, and builds padding, centring
// and ordinals on those calls. The cursor and window belong to the console, so each write starts
// where the last one ended. Strings hold CP437 bytes, one byte to a character, which lets lengths
// serve as column counts.
void setWindow(int x1, int y1, int x2, int y2) { consoleSetWindow(x1, y1, x2, y2); }
void setFullWindow() { consoleSetWindow(1, 1, kScreenWidth, kScreenHeight); }
void gotoXY(int x, int y) { consoleGotoXY(x, y); }
int whereX() { return consoleWhereX(); }
int whereY() { return consoleWhereY(); }
void writeText(TextView text) { consoleWrite(text); }
void writeText(const std::string& cp437) { writeText(viewOf(cp437)); }
void endLine() { writeText("\r\n"_cp); }
void writeChar(std::uint8_t c) { consoleWriteChar(c); }
void writeNumber(long value, int width) { consoleWriteNumber(value, width); }

void writeAt(int x, int y, TextView text) {
    consoleGotoXY(x, y);
    consoleWrite(text);
}

void writeNumberAt(int x, int y, long value, int width) {
    consoleGotoXY(x, y);
    consoleWriteNumber(value, width);
}

void clearToEndOfLine() { consoleClearToEol(); }

// Writes nothing when the cursor is already at or past column; from column 5, padToColumn(8)
// writes three blanks and stops on 8.
void padToColumn(int column) {
    while (consoleWhereX() < column) {
        int before = consoleWhereX();
        consoleWriteChar(' ');
        if (consoleWhereX() <= before) break;  // wrapped at the window's edge: the row is full
    }
}

// Uses the cursor's row, so the caller must set it first. Between 3 and 78, a 33-character title
// starts at (3 + 78 - 33) / 2 = 24; an odd difference rounds down. A text that is too long returns
// before the row is blanked.
void centreText(int left, int right, TextView text) {
    if (text.length > right - left + 1) return;
    int row = consoleWhereY();
    consoleGotoXY(left, row);
    padToColumn(right);
    consoleGotoXY((left + right - text.length) / 2, row);
    consoleWrite(text);
}

void beep() {
    consoleWriteChar(7);
    speakerOff();
}

std::string ordinalText(long n, TextView text) {
    std::string out(reinterpret_cast<const char*>(text.bytes), static_cast<std::size_t>(text.length));
    constexpr unsigned char kFeminineMark = 0xA6, kMasculineMark = 0xA7;  // "ª" and "º" in CP437
    const char* ending = ordinalEnding(n);
    // The empty test must come first, since out[0] is read next. Without a leading mark, or with a
    // null ending, the text comes back unchanged.
    const bool marked = !out.empty() && (static_cast<unsigned char>(out[0]) == kFeminineMark ||
                                         static_cast<unsigned char>(out[0]) == kMasculineMark);
    if (ending != nullptr && marked) out.replace(0, 1, ending);
    return out;
}

// The width pads only the number; the ending follows directly after its last digit.
void writeOrdinal(long n, TextView text, int width) {
    writeNumber(n, width);
    writeText(ordinalText(n, text));
}

TextView viewOf(const std::string& cp437) {
    return TextView{reinterpret_cast<const std::uint8_t*>(cp437.data()), static_cast<int>(cp437.size())};
}

std::string textOf(TextView text) {
    return std::string(reinterpret_cast<const char*>(text.bytes), static_cast<std::size_t>(text.length));
}

void writeLine(TextView text) {
    writeText(text);
    endLine();
}
