// Named keys to keyboard bytes, with the PC scan codes.
#include "platform/key_names.h"

namespace {

struct NamedKey {
    const char* name;
    int ordinary;  // the character code, or -1 for an extended key
    int scan;      // the scan code of an extended key
};

const NamedKey kNamedKeys[] = {
    {"<Enter>", 13, 0}, {"<Esc>", 27, 0},   {"<Bksp>", 8, 0},   {"<Tab>", 9, 0},
    {"<Up>", -1, 72},   {"<Down>", -1, 80}, {"<Left>", -1, 75}, {"<Right>", -1, 77},
    {"<Home>", -1, 71}, {"<End>", -1, 79},  {"<PgUp>", -1, 73}, {"<PgDn>", -1, 81},
};

// "<F7>" -> 7, "<S-F7>" with prefix "S-" -> 7; 0 when it does not match.
int functionNumber(const std::string& name, const std::string& prefix) {
    std::string head = "<" + prefix + "F";
    if (name.size() < head.size() + 2 || name.compare(0, head.size(), head) != 0 || name.back() != '>') return 0;
    std::string digits = name.substr(head.size(), name.size() - head.size() - 1);
    if (digits == "10") return 10;
    if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9') return digits[0] - '0';
    return 0;
}

}  // namespace

bool keyNameToBytes(const std::string& name, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    for (const NamedKey& key : kNamedKeys) {
        if (name != key.name) continue;
        if (key.ordinary >= 0) {
            bytes.push_back(static_cast<std::uint8_t>(key.ordinary));
        } else {
            bytes.push_back(0);
            bytes.push_back(static_cast<std::uint8_t>(key.scan));
        }
        return true;
    }
    // F1..F10 are scan codes 59..68; Shift 84..93, Ctrl 94..103, Alt 104..113.
    const struct {
        const char* prefix;
        int firstScan;
    } banks[] = {{"", 59}, {"S-", 84}, {"C-", 94}, {"A-", 104}};
    for (const auto& bank : banks) {
        int n = functionNumber(name, bank.prefix);
        if (n == 0) continue;
        bytes.push_back(0);
        bytes.push_back(static_cast<std::uint8_t>(bank.firstScan + n - 1));
        return true;
    }
    return false;
}
