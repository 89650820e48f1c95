// Command keys: function keys, cursor keys, Enter and Esc turned into one-byte codes, each
// key's code as the key table gives it (platform/key_table.h).
// Called by the office, the reports, the market's screens, the sackings, the new game and the
// saved games; calls the keyboard and the key table.
#pragma once

#include <cstdint>

#include "platform/key_table.h"

inline constexpr int kCmdNone = 0;
inline constexpr int kCmdF1 = keyNamed("<F1>").command;
inline constexpr int kCmdF2 = keyNamed("<F2>").command;
inline constexpr int kCmdEnter = keyNamed("<Enter>").command;
inline constexpr int kCmdEsc = keyNamed("<Esc>").command;
inline constexpr int kCmdEnd = keyNamed("<End>").command;
inline constexpr int kCmdDown = keyNamed("<Down>").command;
inline constexpr int kCmdPgDn = keyNamed("<PgDn>").command;
inline constexpr int kCmdLeft = keyNamed("<Left>").command;
inline constexpr int kCmdRight = keyNamed("<Right>").command;
inline constexpr int kCmdHome = keyNamed("<Home>").command;
inline constexpr int kCmdUp = keyNamed("<Up>").command;
inline constexpr int kCmdPgUp = keyNamed("<PgUp>").command;

// 0 at once when no key is waiting; otherwise reads keys until a command key arrives.
int pollCommandKey();
// Reads keys until a command key arrives, sleeping while none is typed: what a loop of
// pollCommandKey until a key comes does, without waking up to ask. Never returns 0 for "no key"
// (only the accepted Alt+Backspace gives 0).
int waitCommandKey();
// Reads one key: an ordinary key's byte, or -1 for an extended key, which is read whole so
// that none of its scan codes can pass for an ordinary key (Alt+] is 0, 27, an Esc; Delete is
// 0, 83, an 'S'). The one reader of a key that is not a command: the fields, the yes/no, the
// roster's digits, the pauses for any key.
int readOrdinaryKey();
// Discards every key waiting in the keyboard buffer.
void flushKeys();
// Reads keys until Esc (the information screens that ignore every other key).
void waitForEsc();
// Reads keys, upper-cased, until the yes or the no of the language (S or N; Y or N in English);
// returns 'S' or 'N' whatever the language. The key is not echoed.
int readYesNo();
// The key of the answer 'S' or 'N' in the language ('Y' for 'S' in English), as it is echoed.
std::uint8_t answerLetter(int answer);
