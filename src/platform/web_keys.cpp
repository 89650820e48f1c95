// Browser key names to DOS keys.
#include "platform/web_keys.h"


namespace {

// The named keys a game screen uses, as the browser names them.
struct NamedKey {
    const char* name;  // KeyboardEvent.key
    DosKey key;        // what it queues
};
const NamedKey kNamedKeys[] = {
    {"Enter", {false, kKeyEnter}},    {"Escape", {false, kKeyEsc}},      {"Backspace", {false, kKeyBackspace}},
    {"Tab", {false, kKeyTab}},        {"ArrowUp", {true, kScanUp}},      {"ArrowDown", {true, kScanDown}},
    {"ArrowLeft", {true, kScanLeft}}, {"ArrowRight", {true, kScanRight}}, {"Home", {true, kScanHome}},
    {"End", {true, kScanEnd}},        {"PageUp", {true, kScanPgUp}},     {"PageDown", {true, kScanPgDn}},
    {"Insert", {true, kScanInsert}},  {"Delete", {true, kScanDelete}},   {"Clear", {true, kScanCentre}},
};

// The first scan code of the bank the modifiers choose; -1 for two or more of them together.
int functionBank(int modifiers) {
    switch (modifiers) {
        case 0: return kScanF1;
        case kWebShift: return kScanShiftF1;
        case kWebCtrl: return kScanCtrlF1;
        case kWebAlt: return kScanAltF1;
        default: return -1;
    }
}

// F1..F10 as its number, else 0.
int functionNumber(const std::string& key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (std::size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        n = n * 10 + (key[i] - '0');
    }
    return n >= 1 && n <= 10 ? n : 0;
}

// The one code point of a key that types a character, or 0 for a named key.
char32_t typedCharacter(const std::string& key) {
    char32_t cp = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(key.data());
    std::size_t n = key.size();
    if (n == 1 && s[0] < 0x80) return s[0];
    if (n == 2 && (s[0] & 0xE0) == 0xC0) cp = static_cast<char32_t>(((s[0] & 0x1F) << 6) | (s[1] & 0x3F));
    else if (n == 3 && (s[0] & 0xF0) == 0xE0)
        cp = static_cast<char32_t>(((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
    return cp;
}

DosKey namedKey(const std::string& key, int modifiers) {
    if (key == "Tab" && modifiers == kWebShift) return DosKey{true, kScanShiftTab};
    if (int n = functionNumber(key)) {
        int bank = functionBank(modifiers);
        return bank < 0 ? DosKey{} : DosKey{true, bank + n - 1};
    }
    for (const NamedKey& named : kNamedKeys)
        if (key == named.name) return named.key;
    return {};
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
