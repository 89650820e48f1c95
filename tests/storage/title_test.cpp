// The title logo's art and outlines, and the picture the title animation leaves.
#include "storage/title.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "screen/colours.h"
#include "test_support.h"

namespace {

class TitleTest : public GameTest {};

constexpr int kTopLeft = 218, kHorizontal = 196, kTopRight = 191, kVertical = 179, kBottomLeft = 192,
              kBottomRight = 217;

int logoAt(int column, int row) {
    const auto& logo = titleLogo();
    if (row < 1 || row > 12 || column < 1 || column > 80) return ' ';
    return static_cast<std::uint8_t>(logo[row - 1][column - 1]);
}

// The cells of one outline in tracing order, walked with the title's rule; empty when the walk
// steps off the box characters or does not come back within the whole logo's size.
std::vector<std::pair<int, int>> walkOutline(const OutlineStart& start) {
    std::vector<std::pair<int, int>> cells;
    int x = start.column, y = start.row, dx = 1, dy = 0;
    do {
        cells.emplace_back(x, y);
        x += dx;
        y += dy;
        int c = logoAt(x, y);
        if (c == kTopRight || c == kBottomLeft) std::swap(dx, dy);
        else if (c == kBottomRight || c == kTopLeft) {
            int t = dx;
            dx = -dy;
            dy = -t;
        } else if (c != kHorizontal && c != kVertical) return {};
        if (cells.size() > 12 * 80) return {};
    } while (x != start.column || y != start.row);
    return cells;
}

TEST_F(TitleTest, TheLogoIsTwelveRowsOfEightyBoxCharacters) {
    const std::set<int> allowed{' ', kTopLeft, kHorizontal, kTopRight, kVertical, kBottomLeft, kBottomRight};
    ASSERT_EQ(titleLogo().size(), 12u);
    for (const std::string& row : titleLogo()) {
        ASSERT_EQ(row.size(), 80u);
        for (char c : row) EXPECT_TRUE(allowed.count(static_cast<std::uint8_t>(c))) << int(static_cast<std::uint8_t>(c));
    }
}

TEST_F(TitleTest, EveryOutlineIsClosedAndStartsAtItsTopLeftCorner) {
    std::set<std::pair<int, int>> traced;
    int previousColumn = 0;
    for (const OutlineStart& s : titleOutlineStarts()) {
        EXPECT_TRUE(s.row == 1 || s.row == 2) << s.column;
        EXPECT_GT(s.column, previousColumn) << "left to right";
        previousColumn = s.column;
        auto cells = walkOutline(s);
        ASSERT_FALSE(cells.empty()) << "outline from column " << s.column << " is not closed";
        // The start is the outline's first cell in reading order, and no cell is shared.
        auto first = *std::min_element(cells.begin(), cells.end(),
                                       [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
        EXPECT_EQ(first, std::make_pair(s.column, s.row));
        for (const auto& cell : cells) EXPECT_TRUE(traced.insert(cell).second) << cell.first << "," << cell.second;
    }
    // Every drawn cell lies on one of the listed outlines, so every outline has its start.
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 80; ++column)
            if (logoAt(column, row) != ' ') {
                EXPECT_TRUE(traced.count({column, row})) << column << "," << row;
            }
}

TEST_F(TitleTest, TheOutlinesSpellBolaro) {
    struct Letter {
        char name;
        int firstColumn, lastColumn;  // the outer outline's extent
        int holes;
    };
    const Letter kLetters[] = {{'B', 3, 15, 2}, {'O', 17, 28, 1}, {'L', 30, 39, 0},
                               {'A', 41, 52, 1}, {'R', 54, 65, 1}, {'O', 67, 78, 1}};
    std::vector<std::vector<std::pair<int, int>>> outlines;
    for (const OutlineStart& s : titleOutlineStarts()) outlines.push_back(walkOutline(s));
    for (const Letter& letter : kLetters) {
        int outer = 0, holes = 0;
        for (const auto& cells : outlines) {
            int left = 80, right = 1, top = 12, bottom = 1;
            for (auto [x, y] : cells) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            if (left == letter.firstColumn && right == letter.lastColumn && top == 1 && bottom == 12) ++outer;
            else if (left > letter.firstColumn && right < letter.lastColumn) ++holes;
        }
        EXPECT_EQ(outer, 1) << letter.name << " at " << letter.firstColumn;
        EXPECT_EQ(holes, letter.holes) << letter.name << " at " << letter.firstColumn;
    }
    // Blank columns between the letters.
    for (int column : {1, 2, 16, 29, 40, 53, 66, 79, 80})
        for (int row = 1; row <= 12; ++row) EXPECT_EQ(logoAt(column, row), ' ') << column << "," << row;
}

// The waits the animation makes, in order.
// The flash as the decorations' generator gives it from its start-up state, where every test
// begins: fifteen drawn colours and white, twice. The generator is left in that state.
std::vector<int> decorationFlash() {
    decorationResetToStartState();
    std::vector<int> colours;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int step = 1; step <= 15; ++step) colours.push_back(decorationRandomInt(16));
        colours.push_back(15);
    }
    decorationResetToStartState();
    return colours;
}

std::vector<long> expectedWaits() {
    std::vector<long> waits(40, 0);  // the blue screen's opening
    for (const OutlineStart& s : titleOutlineStarts())
        for (long step = 1; step <= static_cast<long>(walkOutline(s).size()); ++step) waits.push_back(step / 3);
    waits.insert(waits.end(), 32, 100);
    waits.insert(waits.end(), 80, 5);
    waits.insert(waits.end(), 6, 25);
    return waits;
}

