// The console as the web page shows it: 25 rows of 80 characters as text inside the element
// with id "screen", each run of one attribute a span whose classes name its colours in the PC
// palette (f0..f15 the foreground, b0..b7 the background, "k" blinking, "c" the cursor's cell).
// The page's textContent is then the 25 rows joined by newlines, in the glyphs of the display
// table in use, as the headless dumps show them. Called by the web presenter; calls the console
// and the code page. Portable, so the native tests check it.
#pragma once

#include <string>

#include "platform/console.h"

// The HTML of one row (0..24): its runs of one look as spans; cursorCell is the cell
// (row * 80 + column) that shows the cursor, or -1 while it is hidden.
std::string webRowHtml(const ConsoleCell* cells, int row, int cursorCell);
// The HTML of the whole screen: the 25 rows joined by newlines.
std::string webScreenHtml(const ConsoleCell* cells, int cursorCell);
// The cell the console's cursor is in, or -1 while the cursor is hidden.
int webCursorCell();
