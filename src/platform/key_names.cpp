// Named keys to keyboard bytes, from the key table.
#include "platform/key_names.h"

#include "platform/key_codes.h"
#include "platform/key_table.h"

bool keyNameToBytes(const std::string& name, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const KeyRow* key = keyOfScriptToken(name);
    if (key == nullptr) return false;
    if (key->character >= 0) {
        bytes.push_back(static_cast<std::uint8_t>(key->character));
    } else {
        bytes.push_back(kKeyExtended);
        bytes.push_back(static_cast<std::uint8_t>(key->scanCode));
    }
    return true;
}
