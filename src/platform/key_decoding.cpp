// The Ctrl+F prefix of both keyboards, and the DOS key of a typed character.
#include "platform/key_decoding.h"

#include <string_view>

#include "platform/codepage.h"
#include "platform/key_table.h"

PrefixStep prefixFeed(FunctionKeyPrefix& prefix, char32_t typed, int& scanCode) {
    if (prefix.stage == 0) {
        if (typed != kCtrlF) return PrefixStep::NotMine;
        prefix.stage = 1;
        return PrefixStep::Pending;
    }
    const int length = prefix.stage - 1;
    const bool fits = typed > ' ' && typed < 0x7F && length + 1 < static_cast<int>(sizeof prefix.typed);
    if (fits) prefix.typed[length] = static_cast<char>(typed >= 'A' && typed <= 'Z' ? typed - 'A' + 'a' : typed);
    const std::string_view sequence(prefix.typed, static_cast<std::size_t>(length + 1));
    bool begun = false;  // some key's fallback begins with what was typed
    for (const KeyRow& key : kKeyTable) {
        if (!fits || key.fallback == nullptr) continue;
        const std::string_view fallback(key.fallback);
        if (fallback == sequence) {
            scanCode = key.scanCode;
            prefix.stage = 0;
            return PrefixStep::Complete;
        }
        begun = begun || fallback.substr(0, sequence.size()) == sequence;
    }
    if (begun) {
        ++prefix.stage;
        return PrefixStep::Pending;
    }
    prefix.stage = 0;
    return PrefixStep::Cancelled;
}

DosKey dosKeyOfCharacter(char32_t typed) {
    if (typed == '\r' || typed == '\n') return DosKey{false, kKeyEnter};
    if (typed == kKeyDelete || typed == kKeyBackspace) return DosKey{false, kKeyBackspace};
    if (typed == 0) return {};  // Ctrl+Space: a lone 0 would read as the start of an extended key
    int byte = displayByteOf(typed);
    if (byte < 0) return {};
    return DosKey{false, static_cast<std::uint8_t>(byte)};
}
