// What the keyboards of the terminal and of the web page share: the DOS key that one key becomes
// in the keyboard queue, and the Ctrl+F prefix that stands in for the function keys a desktop,
// a terminal or a browser keeps for itself. Called by platform/terminal_keys and
// platform/web_keys; calls the code page and the key table (each key's Ctrl+F fallback).
#pragma once

#include "platform/key_codes.h"

// What one key becomes in the keyboard queue.
struct DosKey {
    bool extended = false;  // true: a 0 byte, then code as the scan code
    int code = -1;          // the character code or the scan code; -1: nothing for the game
};

// The DOS key of a typed character (a Unicode code point): CR and LF are Enter, DEL is
// Backspace, everything else the byte that shows as it on the screen (CP437, or code page 860
// with --cp860, else a Portuguese letter's byte of code page 860); a character the screen cannot show gives nothing.
DosKey dosKeyOfCharacter(char32_t typed);

// The Ctrl+F prefix: Ctrl+F, then what the key table's fallback of a key says (optionally s,
// c or a for Shift, Ctrl, Alt, then 1..9 or 0).
struct FunctionKeyPrefix {
    int stage = 0;        // 0 idle; else 1 + the number of characters typed since Ctrl+F
    char typed[4] = {};   // those characters, lower-cased (no fallback is longer than two)
};

enum class PrefixStep {
    NotMine,    // no prefix is running and the character does not start one
    Pending,    // the character was taken; the prefix waits for more
    Complete,   // a function key was typed: scanCode holds it
    Cancelled,  // the character does not fit the prefix: taken, and the user hears a beep
};

// Feeds one typed character to the prefix.
PrefixStep prefixFeed(FunctionKeyPrefix& prefix, char32_t typed, int& scanCode);
