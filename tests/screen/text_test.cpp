// Padding and centring on the current row.
#include "screen/text.h"

#include "platform/console.h"
#include "test_presenter.h"
#include "test_support.h"

namespace {

class TextTest : public GameTest {
protected:
    // A row full of dots, to see which columns are blanked.
    void fillRow(int y) {
        consoleGotoXY(1, y);
        consoleWriteRepeated('.', 79);
        consoleGotoXY(1, y);
    }
};

TEST_F(TextTest, CentredTextBlanksFromLeftToBeforeRight) {
    fillRow(5);
    consoleGotoXY(60, 5);
    centreText(23, 58, "PREMIOS"_cp);
    EXPECT_EQ(screenText(5, 1, 22), std::string(22, '.'));
    EXPECT_EQ(screenText(5, 23, 36), std::string(14, ' '));
    EXPECT_EQ(screenText(5, 37, 43), "PREMIOS");
    EXPECT_EQ(screenText(5, 44, 57), std::string(14, ' '));
    EXPECT_EQ(screenText(5, 58, 79), std::string(22, '.'));
}

TEST_F(TextTest, TenCharactersAcrossTheScreenStandInColumns35To44) {
    fillRow(3);
    centreText(1, 80, "ABCDEFGHIJ"_cp);
    EXPECT_EQ(screenText(3, 34, 45), " ABCDEFGHIJ ");
    EXPECT_EQ(consoleWhereY(), 3);
}

TEST_F(TextTest, TooLongATextWritesNothing) {
    fillRow(4);
    consoleGotoXY(50, 4);
    centreText(10, 14, "ABCDEF"_cp);  // 6 characters for 5 columns
    EXPECT_EQ(screenText(4, 1, 79), std::string(79, '.'));
    EXPECT_EQ(consoleWhereX(), 50);
    centreText(10, 14, "ABCDE"_cp);  // fits, and (10 + 14 - 5) div 2 starts it at column 9
    EXPECT_EQ(screenText(4, 8, 15), ".ABCDE..");
}

TEST_F(TextTest, PadToColumnWritesBlanksOnlyWhenLeftOfIt) {
    fillRow(2);
    consoleGotoXY(12, 2);
    padToColumn(10);
    EXPECT_EQ(screenText(2, 1, 79), std::string(79, '.'));
    EXPECT_EQ(consoleWhereX(), 12);
    padToColumn(15);
    EXPECT_EQ(screenText(2, 11, 16), ".   ..");
    EXPECT_EQ(consoleWhereX(), 15);
}

// paint is the one place that leaves a painter out: it runs under every presenter somebody
// watches, and not under one nobody watches (a simulation's), where the drawing outside it
// still writes its cells as anywhere else.
TEST_F(TextTest, APainterRunsOnlyWhenAnybodyWatches) {
    int painted = 0;
    paint([&painted] { ++painted; });
    EXPECT_EQ(painted, 1);
    Presenter nobody = kTestPresenter;
    nobody.watched = false;
    startTestPresenter(nobody);
    EXPECT_FALSE(anybodyWatches());
    paint([&painted] { ++painted; });
    EXPECT_EQ(painted, 1);
    writeAt(3, 2, "AB"_cp);
    EXPECT_EQ(screenText(2, 3, 4), "AB");
}

}  // namespace
