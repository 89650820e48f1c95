// Browser key names to DOS keys, through the key table.
#include "platform/web_keys.h"

#include "platform/codepage.h"
#include "platform/key_table.h"

namespace {

// The one code point of a key that types a character, or 0 for a named key ("Enter", "F1").
char32_t typedCharacter(const std::string& key) {
    std::size_t i = 0;
    const char32_t cp = key.empty() ? 0 : decodeUtf8(key.data(), key.size(), i);
    return i == key.size() && cp != kNotUtf8 ? cp : 0;
}

// A named key as the key table has it. A key the table has in banks (F1 with Shift, with Ctrl,
// with Alt) is only what its bank gives, so two modifiers at once give none; any other named
// key (Enter, the arrows, Tab but for its own Shift+Tab) is itself with whatever modifiers.
DosKey namedKey(const std::string& key, int modifiers) {
    const KeyRow* row = keyOfBrowserKey(key, modifiers);
    if (row == nullptr && keyOfBrowserKey(key, kWebCtrl) == nullptr) row = keyOfBrowserKey(key, 0);
    if (row == nullptr) return {};
    return row->character >= 0 ? DosKey{false, row->character} : DosKey{true, row->scanCode};
}

}  // namespace

WebKey webKeyOf(FunctionKeyPrefix& prefix, const std::string& key, int modifiers) {
    char32_t typed = typedCharacter(key);
    bool ctrl = (modifiers & kWebCtrl) != 0, alt = (modifiers & kWebAlt) != 0;
    // Ctrl with a letter is a control character; Ctrl and Alt together are AltGr, which types.
    if (typed != 0 && ctrl && !alt) {
        if (typed >= 'a' && typed <= 'z') typed -= 'a' - 1;
        else if (typed >= 'A' && typed <= 'Z') typed -= 'A' - 1;
        else return {};
        if (typed != kCtrlF && prefix.stage == 0) return {};
    } else if (typed != 0 && alt && !ctrl) {
        return {};  // the game has no use for Alt with a character
    }
    if (typed == 0) {
        DosKey named = namedKey(key, modifiers);
        if (named.code < 0) return {};  // a modifier alone, a dead key: nothing yet
        if (prefix.stage != 0) {
            prefix.stage = 0;  // a named key after Ctrl+F is not part of the prefix
            return WebKey{{}, true};
        }
        return WebKey{named, false};
    }
    int scanCode = 0;
    switch (prefixFeed(prefix, typed, scanCode)) {
        case PrefixStep::NotMine: break;
        case PrefixStep::Pending: return {};
        case PrefixStep::Complete: return WebKey{{true, scanCode}, false};
        case PrefixStep::Cancelled: return WebKey{{}, true};
    }
    const DosKey character = dosKeyOfCharacter(typed);
    if (character.code <= 0) return {};
    return WebKey{character, false};
}
