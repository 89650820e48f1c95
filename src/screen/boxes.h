// The three box styles with their opening animation, and the window clear built on them.
// Called by every screen; calls the console, the host's sleep and screen/text.
#pragma once

// Absolute corners; the interior is cleared in the current colours. A box that leaves the
// screen is not drawn; a single or double box ending in (80,25) is not drawn either.
void drawPlainBox(int x1, int y1, int x2, int y2);
void drawSingleBox(int x1, int y1, int x2, int y2);
void drawDoubleBox(int x1, int y1, int x2, int y2);
// Clears the current window with the opening animation (a plain box over the whole window).
void clearWindow();
