// The in-memory console: windows, cursor, wrap, scroll, controls and attributes.
#include "platform/console.h"

#include "test_support.h"

namespace {

class ConsoleTest : public GameTest {};

TEST_F(ConsoleTest, WindowOutsideTheScreenOrEmptyIsIgnored) {
    consoleSetWindow(10, 5, 30, 8);
    consoleGotoXY(3, 2);
    const int rejected[][4] = {{0, 1, 10, 10}, {1, 0, 10, 10}, {1, 1, 81, 10}, {1, 1, 10, 26}, {20, 5, 10, 8}, {10, 9, 30, 8}};
    for (const auto& w : rejected) consoleSetWindow(w[0], w[1], w[2], w[3]);
    int x1, y1, x2, y2;
    consoleGetWindow(x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 5, 30, 8}));
    EXPECT_EQ(consoleWhereX(), 3);
    EXPECT_EQ(consoleWhereY(), 2);
}

TEST_F(ConsoleTest, GotoIsRelativeToTheWindowAndIgnoredOutsideIt) {
    consoleSetWindow(10, 5, 30, 8);
    EXPECT_EQ(consoleWhereX(), 1);
    consoleGotoXY(2, 3);
    consoleGotoXY(22, 1);  // column 22 of a 21-wide window
    consoleWriteChar('X');
    EXPECT_EQ(charAt(11, 7), 'X');
}

TEST_F(ConsoleTest, WritingWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
    consoleSetWindow(11, 3, 13, 4);  // three columns, two rows
    consoleSetTextColour(14);
    consoleSetBackColour(1);
    consoleWrite("abcdefg"_cp);
    // "abc" scrolled away, "def" on the top row, "g" below.
    EXPECT_EQ(screenText(3, 11, 13), "def");
    EXPECT_EQ(screenText(4, 11, 13), "g  ");
    EXPECT_EQ(attrAt(12, 4), 0x1E);  // the new row is blank in the current attribute
    EXPECT_EQ(screenText(3, 10, 10), " ");
    EXPECT_EQ(screenText(3, 14, 14), " ");
    EXPECT_EQ(consoleWhereX(), 2);
    EXPECT_EQ(consoleWhereY(), 2);
}

TEST_F(ConsoleTest, ControlCharacters) {
    consoleGotoXY(5, 10);
    consoleWrite("ab\bc\rd\ne"_cp);
    EXPECT_EQ(screenText(10, 1, 6), "d   ac");
    EXPECT_EQ(screenText(11, 1, 2), " e");
    int beeps = consoleBeepCount();
    consoleGotoXY(1, 12);
    consoleWrite("\a"_cp);
    EXPECT_EQ(consoleBeepCount(), beeps + 1);
    EXPECT_EQ(consoleWhereX(), 1);  // the bell writes nothing
    consoleWriteChar(8);
    EXPECT_EQ(consoleWhereX(), 1);  // backspace stops at column 1
}

TEST_F(ConsoleTest, ClearWindowAndClearToEndOfLine) {
    consoleSetTextColour(15);
    consoleSetBackColour(4);
    consoleSetWindow(5, 5, 8, 6);
    consoleWrite("xxxxxxxx"_cp);
    consoleSetBackColour(2);
    consoleGotoXY(2, 1);
    consoleClearToEol();
    EXPECT_EQ(screenText(5, 5, 8), "x   ");
    EXPECT_EQ(backAt(6, 5), 2);
    EXPECT_EQ(consoleWhereX(), 2);
    consoleClearWindow();
    EXPECT_EQ(screenText(6, 5, 8), "    ");
    EXPECT_EQ(backAt(8, 6), 2);
    EXPECT_EQ(backAt(9, 6), 0);  // outside the window untouched
    EXPECT_EQ(consoleWhereX(), 1);
    EXPECT_EQ(consoleWhereY(), 1);
}

TEST_F(ConsoleTest, AttributesFollowTheVgaLayout) {
    consoleSetTextColour(14 + 16);  // yellow, blinking
    consoleSetBackColour(9);        // shows as blue
    EXPECT_EQ(consoleAttribute(), 0x80 | 0x10 | 14);
    EXPECT_EQ(consoleTextColour(), 30);
    EXPECT_EQ(consoleBackColour(), 1);
    for (int blinking : {15 + 128, 47}) {  // any value above 15 blinks, not only 16..31
        consoleSetTextColour(blinking);
        EXPECT_EQ(consoleAttribute(), 0x80 | 0x10 | 15) << blinking;
    }
}

TEST_F(ConsoleTest, NumbersRightAlignedInTheirWidth) {
    consoleWriteNumber(42, 6);
    consoleWriteNumber(-7);
    EXPECT_EQ(screenText(1, 1, 8), "    42-7");
}

}  // namespace
