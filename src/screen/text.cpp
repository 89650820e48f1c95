// Positions, texts, numbers, padding and centring on the console.
#include "screen/text.h"

#include "platform/console.h"
#include "platform/speaker.h"

void setWindow(int x1, int y1, int x2, int y2) { consoleSetWindow(x1, y1, x2, y2); }
void setFullWindow() { consoleSetWindow(1, 1, kScreenWidth, kScreenHeight); }
void gotoXY(int x, int y) { consoleGotoXY(x, y); }
int whereX() { return consoleWhereX(); }
int whereY() { return consoleWhereY(); }
void writeText(TextView text) { consoleWrite(text); }
void writeText(const std::string& cp437) { consoleWrite(viewOf(cp437)); }
void writeChar(std::uint8_t c) { consoleWriteChar(c); }
void writeNumber(long value, int width) { consoleWriteNumber(value, width); }

void writeAt(int x, int y, TextView text) {
    consoleGotoXY(x, y);
    consoleWrite(text);
}

void clearToEndOfLine() { consoleClearToEol(); }

void padToColumn(int column) {
    while (consoleWhereX() < column) {
        int before = consoleWhereX();
        consoleWriteChar(' ');
        if (consoleWhereX() <= before) break;  // wrapped at the window's edge: the row is full
    }
}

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

TextView viewOf(const std::string& cp437) {
    return TextView{reinterpret_cast<const std::uint8_t*>(cp437.data()), static_cast<int>(cp437.size())};
}
