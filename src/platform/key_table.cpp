// Look-ups in the key table.
#include "platform/key_table.h"

namespace {

template <typename Matches>
const KeyRow* findKey(Matches matches) {
    for (const KeyRow& row : kKeyTable)
        if (matches(row)) return &row;
    return nullptr;
}

}  // namespace

const KeyRow* keyOfScanCode(int scanCode) {
    return findKey([scanCode](const KeyRow& row) { return row.scanCode == scanCode; });
}

const KeyRow* keyOfCharacter(int character) {
    return findKey([character](const KeyRow& row) { return row.character == character; });
}

const KeyRow* keyOfCommand(int command) {
    return findKey([command](const KeyRow& row) { return row.command == command; });
}

const KeyRow* keyAtHelp(int page, int row) {
    return findKey([page, row](const KeyRow& key) { return key.helpPage == page && key.helpRow == row; });
}

const KeyRow* keyOfBrowserKey(std::string_view key, int modifiers) {
    return findKey([key, modifiers](const KeyRow& row) {
        return row.browserKey != nullptr && row.browserKey == key && row.browserModifiers == modifiers;
    });
}

const KeyRow* keyOfScriptToken(std::string_view token) {
    return findKey([token](const KeyRow& row) { return row.script != nullptr && row.script == token; });
}
