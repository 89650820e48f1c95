// The curses key reader of the terminal's front ends: waits in curses for what the user types,
// decodes it (platform/terminal_keys) into the DOS keyboard queue, and handles the keys that are
// the front end's own: Ctrl+C ends the program, Ctrl+L shows the screen again, Ctrl+Z stops the
// job, and Ctrl+F starts a function key's prefix. Where the two front ends differ (the terminal
// repaints on a resize and beeps at a prefix that came to nothing; the plain lines draw nothing
// and stay silent) the front end says so in its KeyReaderActions table.
// Called by the terminal presenter and the plain presenter; calls ncursesw, the terminal keys
// and the key queue.
#pragma once

#include "platform/terminal_keys.h"

constexpr int kKeyPollMs = 20;         // keyPressed: long enough to idle, short enough to feel instant
constexpr int kKeyEscapeDelayMs = 25;  // a lone Esc is told from the start of a key's sequence

// What a front end does where the front ends differ: const data, one table per front end.
struct KeyReaderActions {
    bool (*keysAccepted)();      // false: a key typed now is dropped (the game cannot be seen)
    void (*resized)();           // the window changed size
    void (*showAgain)();         // Ctrl+L: the screen again, as the front end shows it
    void (*suspend)();           // Ctrl+Z: the job stopped, and taken back after fg
    bool beepsCancelledPrefix;   // a Ctrl+F prefix that came to nothing sounds the terminal's bell
};

// One front end's reading of keys; the front end's state holds it, the calls below write it.
struct KeyReader {
    const KeyReaderActions* actions = nullptr;  // the front end's table, set by keyReaderStart
    FunctionKeyNumbering numbering = FunctionKeyNumbering::Xterm;  // the terminal's function keys
    FunctionKeyPrefix prefix;                   // a Ctrl+F function key being typed
    bool interrupted = false;                   // Ctrl+C was typed: the host ends the program
};

// Before newterm: the character type curses reads (and writes) in is UTF-8 whatever the locale
// the player runs in, the player's own when it is UTF-8; the numeric conventions stay "C", so
// that nothing else in the game changes.
void chooseUtf8Characters();
// After newterm and set_term: teaches curses the key sequences, reads the function keys'
// numbering, and forgets any prefix and Ctrl+C of an earlier run.
void keyReaderStart(KeyReader& reader, const KeyReaderActions& actions);
// Waits up to timeoutMs (-1: without limit) for one key or resize and decodes it; false when
// nothing came.
bool keyReaderReadOne(KeyReader& reader, int timeoutMs);
// Decodes every key that has already arrived, so typeahead reaches the queue in one go.
void keyReaderReadWaiting(KeyReader& reader);
