// The key table: every reader of keys agrees with it, and no two keys share what a reader
// looks them up by.
#include "platform/key_table.h"

#include <set>
#include <string>
#include <utility>

#include "platform/key_decoding.h"
#include "platform/key_names.h"
#include "platform/keyboard.h"
#include "platform/web_keys.h"
#include "screen/command_keys.h"
#include "test_support.h"

namespace {

using KeyTableTest = GameTest;

// A look-up that finds the first of two rows would silently hide the second.
TEST(KeyTable, NoTwoKeysShareWhatTheyAreLookedUpBy) {
    std::set<std::string> scripts, fallbacks, browserKeys;
    std::set<int> scans, characters, commands, slots;
    std::set<std::pair<int, int>> helpPlaces;
    auto once = [](auto& seen, auto value) { EXPECT_TRUE(seen.insert(value).second) << value; };
    for (const KeyRow& key : kKeyTable) {
        SCOPED_TRACE(key.label);
        EXPECT_NE(key.character >= 0, key.scanCode >= 0) << "a key is either ordinary or extended";
        if (key.script != nullptr) once(scripts, std::string(key.script));
        if (key.fallback != nullptr) once(fallbacks, std::string(key.fallback));
        if (key.browserKey != nullptr) once(browserKeys, key.browserKey + std::string("/") + std::to_string(key.browserModifiers));
        if (key.scanCode >= 0) once(scans, key.scanCode);
        if (key.character >= 0) once(characters, key.character);
        if (key.command >= 0) once(commands, key.command);
        if (key.officeSlot >= 0) once(slots, key.officeSlot);
        if (key.helpPage != 0) {
            EXPECT_TRUE(helpPlaces.insert({key.helpPage, key.helpRow}).second);
            EXPECT_GE(key.officeSlot, 0) << "the help lists only office commands";
        }
    }
    EXPECT_EQ(slots.size(), 41u);  // Enter and the forty function keys
    EXPECT_EQ(officeSlotCount(), 41);
}

// A script's token, typed after Ctrl+F, pressed in the page: each reaches the command screens
// as the command the table gives it.
TEST_F(KeyTableTest, EveryWayOfTypingAKeyGivesItsCommand) {
    for (const KeyRow& key : kKeyTable) {
        if (key.command < 0) continue;
        SCOPED_TRACE(key.label);
        if (key.script != nullptr) {
            keyboardReset();
            pressKey(key.script);
            EXPECT_EQ(waitCommandKey(), key.command);
        }
        if (key.fallback != nullptr) {
            FunctionKeyPrefix prefix;
            int scan = -1;
            PrefixStep step = prefixFeed(prefix, kCtrlF, scan);
            for (const char* c = key.fallback; *c != '\0'; ++c) step = prefixFeed(prefix, static_cast<char32_t>(*c), scan);
            EXPECT_EQ(step, PrefixStep::Complete);
            EXPECT_EQ(scan, key.scanCode);
        }
        if (key.browserKey != nullptr) {
            FunctionKeyPrefix prefix;
            const WebKey web = webKeyOf(prefix, key.browserKey, key.browserModifiers);
            EXPECT_EQ(web.key.extended, key.scanCode >= 0);
            EXPECT_EQ(web.key.code, key.scanCode >= 0 ? key.scanCode : key.character);
        }
    }
}

}  // namespace
