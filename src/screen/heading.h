// The heading of a whole screen: the screen cleared in one role, and a title centred on a row
// (usually inside a box drawn in another role). Called by the season reports, the stadium, the
// season's prizes, the sackings, the coach roster and the history screen; calls screen/boxes,
// screen/colours and screen/text.
#pragma once

#include "platform/codepage.h"

// The screen cleared in a role, with the full screen as window.
void clearScreenIn(int role);
// A title centred on a row between two columns (both included), in the current colours.
void centreOnRow(int row, int left, int right, TextView text);
