// The page's keyboard: a browser key press (its KeyboardEvent.key and the Shift, Ctrl and Alt
// it came with) as the DOS key of the keyboard queue, with the same Ctrl+F prefix as the
// terminal. The page sends only the keys it has taken from the browser (web/index.html), so
// Ctrl+C, Ctrl+V and the browser's own keys keep their use. Called by the web presenter; calls
// the key table. Portable, so the native tests check it.
#pragma once

#include <string>

#include "platform/key_decoding.h"

// Modifier bits as the page sends them.
inline constexpr int kWebShift = 1;
inline constexpr int kWebCtrl = 2;
inline constexpr int kWebAlt = 4;

// What one key press gives the game.
struct WebKey {
    DosKey key;          // the key for the queue (code -1: nothing)
    bool beep = false;   // a key that does not fit the Ctrl+F prefix: taken, with a beep
};

// The DOS key of a key press; prefix keeps a Ctrl+F function key being typed.
WebKey webKeyOf(FunctionKeyPrefix& prefix, const std::string& key, int modifiers);
