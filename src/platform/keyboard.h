// The keyboard as the game reads it: a blocking read, a look at the typeahead and the idle
// poll. The bytes come from the queue (platform/key_queue.h); when it is empty the host asks
// the running presenter for more.
// Called by the command keys (which every other reader of keys goes through), the key test,
// the saved games and the top scorers; calls the key queue and the host.
#pragma once

#include "platform/key_queue.h"

// Blocks until a byte is available and returns it (0..255).
int readKey();
// True when a byte is already queued; never waits and never asks the presenter for input.
bool keyBuffered();
// The idle poll of a command screen: has the user pressed a key? May wait up to ~20 ms in the
// terminal; the headless presenter answers by delivering the next script key.
bool keyPressed();

// Upper-cases a, b .. z (and the CP437 lower-case letters with an upper-case twin).
int upcaseKey(int key);
