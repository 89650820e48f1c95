// Reals as decimal text, the same on every compiler's library: the command line's --speed is
// read and the simulation's timings written through here (std::from_chars and std::to_chars
// for reals are missing from some libraries, the web build's among them). Called by the
// command line and main; calls the C library in the "C" numbers the game keeps.
#pragma once

#include <string>

// A decimal number written as C writes one ("2", "0.5", ".5", "1e1"), read whole and rounded
// to the nearest double: no blanks, no "+", no hexadecimal form and nothing out of a double's
// range; false otherwise. "inf" and "nan" are read as such.
bool parseDecimal(const std::string& text, double& out);
// value rounded to the given decimals, without exponent ("3.142"); "?" when it does not fit 63
// characters.
std::string formatFixed(double value, int decimals);
