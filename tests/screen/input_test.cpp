// The line field and the number field: editing, limits, typeahead, Esc and re-reading.
#include "screen/input.h"

#include <vector>

#include "platform/console.h"
#include "test_presenter.h"
#include "platform/keyboard.h"
#include "test_support.h"

namespace {

class InputTest : public GameTest {
protected:
    // The field starts at (x, 5) on a row of dots.
    void placeField(int x) {
        consoleGotoXY(1, 5);
        consoleWriteRepeated('.', 79);
        consoleGotoXY(x, 5);
    }
    std::string line(int maxLength, const std::string& initialUtf8) {
        std::string initial = toCp437(initialUtf8);
        return fromCp437(readLine(maxLength, viewOf(initial)));
    }
    static TextView viewOf(const std::string& s) {
        return TextView{reinterpret_cast<const std::uint8_t*>(s.data()), static_cast<int>(s.size())};
    }
};

struct LineCase {
    const char* name;
    std::string initial;            // pre-filled text
    int maxLength;
    std::vector<std::string> keys;  // handed over one at a time, as a person types
    std::string result;
    std::string shown;              // columns 10..19 afterwards
    int cursorX;
};

const LineCase kLineCases[] = {
    {"one letter replaces the text", "ABCD", 16, {"X", "<Enter>"}, "X", "X   ......", 11},
    {"Backspace first edits the text", "ABCD", 16, {"<Bksp>", "X", "<Enter>"}, "ABCX", "ABCX......", 14},
    {"Enter at once keeps the text", "ABCD", 16, {"<Enter>"}, "ABCD", "ABCD......", 14},
    {"Esc blanks the shown text", "ABCD", 16, {"<Esc>"}, "", "    ......", 14},
    {"Esc after editing", "ABCD", 16, {"<Bksp>", "<Bksp>", "Z", "<Esc>"}, "", "    ......", 13},
    {"the ninth of eight is ignored", "", 8, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "<Enter>"},
     "ABCDEFGH", "ABCDEFGH..", 18},
    {"a full pre-filled text can be typed over", "ABCD", 4, {"W", "X", "<Enter>"}, "WX", "WX  ......", 12},
    {"extended keys and controls are ignored", "", 8, {"<F1>", "<Tab>", "É", "<Up>", "b", "<Enter>"}, "Éb",
     "Éb........", 12},
    {"Backspace on an empty field does nothing", "", 8, {"<Bksp>", "k", "<Enter>"}, "k", "k.........", 11},
};

TEST_F(InputTest, LineFieldEditing) {
    for (const LineCase& c : kLineCases) {
        keyboardReset();
        placeField(10);
        answerKeys(c.keys);
        EXPECT_EQ(line(c.maxLength, c.initial), c.result) << c.name;
        EXPECT_EQ(screenText(5, 10, 19), c.shown) << c.name;
        EXPECT_EQ(consoleWhereX(), c.cursorX) << c.name;
        EXPECT_EQ(keyboardQueued(), 0) << c.name;
    }
}

TEST_F(InputTest, LineFieldStopsBeforeTheLastThreeColumns) {
    placeField(75);
    answerKeys({"A", "B", "C", "D", "E", "<Enter>"});
    EXPECT_EQ(line(20, ""), "ABC");
    EXPECT_EQ(screenText(5, 74, 79), ".ABC..");
}

struct TypeaheadCase {
    const char* name;
    std::string initial;
    std::string typedAtOnce;        // queued before the call
    std::vector<std::string> keys;  // handed over afterwards, one at a time
    std::string result;
    std::string shown;              // columns 10..15
};

// Keys arrive in bursts (a paste, a slow link, tmux send-keys): each is taken in turn.
const TypeaheadCase kTypeaheadCases[] = {
    {"a burst is typed whole", "", "Rui Costa", {"<Enter>"}, "Rui Costa", "Rui Co"},
    {"Enter in the burst ends it", "", "ABC\r", {}, "ABC", "ABC..."},
    {"Esc in the burst clears it", "", "ABC\x1b", {}, "", "   ..."},
    {"Backspace in the burst acts in order", "", "AB\bZ", {"<Enter>"}, "AZ", "AZ...."},
    {"Backspace first edits the initial text", "ABCD", "\bX\r", {}, "ABCX", "ABCX.."},
    {"a burst past the length keeps what fits", "", "ABCDEFGHIJKLMNOPQRST\r", {}, "ABCDEFGHIJKLMNOP", "ABCDEF"},
    {"keys after Enter are discarded", "AB", "\rqq", {}, "AB", "AB...."},
};

