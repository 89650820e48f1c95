// The Ctrl+F prefix of both keyboards, and the DOS key of a typed character.
#include "platform/key_decoding.h"

#include "platform/codepage.h"

PrefixStep prefixFeed(FunctionKeyPrefix& prefix, char32_t typed, int& scanCode) {
    if (prefix.stage == 0) {
        if (typed != kCtrlF) return PrefixStep::NotMine;
        prefix.stage = 1;
        return PrefixStep::Pending;
    }
    if (typed >= '0' && typed <= '9') {
        int index = typed == '0' ? 9 : static_cast<int>(typed - '1');
        scanCode = (prefix.stage == 1 ? kScanF1 : prefix.stage) + index;
        prefix.stage = 0;
        return PrefixStep::Complete;
    }
    if (prefix.stage == 1) {
        switch (typed) {
            case 's': case 'S': prefix.stage = kScanShiftF1; return PrefixStep::Pending;
            case 'c': case 'C': prefix.stage = kScanCtrlF1; return PrefixStep::Pending;
            case 'a': case 'A': prefix.stage = kScanAltF1; return PrefixStep::Pending;
            default: break;
        }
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
