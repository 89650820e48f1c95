// The console as the page's HTML: text that reads as the dumps do, spans of the PC attributes,
// the cursor's cell, and the characters HTML would take for markup.
#include "platform/web_screen.h"

#include <string>

#include "platform/codepage.h"
#include "test_support.h"

namespace {

// The text the page's element holds: the HTML without its tags, entities read back.
std::string textOf(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') inTag = true;
        else if (html[i] == '>') inTag = false;
        else if (!inTag && html.compare(i, 4, "&lt;") == 0) { text += '<'; i += 3; }
        else if (!inTag && html.compare(i, 4, "&gt;") == 0) { text += '>'; i += 3; }
        else if (!inTag && html.compare(i, 5, "&amp;") == 0) { text += '&'; i += 4; }
        else if (!inTag) text += html[i];
    }
    return text;
}

TEST(WebScreen, TheTextIsTheDumpsRowsJoinedByNewlines) {
    resetEverything();
    consoleGotoXY(1, 1);
    consoleWrite("NÄO <a&b> ╔═╗"_cp);
    std::string html = webScreenHtml(consoleCells(), -1);
    std::string expected;
    for (int y = 1; y <= kScreenHeight; ++y) expected += (y > 1 ? "\n" : "") + screenText(y);
    EXPECT_EQ(textOf(html), expected);
    const std::string written = "NÄO <a&b> ╔═╗";
    EXPECT_EQ(textOf(html).substr(0, written.size()), written);
    setDisplayCp860(true);
    EXPECT_EQ(textOf(webScreenHtml(consoleCells(), -1)).substr(0, 4), "NÃO");
}

TEST(WebScreen, EachRunOfOneAttributeIsASpanOfItsColours) {
    resetEverything();
    consoleSetTextColour(14);
    consoleSetBackColour(1);
    consoleGotoXY(1, 1);
    consoleWrite("AB"_cp);
    consoleSetTextColour(4 + 16);  // blinking red
    consoleSetBackColour(7);
    consoleWrite("C"_cp);
    std::string html = webScreenHtml(consoleCells(), -1);
    const std::string start = "<span class=\"f14 b1\">AB</span><span class=\"f4 b7 k\">C</span>";
    EXPECT_EQ(html.substr(0, start.size()), start);
    EXPECT_EQ(html.find("<span class=\"f7 b0\">" + std::string(77, ' ') + "</span>\n"), start.size());
}

TEST(WebScreen, TheCursorsCellIsASpanOfItsOwn) {
    resetEverything();
    consoleGotoXY(1, 2);
    consoleWrite("xyz"_cp);
    consoleGotoXY(2, 2);
    EXPECT_EQ(webCursorCell(), -1);  // hidden unless a field reads
    consoleShowCursor(true);
    ASSERT_EQ(webCursorCell(), 81);
    std::string html = webScreenHtml(consoleCells(), webCursorCell());
    std::size_t row2 = html.find('\n') + 1;
    EXPECT_EQ(html.substr(row2, 80),
              "<span class=\"f7 b0\">x</span><span class=\"f7 b0 c\">y</span><span class=\"f7 b0\">z ");
}

}  // namespace
