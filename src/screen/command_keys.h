// Command keys: function keys, cursor keys, Enter and Esc turned into one-byte codes.
// Called by the office, the reports, the market's screens, the sackings, the new game and the
// saved games; calls the keyboard.
#pragma once

#include <cstdint>

inline constexpr int kCmdNone = 0;
inline constexpr int kCmdF1 = 1;  // F1..F10 are 1..10
inline constexpr int kCmdEnter = 13;
inline constexpr int kCmdEsc = 27;
inline constexpr int kCmdEnd = 201;
inline constexpr int kCmdDown = 202;
inline constexpr int kCmdPgDn = 203;
inline constexpr int kCmdLeft = 204;
inline constexpr int kCmdRight = 206;
inline constexpr int kCmdHome = 207;
inline constexpr int kCmdUp = 208;
inline constexpr int kCmdPgUp = 209;
inline constexpr int kCmdShiftF1 = 221;  // Shift+F1..F10 are 221..230
inline constexpr int kCmdCtrlF1 = 231;   // Ctrl+F1..F10 are 231..240
inline constexpr int kCmdAltF1 = 241;    // Alt+F1..F10 are 241..250

// 0 at once when no key is waiting; otherwise reads keys until a command key arrives.
int pollCommandKey();
// Reads keys until a command key arrives, sleeping while none is typed: what a loop of
// pollCommandKey until a key comes does, without waking up to ask. Never returns 0 for "no key"
// (only the accepted Alt+Backspace gives 0).
int waitCommandKey();
// Discards every key waiting in the keyboard buffer.
void flushKeys();
// Reads keys until Esc (the information screens that ignore every other key).
void waitForEsc();
// Reads keys, upper-cased, until the yes or the no of the language (S or N; Y or N in English);
// returns 'S' or 'N' whatever the language. The key is not echoed.
int readYesNo();
// The key of the answer 'S' or 'N' in the language ('Y' for 'S' in English), as it is echoed.
std::uint8_t answerLetter(int answer);
