// The reader's rule: changed rows as text, the focus row last.
#include "platform/changed_lines.h"

#include <algorithm>

#include "platform/codepage.h"

namespace {

// U+2500..U+259F: the frames, the shadows and the time bar's blocks carry no words.
bool isDrawing(char32_t glyph) { return glyph >= 0x2500 && glyph <= 0x259F; }

constexpr int kCells = kScreenWidth * kScreenHeight;

}  // namespace

std::string readerRowText(const ConsoleCell* row) {
    std::string text;
    bool blankPending = false;
    for (int x = 0; x < kScreenWidth; ++x) {
        char32_t glyph = displayGlyph(row[x].character);
        if (glyph == U' ' || glyph == 0 || glyph == 0xA0 || isDrawing(glyph)) {
            blankPending = !text.empty();
            continue;
        }
        if (blankPending) text.push_back(' ');
        blankPending = false;
        appendUtf8(glyph, text);
    }
    return text;
}

std::vector<std::string> changedLines(const ConsoleCell* before, int beforeFocus, const ConsoleCell* now, int nowFocus) {
    std::vector<std::string> lines;
    const int focusRow = nowFocus >= 0 && nowFocus < kCells ? nowFocus / kScreenWidth : -1;
    bool focusChanged = nowFocus != beforeFocus || before == nullptr;
    std::string focusText;
    for (int y = 0; y < kScreenHeight; ++y) {
        std::string text = readerRowText(now + y * kScreenWidth);
        bool changed = before == nullptr || text != readerRowText(before + y * kScreenWidth);
        if (y == focusRow) {
            focusChanged = focusChanged || changed;
            focusText = text;
            continue;
        }
        if (changed && !text.empty()) lines.push_back(text);
    }
    focusChanged = focusChanged || !lines.empty();  // the player is told where he is after what changed
    if (focusRow >= 0 && focusChanged) lines.push_back(focusText.empty() ? kFocusMark : std::string(kFocusMark) + " " + focusText);
    return lines;
}

std::vector<std::string> linesSinceTold(ToldScreen& told) {
    const ConsoleCell* now = consoleCells();
    const int focus = consoleFocusCell();
    std::vector<std::string> lines = changedLines(told.any ? told.cells : nullptr, told.focus, now, focus);
    std::copy(now, now + kCells, told.cells);
    told.focus = focus;
    told.any = true;
    return lines;
}
