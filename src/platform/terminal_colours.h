// The PC text attributes on a curses terminal: the PC's own 16 colours on a 256-colour terminal,
// the terminal's 16 when it has only those, 8 colours with bold for the bright foregrounds when
// not, bold and reverse video on a terminal without colour.
// Called by the terminal presenter; calls ncursesw.
#pragma once

#include <cstdint>

// How one console attribute is shown.
struct CellLook {
    unsigned attributes = 0;  // curses video attributes (A_BOLD, A_BLINK, A_REVERSE)
    short pair = 0;           // curses colour pair
    bool blank = false;       // text in its own background colour: drawn as a blank
};

// Chooses the colour mode of the terminal and sets up its colour pairs; after newterm.
void terminalColoursStart();
// The look of an attribute byte (blink<<7 | background<<4 | foreground).
CellLook lookOfAttribute(std::uint8_t attribute);
