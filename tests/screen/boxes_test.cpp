// The three box styles, their opening animation and rejection rules, and the window clear.
#include "screen/boxes.h"

#include "platform/console.h"
#include "screen/colours.h"
#include "test_presenter.h"
#include "test_support.h"

namespace {

struct Rect {
    int x1, y1, x2, y2;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

Rect window() {
    Rect r{};
    consoleGetWindow(r.x1, r.y1, r.x2, r.y2);
    return r;
}

class BoxesTest : public GameTest {
protected:
    // Dots in light grey on black everywhere but the last cell (writing it would scroll).
    void SetUp() override {
        GameTest::SetUp();
        for (int y = 1; y <= 25; ++y)
            for (int x = 1; x <= 80; ++x)
                if (x < 80 || y < 25) {
                    consoleGotoXY(x, y);
                    consoleWriteChar('.');
                }
        consoleGotoXY(1, 1);
        onWait([this](long ms) {
            waits.push_back(ms);
            steps.push_back(window());
        });
    }
    // Cells of the screen that still hold their dot.
    int untouched() {
        int n = 0;
        for (int y = 1; y <= 25; ++y)
            for (int x = 1; x <= 80; ++x) n += charAt(x, y) == '.' && attrAt(x, y) == 0x07;
        return n;
    }
    std::vector<long> waits;  // every delay, in order
    std::vector<Rect> steps;  // the window at each delay
};

TEST_F(BoxesTest, ASingleBoxFramesAClearedInteriorAndGivesBackTheWindow) {
    consoleSetWindow(10, 5, 30, 8);
    consoleGotoXY(4, 3);
    setColour(kRoleAlert);
    drawSingleBox(48, 7, 79, 20);
    EXPECT_EQ(window(), (Rect{10, 5, 30, 8}));
    EXPECT_EQ(consoleWhereX(), 1);
    EXPECT_EQ(consoleWhereY(), 1);
    EXPECT_EQ(consoleAttribute(), 0x4E);  // colours as they were
    struct Cell {
        int x, y, c;
    };
    const Cell frame[] = {{48, 7, 218}, {49, 7, 196}, {78, 7, 196}, {79, 7, 191}, {48, 8, 179}, {79, 19, 179},
                          {48, 20, 192}, {60, 20, 196}, {79, 20, 217}, {49, 8, ' '}, {78, 19, ' '}};
    for (const Cell& c : frame) {
        EXPECT_EQ(charAt(c.x, c.y), c.c) << c.x << "," << c.y;
        EXPECT_EQ(attrAt(c.x, c.y), 0x4E) << c.x << "," << c.y;
    }
    EXPECT_EQ(untouched(), 80 * 25 - 1 - 32 * 14);  // nothing outside the box
}

TEST_F(BoxesTest, ADoubleBoxUsesTheDoubleFrame) {
    drawDoubleBox(2, 2, 79, 4);
    std::string top = ".╔";
    for (int i = 0; i < 76; ++i) top += "═";
    EXPECT_EQ(screenText(2, 1, 80), top + "╗.");
    EXPECT_EQ(screenText(3, 1, 3), ".║ ");
    EXPECT_EQ(screenText(3, 78, 80), " ║.");
    EXPECT_EQ(screenText(4, 1, 3), ".╚═");
    EXPECT_EQ(screenText(4, 78, 80), "═╝.");
}

TEST_F(BoxesTest, TheInteriorGrowsFromTheCentreInFortyClearedSteps) {
    drawSingleBox(48, 7, 79, 20);
    ASSERT_EQ(waits, std::vector<long>(40, 0));
    EXPECT_EQ(steps.front(), (Rect{63, 13, 64, 14}));
    EXPECT_EQ(steps.back(), (Rect{49, 8, 78, 19}));
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LE(steps[i].x1, steps[i - 1].x1);
        EXPECT_GE(steps[i].x2, steps[i - 1].x2);
    }
    // Centre 30, a half column a step: step 3 reaches 28.5 and 31.5, rounded away from zero.
    steps.clear();
    drawPlainBox(10, 2, 50, 6);
    EXPECT_EQ(steps[2].x1, 29);
    EXPECT_EQ(steps[2].x2, 32);
}

TEST_F(BoxesTest, BoxesOffTheScreenOrEndingInTheLastCellAreNotDrawn) {
    consoleSetWindow(10, 5, 30, 8);
    consoleGotoXY(3, 2);
    const Rect offScreen[] = {{0, 1, 10, 10}, {1, 0, 10, 10}, {70, 1, 81, 5}, {1, 20, 10, 26}};
    for (const Rect& r : offScreen) {
        drawPlainBox(r.x1, r.y1, r.x2, r.y2);
        drawSingleBox(r.x1, r.y1, r.x2, r.y2);
        drawDoubleBox(r.x1, r.y1, r.x2, r.y2);
    }
    drawSingleBox(1, 1, 80, 25);
    drawDoubleBox(1, 1, 80, 25);
    drawDoubleBox(40, 20, 80, 25);
    EXPECT_EQ(untouched(), 80 * 25 - 1);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(window(), (Rect{10, 5, 30, 8}));
    EXPECT_EQ(consoleWhereX(), 3);
    EXPECT_EQ(consoleWhereY(), 2);
}

TEST_F(BoxesTest, APlainBoxOverTheWholeScreenClearsEveryCell) {
    setColour(kRoleMatch);
    drawPlainBox(1, 1, 80, 25);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_TRUE(charAt(x, y) == ' ' && attrAt(x, y) == 0x12) << x << "," << y;
    EXPECT_EQ(window(), (Rect{1, 1, 80, 25}));
    EXPECT_EQ(waits.size(), 40u);
    EXPECT_EQ(steps.back(), (Rect{2, 2, 78, 24}));  // the animation stops short of column 80
}

// A plain box ending in the last cell clears the whole screen whatever window was active, and
// the window it gives back reaches column 80.
TEST_F(BoxesTest, TheFullScreenCaseGivesBackTheWindowWidenedToColumn80) {
    consoleSetWindow(10, 5, 30, 8);
    setColour(kRoleAlert);
    drawPlainBox(40, 20, 80, 25);
    EXPECT_EQ(untouched(), 0);
    EXPECT_EQ(attrAt(1, 1), 0x4E);
    EXPECT_EQ(attrAt(80, 25), 0x4E);
    EXPECT_EQ(window(), (Rect{10, 5, 80, 8}));
    EXPECT_EQ(consoleWhereX(), 1);
    EXPECT_EQ(consoleWhereY(), 1);
    EXPECT_EQ(steps.back(), (Rect{41, 21, 78, 24}));  // drawn as if it ended in column 79
}

TEST_F(BoxesTest, ClearWindowClearsJustTheCurrentWindow) {
    consoleSetWindow(10, 5, 30, 8);
    consoleGotoXY(5, 2);
    setColour(kRoleAlert);
    clearWindow();
    EXPECT_EQ(window(), (Rect{10, 5, 30, 8}));
    EXPECT_EQ(consoleWhereX(), 1);
    EXPECT_EQ(consoleWhereY(), 1);
    for (int y = 5; y <= 8; ++y)
        for (int x = 10; x <= 30; ++x) ASSERT_TRUE(charAt(x, y) == ' ' && attrAt(x, y) == 0x4E) << x << "," << y;
    EXPECT_EQ(untouched(), 80 * 25 - 1 - 21 * 4);
    // The full-screen window is the whole-screen case.
    consoleSetWindow(1, 1, 80, 25);
    clearWindow();
    EXPECT_EQ(untouched(), 0);
    EXPECT_EQ(attrAt(80, 25), 0x4E);
    EXPECT_EQ(window(), (Rect{1, 1, 80, 25}));
}

TEST_F(BoxesTest, ABoxTooThinForAnInteriorClearsNothingBesidesItsFrame) {
    consoleSetWindow(1, 1, 80, 25);
    drawSingleBox(10, 3, 11, 4);  // corners only
    EXPECT_EQ(screenText(3, 9, 12), ".┌┐.");
    EXPECT_EQ(screenText(4, 9, 12), ".└┘.");
    EXPECT_EQ(untouched(), 80 * 25 - 1 - 4);
}

// A headless run looks at the screen only in its dumps, never during the 0 ms steps of an
// opening: the box is the same, without the steps.
TEST_F(BoxesTest, WhereNoStepIsSeenBoxesSkipTheSteps) {
    setColour(kRoleAlert);
    drawSingleBox(48, 7, 79, 20);
    drawPlainBox(40, 20, 80, 25);
    drawDoubleBox(3, 3, 4, 9);  // too thin for an interior
    std::vector<std::pair<int, int>> watched;
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) watched.emplace_back(charAt(x, y), attrAt(x, y));
    const Rect watchedWindow = window();
    EXPECT_FALSE(waits.empty());

    SetUp();
    waits.clear();
    Presenter dumpsOnly = kTestPresenter;
    dumpsOnly.showsEveryStep = false;
    startTestPresenter(dumpsOnly);
    setColour(kRoleAlert);
    drawSingleBox(48, 7, 79, 20);
    drawPlainBox(40, 20, 80, 25);
    drawDoubleBox(3, 3, 4, 9);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(window(), watchedWindow);
    EXPECT_EQ(consoleWhereX(), 1);
    EXPECT_EQ(consoleWhereY(), 1);
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            ASSERT_EQ(std::make_pair(charAt(x, y), attrAt(x, y)), watched[(y - 1) * 80 + x - 1]) << x << "," << y;
}

}  // namespace
