// Command keys for the command screens, the keyboard flush, and the two simplest key readers:
// waiting for Esc and the yes/no answer.
#include "screen/command_keys.h"

#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace {

// The bytes that may start a command: the extended prefix and the few control keys.
bool mayStartCommand(int key) {
    return key == kKeyExtended || key == kKeyBell || key == kKeyBackspace || key == kKeyEnter || key == kKeyEsc;
}

// The command of a key, as the key table gives it (Alt+Backspace is accepted and gives 0); -1
// when it is no command.
int commandOf(const KeyRow* key) { return key != nullptr ? key->command : -1; }

}  // namespace

int readOrdinaryKey() {
    int key = readKey();
    if (key != kKeyExtended) return key;
    readKey();
    return -1;
}

int pollCommandKey() {
    if (!keyPressed()) return kCmdNone;
    return waitCommandKey();
}

int waitCommandKey() {
    for (;;) {
        int key = readKey();
        if (!mayStartCommand(key)) continue;
        // The scan code after a 0 is always waiting and names the key. Only the prefix gives
        // way to the byte behind it: an Enter or Esc followed by typed-ahead text stays an
        // Enter or Esc (an Enter with a 'D' behind it is not F10).
        const int command = key == kKeyExtended ? (keyBuffered() ? commandOf(keyOfScanCode(readKey())) : -1)
                                                : commandOf(keyOfCharacter(key));
        if (command >= 0) return command;
    }
}

void flushKeys() {
    while (keyBuffered()) readKey();
}

void waitForEsc() {
    while (readOrdinaryKey() != kKeyEsc) {
    }
}

namespace {

// The keys of yes and no in the language: the first and the last letter of its "S/N".
TextView answerKeys() {
    // TRANSLATORS: the keys of yes and no, as the questions' "(S/N)" writes them: the first
    // letter answers yes, the last one no.
    return "S/N"_cp;
}

}  // namespace

std::uint8_t answerLetter(int answer) {
    const TextView keys = answerKeys();
    return answer == 'S' ? keys.bytes[0] : keys.bytes[keys.length - 1];
}

int readYesNo() {
    const int yes = answerLetter('S');
    const int no = answerLetter('N');
    for (;;) {
        int key = readOrdinaryKey();
        if (key < 0) continue;
        key = upcaseKey(key);
        if (key == yes) return 'S';
        if (key == no) return 'N';
    }
}
