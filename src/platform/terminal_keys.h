// Key decoding for the terminal's front ends: what curses reads (key codes and typed characters)
// becomes the DOS bytes of the keyboard queue, and the Ctrl+F prefix stands in for the
// function keys that desktops and terminals keep for themselves.
// Called by the terminal key reader (platform/terminal_key_reader); calls ncursesw, the key
// codes and the key decoding.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"
#include "platform/key_decoding.h"

// How the terminal's terminfo entry numbers the function keys beyond F10.
enum class FunctionKeyNumbering {
    Xterm,  // KEY_F(13..24) Shift, (25..36) Ctrl, (49..60) Alt: xterm, VTE, tmux, screen
    Linux,  // the Linux console: F11, F12 are Shift+F1, F2 and KEY_F(13..20) Shift+F3..F10
};

// Teaches curses the xterm, VTE, Konsole (SS3) and ESC-prefixed forms of the modified function
// and cursor keys, so a terminfo entry without them (TERM=screen under tmux) still decodes them
// instead of letting their ESC reach the game as Esc. Called once after newterm.
void terminalDefineKeySequences();
// The numbering of the terminal curses runs on (read from its kf13 entry).
FunctionKeyNumbering terminalFunctionKeyNumbering();

// The DOS key of a curses key code (KEY_F(n), KEY_UP, the codes taught above ...).
DosKey dosKeyOfKeyCode(int keyCode, FunctionKeyNumbering numbering);
