// The bytes of the keyboard queue that the game and the presenters agree on: the ordinary
// control keys, the control characters the terminal presenter acts on itself, and the PC scan
// codes of the extended keys (an extended key is queued as kKeyExtended, then its scan code).
// Included by the presenters, the script's key names, the command keys and the input fields.
// Calls nothing.
#pragma once

// Ordinary keys, as they are queued.
inline constexpr int kKeyExtended = 0;    // the first byte of an extended key
inline constexpr int kKeyBell = 7;        // Ctrl+G
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyDelete = 127;    // what most terminals send for Backspace

// Control characters the terminal presenter takes for itself.
inline constexpr char32_t kCtrlC = 3;   // ends the program (raw mode: no SIGINT from the tty)
inline constexpr char32_t kCtrlF = 6;   // starts a function key typed without function keys
inline constexpr char32_t kCtrlL = 12;  // repaints the terminal
inline constexpr char32_t kCtrlZ = 26;  // suspends the game to the shell (raw mode: no SIGTSTP from the tty)

// PC scan codes. F1..F10 are consecutive in each bank; F11 and F12 lie elsewhere.
inline constexpr int kScanAltBackspace = 14;
inline constexpr int kScanShiftTab = 15;
inline constexpr int kScanF1 = 59;
inline constexpr int kScanF10 = 68;
inline constexpr int kScanShiftF1 = 84;
inline constexpr int kScanCtrlF1 = 94;
inline constexpr int kScanAltF1 = 104;
inline constexpr int kScanAltF10 = 113;
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPgUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanCentre = 76;  // keypad 5
inline constexpr int kScanRight = 77;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPgDn = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;
