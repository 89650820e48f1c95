// The keyboard queue; when it runs dry the running presenter is asked for more.
#include "platform/keyboard.h"

#include <deque>

#include "platform/host.h"

namespace {
std::deque<std::uint8_t> queue;
}

int readKey() {
    while (queue.empty()) hostWaitForKey();
    int key = queue.front();
    queue.pop_front();
    return key;
}

bool keyBuffered() { return !queue.empty(); }

bool keyPressed() {
    if (!queue.empty()) return true;
    hostPollKey();
    return !queue.empty();
}

int upcaseKey(int key) {
    if (key >= 'a' && key <= 'z') return key - 32;
    switch (key) {  // CP437 lower-case letters that have an upper-case form in the code page
        case 0x87: return 0x80;  // ç
        case 0x81: return 0x9A;  // ü
        case 0x82: return 0x90;  // é
        case 0x84: return 0x8E;  // ä
        case 0x86: return 0x8F;  // å
        case 0x91: return 0x92;  // æ
        case 0x94: return 0x99;  // ö
        case 0xA4: return 0xA5;  // ñ
        default: return key;
    }
}

void keyboardPush(std::uint8_t byte) { queue.push_back(byte); }

void keyboardPushExtended(std::uint8_t scanCode) {
    queue.push_back(0);
    queue.push_back(scanCode);
}

void keyboardPushText(TextView text) {
    for (int i = 0; i < text.length; ++i) queue.push_back(text.bytes[i]);
}

void keyboardReset() { queue.clear(); }
int keyboardQueued() { return static_cast<int>(queue.size()); }
