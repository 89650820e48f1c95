// The key tables of the terminal presenter: function-key numbering, typed characters and the
// Ctrl+F prefix (the real terminal is driven in terminal_test.cpp).
#include "platform/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <string>

#include "test_support.h"

namespace {

struct NumberedCase {
    FunctionKeyNumbering numbering;
    int n;     // KEY_F(n)
    int scan;  // expected scan code, -1 for nothing
};

const NumberedCase kNumberedCases[] = {
    {FunctionKeyNumbering::Xterm, 1, 59},   {FunctionKeyNumbering::Xterm, 10, 68},
    {FunctionKeyNumbering::Xterm, 11, 133}, {FunctionKeyNumbering::Xterm, 13, 84},
    {FunctionKeyNumbering::Xterm, 22, 93},  {FunctionKeyNumbering::Xterm, 25, 94},
    {FunctionKeyNumbering::Xterm, 34, 103}, {FunctionKeyNumbering::Xterm, 37, -1},
    {FunctionKeyNumbering::Xterm, 49, 104}, {FunctionKeyNumbering::Xterm, 58, 113},
    {FunctionKeyNumbering::Linux, 10, 68},  {FunctionKeyNumbering::Linux, 11, 84},
    {FunctionKeyNumbering::Linux, 12, 85},  {FunctionKeyNumbering::Linux, 13, 86},
    {FunctionKeyNumbering::Linux, 20, 93},  {FunctionKeyNumbering::Linux, 25, -1},
};

TEST(TerminalKeys, FunctionKeysFollowTheTerminalsNumbering) {
    for (const NumberedCase& c : kNumberedCases) {
        DosKey key = dosKeyOfKeyCode(KEY_F(c.n), c.numbering);
        EXPECT_EQ(key.code, c.scan) << "KEY_F(" << c.n << ")";
        if (c.scan >= 0) {
            EXPECT_TRUE(key.extended) << "KEY_F(" << c.n << ")";
        }
    }
}

TEST(TerminalKeys, CursorEnterAndBackspaceCodes) {
    const struct {
        int keyCode;
        bool extended;
        int code;
    } cases[] = {
        {KEY_UP, true, 72},      {KEY_DOWN, true, 80}, {KEY_LEFT, true, 75}, {KEY_RIGHT, true, 77},
        {KEY_HOME, true, 71},    {KEY_END, true, 79},  {KEY_PPAGE, true, 73}, {KEY_NPAGE, true, 81},
        {KEY_ENTER, false, 13},  {KEY_BACKSPACE, false, 8}, {KEY_SLEFT, true, 75}, {KEY_MOUSE, false, -1},
    };
    for (const auto& c : cases) {
        DosKey key = dosKeyOfKeyCode(c.keyCode, FunctionKeyNumbering::Xterm);
        EXPECT_EQ(key.code, c.code) << "key code " << c.keyCode;
        EXPECT_EQ(key.extended, c.extended) << "key code " << c.keyCode;
    }
}

TEST(TerminalKeys, TypedCharactersBecomeCp437) {
    const struct {
        char32_t typed;
        int code;
    } cases[] = {
        {U'\r', 13}, {U'\n', 13}, {127, 8}, {8, 8}, {27, 27}, {U'a', 'a'},
        {U'ç', 0x87}, {U'Ä', 0x8E}, {U'º', 0xA7}, {U'€', -1}, {0, -1}, {0x85, -1},
        // Portuguese letters code page 437 lacks keep their code page 860 bytes, as "NÃO" does.
        {U'ã', 0x84}, {U'õ', 0x94}, {U'Ã', 0x8E}, {U'Õ', 0x99}, {U'Â', 0x8F}, {U'Ê', 0x89},
        {U'Ô', 0x8C}, {U'Á', 0x86}, {U'Í', 0x8B}, {U'Ó', 0x9F}, {U'Ú', 0x96}, {U'À', 0x91},
        {U'È', 0x92}, {U'Ì', 0x98}, {U'Ò', 0xA9}, {U'Ù', 0x9D},
    };
    for (const auto& c : cases) {
        DosKey key = dosKeyOfCharacter(c.typed);
        EXPECT_EQ(key.code, c.code) << "U+" << std::hex << static_cast<unsigned>(c.typed);
        EXPECT_FALSE(key.extended);
    }
}

// With --cp860 the keyboard follows the glyphs on the screen: "ã" is the byte that shows as "ã",
// and "ä", which code page 860 cannot show, is not typed.
class TerminalKeysCp860 : public GameTest {};  // switches the display table

TEST_F(TerminalKeysCp860, TypedCharactersFollowCp860WhenItIsShown) {
    const struct {
        char32_t typed;
        int code;
    } cases[] = {
        {U'ã', 0x84}, {U'Ã', 0x8E}, {U'õ', 0x94}, {U'Í', 0x8B}, {U'ç', 0x87},
        {U'a', 'a'},  {U'ä', -1},   {U'Ä', -1},   {U'€', -1},
    };
    setDisplayCp860(true);
    for (const auto& c : cases) {
        DosKey key = dosKeyOfCharacter(c.typed);
        EXPECT_EQ(key.code, c.code) << "U+" << std::hex << static_cast<unsigned>(c.typed);
    }
}

// Feeds the characters one by one; the scan code of the last Complete, or -1, and the last step.
PrefixStep feed(const std::u32string& typed, int& scan) {
    FunctionKeyPrefix prefix;
    PrefixStep step = PrefixStep::NotMine;
    scan = -1;
    for (char32_t c : typed) {
        int got = -1;
        step = prefixFeed(prefix, c, got);
        if (step == PrefixStep::Complete) scan = got;
    }
    return step;
}

TEST(TerminalKeys, CtrlFPrefixTypesFunctionKeys) {
    const struct {
        std::u32string typed;
        PrefixStep step;
        int scan;
    } cases[] = {
        {U"\x06" U"1", PrefixStep::Complete, 59},    {U"\x06" U"0", PrefixStep::Complete, 68},
        {U"\x06s1", PrefixStep::Complete, 84},       {U"\x06S0", PrefixStep::Complete, 93},
        {U"\x06" U"c6", PrefixStep::Complete, 99},   {U"\x06" U"a0", PrefixStep::Complete, 113},
        {U"\x06", PrefixStep::Pending, -1},          {U"\x06" U"a", PrefixStep::Pending, -1},
        {U"\x06x", PrefixStep::Cancelled, -1},       {U"\x06sx", PrefixStep::Cancelled, -1},
        {U"\x06\x06", PrefixStep::Cancelled, -1},    {U"\x06ss", PrefixStep::Cancelled, -1},
        {U"x", PrefixStep::NotMine, -1},             {U"\x06x4", PrefixStep::NotMine, -1},
    };
    for (const auto& c : cases) {
        int scan = 0;
        EXPECT_EQ(feed(c.typed, scan), c.step) << "case " << (&c - cases);
        EXPECT_EQ(scan, c.scan) << "case " << (&c - cases);
    }
}

}  // namespace
