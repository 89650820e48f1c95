// The keyboard queue with DOS semantics: an ordinary key is its character code, an extended
// key is 0 followed by its scan code, both queued at once. The presenters fill the queue.
#pragma once

#include <cstdint>

#include "platform/codepage.h"

// Blocks until a byte is available and returns it (0..255).
int readKey();
// True when a byte is already queued; never waits and never asks the presenter for input.
bool keyBuffered();
// The idle poll of a command screen: has the user pressed a key? May wait up to ~20 ms in the
// terminal; the headless presenter answers by delivering the next script key.
bool keyPressed();

// Upper-cases a, b .. z (and the CP437 lower-case letters with an upper-case twin).
int upcaseKey(int key);

// Called by presenters and tests: queue an ordinary key, an extended key, a run of text.
void keyboardPush(std::uint8_t byte);
void keyboardPushExtended(std::uint8_t scanCode);
void keyboardPushText(TextView text);
// Empties the queue (start of a test).
void keyboardReset();
// Number of bytes queued.
int keyboardQueued();
