// What a player who listens is told of the screen each time the game asks for a key: the rows
// that changed since the last time, as plain text in reading order, with the item that has the
// player's eye (the field being typed, a chooser's highlighted name) said last and marked "→".
// The page's reader mode and the terminal's --plain lines both say these lines.
// Called by the web presenter and the plain presenter; calls the code page only (the rule is
// pure: two screens and their focus cells in, lines out).
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

// The mark before the focus row's text.
inline constexpr const char* kFocusMark = "→";

// One row of 80 cells as it is read: through the display table, box-drawing and block
// characters taken as blanks, every run of blanks made one, none at either end.
std::string readerRowText(const ConsoleCell* row);

// The rows of now whose text differs from before's, top to bottom, blank ones left out; the
// focus row (the row of nowFocus, a cell row * 80 + column, or -1 for none) is left out of that
// order and said last, after "→ ", when its text changed, the focus moved there (nowFocus !=
// beforeFocus) or any other row is said. before may be null: every row of now counts as changed. At most 25 lines.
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