TEST_F(TitleTest, TracingFlashingAndBandsTakeTheirWaitsInOrder) {
    std::vector<long> waits;
    std::vector<int> flashColours;
    bool tracedInYellow = false;
    onWait([&](long ms) {
        if (ms == 100 && flashColours.empty()) {  // the tracing is over: the logo in yellow on blue
            tracedInYellow = true;
            for (int row = 1; row <= 12; ++row) {
                tracedInYellow = tracedInYellow && screenText(row + 2) == fromCp437(titleLogo()[row - 1]);
                for (int x = 1; x <= 80; ++x)
                    if (logoAt(x, row) != ' ') tracedInYellow = tracedInYellow && attrAt(x, row + 2) == 0x1E;
            }
        }
        if (ms == 100) flashColours.push_back(consoleTextColour());
        waits.push_back(ms);
    });
    randomStartLog();
    showTitle();
    EXPECT_EQ(waits, expectedWaits());
    EXPECT_TRUE(tracedInYellow);
    EXPECT_EQ(flashColours, decorationFlash());
    EXPECT_TRUE(randomLog().empty()) << "the title drew from the rules' generator";
}

// What the screen shows at each pause: the outlines grow one cell per pause in tracing order,
// the top band two cells per pause from both ends (row 1, then row 2, for each column), the
// lower band two rows per pause closing toward row 20; the cursor waits at (1,25) meanwhile.
TEST_F(TitleTest, TheAnimationDrawsCellByCellInItsOrder) {
    std::vector<std::pair<int, int>> traceOrder;
    for (const OutlineStart& s : titleOutlineStarts())
        for (auto cell : walkOutline(s)) traceOrder.push_back(cell);
    int opening = 0, traced = 0, bandSteps = 0, lowerSteps = 0;
    onWait([&](long ms) {
        if (opening < 40) {  // the blue screen's opening animation
            ++opening;
            return;
        }
        const bool cursorParked = consoleWhereX() == 1 && consoleWhereY() == 25;
        if (traced < static_cast<int>(traceOrder.size())) {
            ++traced;
            auto [x, y] = traceOrder[traced - 1];
            ASSERT_EQ(charAt(x, y + 2), logoAt(x, y)) << "trace step " << traced;
            ASSERT_EQ(attrAt(x, y + 2), 0x1E) << "trace step " << traced;
            int drawn = 0;
            for (int row = 3; row <= 14; ++row)
                for (int column = 1; column <= 80; ++column) drawn += charAt(column, row) != ' ';
            ASSERT_EQ(drawn, traced) << "trace step " << traced;
            ASSERT_TRUE(cursorParked) << "trace step " << traced;
        } else if (ms == 5) {
            ++bandSteps;
            int c = (bandSteps + 1) / 2, row = bandSteps % 2 == 1 ? 1 : 2;
            ASSERT_EQ(attrAt(c, row), 0x4E) << "band step " << bandSteps;
            ASSERT_EQ(attrAt(81 - c, row), 0x4E) << "band step " << bandSteps;
            int red = 0;
            for (int y = 1; y <= 2; ++y)
                for (int x = 1; x <= 80; ++x) red += attrAt(x, y) == 0x4E;
            ASSERT_EQ(red, 2 * bandSteps) << "band step " << bandSteps;
            ASSERT_TRUE(cursorParked) << "band step " << bandSteps;
        } else if (ms == 25) {
            ++lowerSteps;
            for (int y = 15; y <= 25; ++y) {
                bool red = y <= 14 + lowerSteps || y >= 26 - lowerSteps;
                for (int x = 1; x <= 80; ++x)
                    ASSERT_EQ(attrAt(x, y), red ? 0x4E : 0x1E) << "lower step " << lowerSteps << " at " << x << "," << y;
            }
        }
    });
    showTitle();
    EXPECT_EQ(traced, static_cast<int>(traceOrder.size()));
    EXPECT_EQ(bandSteps, 80);
    EXPECT_EQ(lowerSteps, 6);
}

// The attribute every cell of the final picture has in the colour scheme.
int finalAttribute(int x, int y) {
    if (y <= 2) return 0x4E;                         // yellow on red
    if (y <= 14) return 0x1F;                        // the white logo on blue
    if (y == 23 && x >= 2 && x <= 78) return 0x0E;   // the black line
    return 0x4E;
}

TEST_F(TitleTest, TheFinalPicture) {
    typeText("ab");
    showTitle();
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_EQ(attrAt(x, y), finalAttribute(x, y)) << x << "," << y;
    for (int row = 1; row <= 12; ++row) EXPECT_EQ(screenText(row + 2), fromCp437(titleLogo()[row - 1]));
    std::string picture;
    for (int y : {1, 2, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) picture += screenText(y);
    EXPECT_EQ(std::count(picture.begin(), picture.end(), ' '), 13 * 80 - 1);
    EXPECT_EQ(charAt(42, 20), 'E');
    EXPECT_EQ(consoleWhereX(), 1);
    EXPECT_EQ(consoleWhereY(), 1);
    EXPECT_EQ(consoleAttribute(), 0x21);  // role 0 left set: blue on green (10 shows as 2)
    EXPECT_EQ(keyboardQueued(), 2);       // the keys wait for the start-up dialogue
}

TEST_F(TitleTest, InMonochromeOnlyTheLogoFlashesInColour) {
    setMonochrome(true);
    std::vector<int> flashColours;
    onWait([&](long ms) {
        if (ms == 100) flashColours.push_back(consoleTextColour());
    });
    showTitle();
    EXPECT_EQ(flashColours, decorationFlash());
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_EQ(attrAt(x, y), 0x0F) << x << "," << y;
    EXPECT_EQ(charAt(42, 20), 'E');
}

}  // namespace
