// The 80 x 25 text console the game writes into, the way a DOS program wrote into text-mode
// video memory: 2000 cells of {CP437 byte, attribute}, a current window, a cursor relative to
// that window, and a current attribute. A presenter (terminal or headless) shows these cells.
// Called by the screen toolkit, the office, the saved games, the host and the presenters; calls
// the code page only.
#pragma once

#include <cstdint>

#include "platform/codepage.h"

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

// One screen cell. attribute = blink<<7 | background<<4 | foreground (the VGA layout).
struct ConsoleCell {
    std::uint8_t character;  // CP437 byte shown in the cell
    std::uint8_t attribute;  // colours of the cell
};

// Sets the window by absolute corners; an empty rectangle or one leaving the screen is ignored.
// An accepted window puts the cursor at its (1,1).
void consoleSetWindow(int x1, int y1, int x2, int y2);
void consoleGetWindow(int& x1, int& y1, int& x2, int& y2);
// Cursor relative to the window; a position outside it is ignored.
void consoleGotoXY(int x, int y);
int consoleWhereX();
int consoleWhereY();
// Text colour (above 15: value mod 16, blinking) and background (shown mod 8).
void consoleSetTextColour(int colour);
void consoleSetBackColour(int colour);
int consoleTextColour();  // as last set, 0..31
int consoleBackColour();  // as last set
// Sets the whole attribute byte at once (used to restore a saved one).
void consoleSetAttribute(std::uint8_t attribute);
std::uint8_t consoleAttribute();

// Writes at the cursor and advances, wrapping at the window's right edge and scrolling at its
// bottom. CR, LF, BS and BEL act as controls; every other byte is written as a glyph.
void consoleWriteChar(std::uint8_t c);
void consoleWrite(TextView text);
// Writes n copies of a character.
void consoleWriteRepeated(std::uint8_t c, int n);
// A number in decimal, right-aligned in width (0 = its natural width).
void consoleWriteNumber(long value, int width = 0);
// Blanks in the current attribute over the window; cursor to (1,1).
void consoleClearWindow();
// Blanks from the cursor to the window's right edge; cursor unchanged.
void consoleClearToEol();

// The cell at absolute (x, y), 1-based.
ConsoleCell consoleCell(int x, int y);
// The whole screen, row-major, for presenters.
const ConsoleCell* consoleCells();
// Whole console back to its start state: full window, cursor (1,1), light grey on black, blanks.
void consoleReset();
// Number of beeps written since start (the BEL character); the presenters sound them.
int consoleBeepCount();
// Whether the terminal shows the cursor: only while a line or number field reads; hidden
// otherwise, so it does not jump about the screen as the game writes.
void consoleShowCursor(bool shown);
bool consoleCursorShown();
// The screen cell (row * 80 + column, from 0) the cursor is in, a cursor past the right or
// bottom edge counted in the last column or row: where the presenters show it.
int consoleCursorIndex();
// A chooser's highlighted item, noted by the chooser's painter right after writing it: the
// cell at (x, y) of the window starts it, and it stays the chosen item while that cell keeps
// the colours it had when noted, until another item is noted or the console is reset. Nothing
// on the screen changes; the terminal's cursor and the reader modes go there.
void consoleNoteChosen(int x, int y);
// Where the player's eye is (row * 80 + column): the cursor while a field reads, else the
// chosen item's first cell, else -1.
int consoleFocusCell();