TEST_F(InputTest, LineFieldTypeahead) {
    for (const TypeaheadCase& c : kTypeaheadCases) {
        keyboardReset();
        placeField(10);
        for (char ch : c.typedAtOnce) keyboardPush(static_cast<std::uint8_t>(ch));
        answerKeys(c.keys);
        EXPECT_EQ(line(16, c.initial), c.result) << c.name;
        EXPECT_EQ(screenText(5, 10, 15), c.shown) << c.name;
        EXPECT_EQ(keyboardQueued(), 0) << c.name;
    }
}

struct NumberCase {
    const char* name;
    std::int32_t minimum, maximum;
    std::vector<std::string> keys;  // handed over one at a time
    std::int32_t result;
    std::string shown;              // columns 10..19 afterwards
    int cursorX;
};

const NumberCase kNumberCases[] = {
    {"below the minimum is read again", 100, 64000, {"5", "0", "<Enter>", "6", "4", "0", "0", "0", "<Enter>"}, 64000,
     "64000   ..", 15},
    {"above the maximum is read again", 100, 64000, {"6", "4", "0", "0", "1", "<Enter>", "1", "0", "0", "<Enter>"},
     100, "100     ..", 13},
    {"a ninth digit, letters and minus are ignored", 0, 99999999,
     {"1", "-", "2", "a", "3", "4", "5", "6", "7", "8", "9", "<Enter>"}, 12345678, "12345678..", 18},
    {"Backspace removes a digit", 0, 1000, {"1", "2", "<Bksp>", "3", "<Enter>"}, 13, "13      ..", 12},
    {"empty Enter gives 0", 0, 10, {"<Enter>"}, 0, "        ..", 10},
    {"empty Enter below the minimum is refused", 1, 10, {"<Enter>", "7", "<Enter>"}, 7, "7       ..", 11},
    {"Esc gives 0 and shows it", 0, 500, {"4", "2", "<Esc>"}, 0, "02      ..", 11},
    {"Esc cannot leave a field with a minimum", 1, 500, {"4", "2", "<Esc>", "5", "<Enter>"}, 5, "5       ..", 11},
    {"extended keys are no digits", 0, 500, {"<F1>", "<Up>", "9", "<Enter>"}, 9, "9       ..", 11},
};

TEST_F(InputTest, NumberField) {
    for (const NumberCase& c : kNumberCases) {
        keyboardReset();
        placeField(10);
        answerKeys(c.keys);
        EXPECT_EQ(readNumber(c.minimum, c.maximum), c.result) << c.name;
        EXPECT_EQ(screenText(5, 10, 19), c.shown) << c.name;
        EXPECT_EQ(consoleWhereX(), c.cursorX) << c.name;
        EXPECT_EQ(keyboardQueued(), 0) << c.name;
    }
}

TEST_F(InputTest, NumberFieldDropsKeysTypedBeforeIt) {
    placeField(10);
    typeText("99\r");
    answerKeys({"7", "<Enter>"});
    EXPECT_EQ(readNumber(0, 100), 7);
}

// The terminal shows the cursor only while a field reads, so it does not jump about elsewhere.
TEST_F(InputTest, TheCursorShowsOnlyWhileAFieldReads) {
    EXPECT_FALSE(consoleCursorShown());
    std::vector<bool> shownWhenAsked;
    testSetKeySource([&shownWhenAsked] {
        shownWhenAsked.push_back(consoleCursorShown());
        keyboardPush('7');
        keyboardPush(13);
        return true;
    });
    readLine(10, TextView{});
    EXPECT_FALSE(consoleCursorShown());
    EXPECT_EQ(readNumber(0, 100), 7);
    EXPECT_FALSE(consoleCursorShown());
    EXPECT_EQ(shownWhenAsked, (std::vector<bool>{true, true}));
}

}  // namespace
