// The free-text line field and the bounded number field.
// Called by the auction, the salary talks, the help panel, the new game, the roster and the saved
// games; calls the console and the command keys.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codepage.h"

// An editable text field at the cursor, pre-filled with initial; returns the CP437 text typed,
// or the empty string after Esc.
std::string readLine(int maxLength, TextView initial);
// A number field of 8 columns at the cursor; returns a value in [minimum, maximum].
std::int32_t readNumber(std::int32_t minimum, std::int32_t maximum);
