// Writing on the console for the game's screens: positions, texts, numbers, padding, centring;
// and paint, the one place that leaves the screens out when nobody watches.
// Called by every screen and the season's conductor; calls the console, the speaker and the
// host.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "platform/host.h"

// The one place where a simulation leaves the screens out: the painter runs only when anybody
// watches (platform/host.h). The season conductor calls every painter through it, after the
// rules that changed the records it shows; a painter only reads, so leaving it out cannot
// change the game. The writing routines below always write: what is drawn outside a painter
// (a clear between screens, the title) is drawn in a simulation too, at no cost worth a test.
template <typename Painter>
void paint(Painter&& painter) {
    if (anybodyWatches()) painter();
}

// The window, by absolute corners, and the cursor inside it (see platform/console.h).
void setWindow(int x1, int y1, int x2, int y2);
void setFullWindow();
void gotoXY(int x, int y);
int whereX();
int whereY();
void writeText(TextView text);
void writeText(const std::string& cp437);  // a std::string of CP437 bytes
void writeChar(std::uint8_t c);
// Ends the line: the cursor to column 1 of the next row (the window scrolls at its bottom).
void endLine();
// The text, then the end of the line.
void writeLine(TextView text);
// A number right-aligned in width columns; width 0 = its natural width.
void writeNumber(long value, int width = 0);
// gotoXY then writeText.
void writeAt(int x, int y, TextView text);
// gotoXY then writeNumber.
void writeNumberAt(int x, int y, long value, int width = 0);
void clearToEndOfLine();
// Writes blanks from the cursor up to, but not including, column.
void padToColumn(int column);
// Blanks the current row from left to right - 1 and writes the text centred between the two.
// A text longer than right - left + 1 writes nothing.
void centreText(int left, int right, TextView text);

// The text that follows the number n as its ordinal ("ª JORNADA" after 1), with its leading
// "ª" or "º" made the ending of the language ("st ROUND" in English).
std::string ordinalText(long n, TextView text);
// writeNumber(n, width), then ordinalText(n, text).
void writeOrdinal(long n, TextView text, int width = 0);

// The bell character (a beep), then the speaker switched off again.
void beep();

// A std::string of CP437 bytes seen as a TextView (valid while the string lives).
TextView viewOf(const std::string& cp437);
// The other way: a TextView's bytes as a std::string of its own.
std::string textOf(TextView text);
