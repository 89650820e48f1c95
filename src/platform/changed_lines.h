// What a player who listens is told of the screen each time the game asks for a key: the rows
// that changed since the last time, as plain text in reading order (box by box where boxes stand
// side by side), with the item that has the player's eye (the field being typed, a chooser's
// highlighted name) said last and marked "→".
// The page's reader mode and the terminal's --plain lines both say these lines.
// Called by the web presenter and the plain presenter; calls the code page only (the rule is
// pure: two screens and their focus cells in, lines out).
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

// The mark before the focus piece's text.
inline constexpr const char* kFocusMark = "→";

// The screen is read in pieces: the words of one row inside one box, through the display
// table, frames and blocks taken as blanks, every run of blanks made one. A row holds one piece
// for each box it crosses where two frames stand side by side (the office's panels); a single
// frame inside a box (a table's rule) splits nothing.
// One row's pieces joined by blanks.
std::string readerRowText(const ConsoleCell* row);

// The pieces of now whose text differs from before's at the same row and box, panel by panel
// (the boxes at the left top to bottom, then those to their right), blank ones left out; the
// focus piece (the one holding nowFocus, a cell row * 80 + column, or -1 for none) is left out
// of that order and said last, after "→ ", when its text changed, the focus moved (nowFocus !=
// beforeFocus) or anything else is said; an empty field is "→" alone. before may be null: every
// piece of now counts as changed. At most as many lines as the screen has pieces.
std::vector<std::string> changedLines(const ConsoleCell* before, int beforeFocus, const ConsoleCell* now, int nowFocus);

// The screen the player was last told about, kept by a presenter between two key requests.
struct ToldScreen {
    ConsoleCell cells[kScreenWidth * kScreenHeight];  // the console at the last key request
    int focus = -1;                                   // its focus cell then (consoleFocusCell)
    bool any = false;                                 // false until the first key request
};

// At a key request: the changed lines of the console against told, which then holds the
// console as it is now. Reads the console; called by the presenters.
std::vector<std::string> linesSinceTold(ToldScreen& told);
