// The page's key presses as DOS keys: named keys, the function-key banks, typed characters, and
// the Ctrl+F prefix as the page sends it (the page itself is driven in tests/web).
#include "platform/web_keys.h"

#include <string>

#include "platform/codepage.h"
#include "test_support.h"

namespace {

struct KeyCase {
    const char* key;  // KeyboardEvent.key
    int modifiers;    // kWebShift | kWebCtrl | kWebAlt
    bool extended;    // expected
    int code;         // expected, -1 for nothing
};

const KeyCase kKeyCases[] = {
    {"Enter", 0, false, 13},         {"Escape", 0, false, 27},      {"Backspace", 0, false, 8},
    {"Tab", 0, false, 9},            {"Tab", kWebShift, true, 15},  {"ArrowUp", 0, true, 72},
    {"ArrowDown", 0, true, 80},      {"ArrowLeft", 0, true, 75},    {"ArrowRight", 0, true, 77},
    {"Home", 0, true, 71},           {"End", 0, true, 79},          {"PageUp", 0, true, 73},
    {"PageDown", 0, true, 81},       {"Delete", 0, true, 83},       {"F1", 0, true, 59},
    {"F10", 0, true, 68},            {"F1", kWebShift, true, 84},   {"F10", kWebShift, true, 93},
    {"F3", kWebCtrl, true, 96},      {"F1", kWebAlt, true, 104},    {"F10", kWebAlt, true, 113},
    {"F1", kWebShift | kWebCtrl, false, -1},                        {"F11", 0, false, -1},
    {"F0", 0, false, -1},            {"Shift", kWebShift, false, -1}, {"Dead", 0, false, -1},
    {"a", 0, false, 'a'},            {"Z", kWebShift, false, 'Z'},  {"7", 0, false, '7'},
    {" ", 0, false, ' '},            {"ç", 0, false, 0x87},         {"é", 0, false, 0x82},
    {"@", kWebCtrl | kWebAlt, false, '@'},  // AltGr types
    {"a", kWebAlt, false, -1},       {"c", kWebCtrl, false, -1},    {"€", 0, false, -1},
};

TEST(WebKeys, KeyPressesBecomeDosKeys) {
    resetEverything();
    for (const KeyCase& c : kKeyCases) {
        FunctionKeyPrefix prefix;
        WebKey got = webKeyOf(prefix, c.key, c.modifiers);
        EXPECT_EQ(got.key.code, c.code) << c.key << " with " << c.modifiers;
        if (c.code >= 0) {
            EXPECT_EQ(got.key.extended, c.extended) << c.key << " with " << c.modifiers;
        }
        EXPECT_FALSE(got.beep) << c.key;
    }
}

// A run of key presses through one prefix: the last one's key, and whether any beeped.
WebKey pressAll(std::initializer_list<std::pair<const char*, int>> presses, bool& beeped) {
    FunctionKeyPrefix prefix;
    WebKey last;
    beeped = false;
    for (const auto& [key, modifiers] : presses) {
        last = webKeyOf(prefix, key, modifiers);
        beeped = beeped || last.beep;
    }
    EXPECT_EQ(prefix.stage, 0) << "the prefix is left running";
    return last;
}

TEST(WebKeys, CtrlFThenADigitTypesAFunctionKey) {
    resetEverything();
    bool beeped = false;
    EXPECT_EQ(pressAll({{"f", kWebCtrl}, {"3", 0}}, beeped).key.code, 61);
    EXPECT_EQ(pressAll({{"f", kWebCtrl}, {"0", 0}}, beeped).key.code, 68);
    EXPECT_EQ(pressAll({{"F", kWebCtrl | kWebShift}, {"S", kWebShift}, {"1", 0}}, beeped).key.code, 84);
    EXPECT_EQ(pressAll({{"f", kWebCtrl}, {"c", 0}, {"2", 0}}, beeped).key.code, 95);
    WebKey alt = pressAll({{"f", kWebCtrl}, {"a", 0}, {"0", 0}}, beeped);
    EXPECT_TRUE(alt.key.extended);
    EXPECT_EQ(alt.key.code, 113);
    EXPECT_FALSE(beeped);
}

TEST(WebKeys, AKeyThatDoesNotFitThePrefixCancelsItWithABeep) {
    resetEverything();
    bool beeped = false;
    for (auto presses : {std::initializer_list<std::pair<const char*, int>>{{"f", kWebCtrl}, {"x", 0}},
                         {{"f", kWebCtrl}, {"s", 0}, {"a", 0}},
                         {{"f", kWebCtrl}, {"Enter", 0}},
                         {{"f", kWebCtrl}, {"F2", 0}}}) {
        WebKey last = pressAll(presses, beeped);
        EXPECT_EQ(last.key.code, -1);
        EXPECT_TRUE(beeped);
    }
    // After the cancel, keys are keys again.
    FunctionKeyPrefix prefix;
    webKeyOf(prefix, "f", kWebCtrl);
    webKeyOf(prefix, "Escape", 0);
    EXPECT_EQ(webKeyOf(prefix, "Enter", 0).key.code, 13);
}

TEST(WebKeys, TypedCharactersFollowTheDisplayTable) {
    resetEverything();
    setDisplayCp860(true);
    FunctionKeyPrefix prefix;
    EXPECT_EQ(webKeyOf(prefix, "ã", 0).key.code, 0x84);  // shown as ã through code page 860
    EXPECT_EQ(webKeyOf(prefix, "Í", kWebShift).key.code, 0x8B);
    setDisplayCp860(false);
    // Code page 437 has no ã: the letter is kept as its Portuguese byte, as the terminal keeps it.
    EXPECT_EQ(webKeyOf(prefix, "ã", 0).key.code, 0x84);
    EXPECT_EQ(webKeyOf(prefix, "€", 0).key.code, -1);  // neither table has it
}

}  // namespace
