// Command keys, the keyboard flush, waiting for Esc and the yes/no answer.
#include "screen/command_keys.h"

#include "platform/keyboard.h"
#include "test_support.h"

namespace {

class CommandKeysTest : public GameTest {};

struct KeyCase {
    std::vector<std::string> keys;  // named keys or text, queued at once
    int command;                    // what pollCommandKey returns
    int leftQueued;                 // bytes still queued afterwards
};

const KeyCase kKeyCases[] = {
    {{"<F1>"}, 1, 0},         {{"<F10>"}, 10, 0},       {{"<S-F1>"}, 221, 0},     {{"<S-F6>"}, 226, 0},
    {{"<C-F1>"}, 231, 0},     {{"<C-F10>"}, 240, 0},    {{"<A-F1>"}, 241, 0},     {{"<A-F10>"}, 250, 0},
    {{"<Enter>"}, 13, 0},     {{"<Esc>"}, 27, 0},       {{"<Home>"}, 207, 0},     {{"<Up>"}, 208, 0},
    {{"<PgUp>"}, 209, 0},     {{"<Left>"}, 204, 0},     {{"<Right>"}, 206, 0},    {{"<End>"}, 201, 0},
    {{"<Down>"}, 202, 0},     {{"<PgDn>"}, 203, 0},
    {{"A", "<F3>"}, 3, 0},                 // a letter is discarded, the next key read
    {{"<Bksp>", "\a", "<F2>"}, 2, 0},      // Backspace and 7 count, but are no commands
    {{"<F1>", "<F2>"}, 1, 2},              // the next key stays queued
    {{"<Enter>", "D"}, 13, 1},             // typed-ahead 'D' (68) does not turn Enter into F10
    {{"<Esc>", "<"}, 27, 1},               // nor '<' (60) Esc into F2
    {{"<Tab>", "<Esc>"}, 27, 0},
};

TEST_F(CommandKeysTest, KeysAreMappedByTheTable) {
    for (const KeyCase& c : kKeyCases) {
        keyboardReset();
        for (const std::string& k : c.keys) {
            if (k.size() > 1 && k.front() == '<') pressKey(k);
            else typeText(k);
        }
        EXPECT_EQ(pollCommandKey(), c.command) << c.keys.front() << " ...";
        EXPECT_EQ(keyboardQueued(), c.leftQueued) << c.keys.front() << " ...";
    }
}

TEST_F(CommandKeysTest, OtherExtendedKeysAreSkippedAndScanCode14GivesZero) {
    keyboardPushExtended(14);
    EXPECT_EQ(pollCommandKey(), 0);
    EXPECT_EQ(keyboardQueued(), 0);
    keyboardPushExtended(83);  // Delete
    keyboardPushExtended(69);
    keyboardPushExtended(114);
    pressKey("<F4>");
    EXPECT_EQ(pollCommandKey(), 4);
}

TEST_F(CommandKeysTest, NoKeyWaitingReturnsZeroAtOnce) {
    EXPECT_EQ(pollCommandKey(), 0);  // the test host aborts if anything waited for a key
    answerKeys({"<F5>"});           // a key that arrives while the screen polls
    EXPECT_EQ(pollCommandKey(), 5);
}

TEST_F(CommandKeysTest, FlushDiscardsOnlyWhatIsQueued) {
    typeText("abc");
    answerKeys({"<Esc>"});
    flushKeys();
    EXPECT_EQ(keyboardQueued(), 0);
    EXPECT_EQ(readKey(), 27);  // the person's later key was not swallowed by the flush
}

TEST_F(CommandKeysTest, WaitForEscIgnoresEveryOtherKey) {
    typeText("x ");
    pressKey("<Enter>");
    keyboardPushExtended(27);  // Alt+] carries 27 as its scan code
    pressKey("<Esc>");
    typeText("z");
    waitForEsc();
    EXPECT_EQ(keyboardQueued(), 1);
}

TEST_F(CommandKeysTest, YesNoTakesOnlySOrNInEitherCase) {
    keyboardPushExtended(83);  // Delete is 0, 83: not an S
    typeText("xy1s");
    EXPECT_EQ(readYesNo(), 'S');
    typeText("n");
    EXPECT_EQ(readYesNo(), 'N');
    typeText("N");
    EXPECT_EQ(readYesNo(), 'N');
    EXPECT_EQ(keyboardQueued(), 0);
}

}  // namespace
