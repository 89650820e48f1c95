// The keyboard queue with DOS semantics: an ordinary key is its character code, an extended
// key is 0 followed by its scan code, both queued at once. The presenters and the tests fill it,
// the keyboard reads it; it knows nothing of where the keys come from.
// Called by the keyboard and the presenters; calls the code page and the key codes.
#pragma once

#include <cstdint>

#include "platform/codepage.h"

// Called by presenters and tests: queue an ordinary key, an extended key, a run of text.
void keyboardPush(std::uint8_t byte);
void keyboardPushExtended(std::uint8_t scanCode);
void keyboardPushText(TextView text);
// Empties the queue (start of a test).
void keyboardReset();
// Number of bytes queued.
int keyboardQueued();
// Takes the oldest byte; the queue must not be empty (the keyboard checks).
int keyQueueTake();
