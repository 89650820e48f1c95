// The screen as HTML spans, one run of equal looks at a time.
#include "platform/web_screen.h"

#include "platform/codepage.h"

namespace {

// The classes of one cell's look.
std::string classesOf(std::uint8_t attribute, bool cursor) {
    std::string classes = "f" + std::to_string(attribute & 15) + " b" + std::to_string((attribute >> 4) & 7);
    if (attribute & 0x80) classes += " k";
    if (cursor) classes += " c";
    return classes;
}

void appendGlyph(std::uint8_t byte, std::string& html) {
    char32_t glyph = displayGlyph(byte);
    switch (glyph) {
        case U'&': html += "&amp;"; return;
        case U'<': html += "&lt;"; return;
        case U'>': html += "&gt;"; return;
        default: appendUtf8(glyph, html);
    }
}

}  // namespace

std::string webRowHtml(const ConsoleCell* cells, int row, int cursorCell) {
    std::string html;
    html.reserve(1024);
    int column = 0;
    while (column < kScreenWidth) {
        int first = row * kScreenWidth + column;
        bool cursor = first == cursorCell;
        std::uint8_t attribute = cells[first].attribute;
        html += "<span class=\"" + classesOf(attribute, cursor) + "\">";
        // The cursor's cell is a run of its own; any other run goes on while the look holds.
        do {
            appendGlyph(cells[row * kScreenWidth + column].character, html);
            ++column;
        } while (!cursor && column < kScreenWidth && cells[row * kScreenWidth + column].attribute == attribute &&
                 row * kScreenWidth + column != cursorCell);
        html += "</span>";
    }
    return html;
}

std::string webScreenHtml(const ConsoleCell* cells, int cursorCell) {
    std::string html;
    html.reserve(16384);
    for (int row = 0; row < kScreenHeight; ++row) {
        if (row > 0) html += '\n';
        html += webRowHtml(cells, row, cursorCell);
    }
    return html;
}

int webCursorCell() { return consoleCursorShown() ? consoleCursorIndex() : -1; }
