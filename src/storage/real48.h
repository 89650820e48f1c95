// The 6-byte binary real of the saved games: exponent byte biased by 129, a 39-bit fraction
// and a sign bit. In memory the game holds doubles; this is the one way to and from the file.
// Called by the record codec and the save image; calls nothing.
#pragma once

#include <cstdint>

inline constexpr int kReal48Bytes = 6;

// Exponent byte 0 reads as 0.0 whatever the other five bytes hold.
double decodeReal48(const std::uint8_t bytes[kReal48Bytes]);
// Rounds to the nearest 39-bit fraction. 0.0, values too small for the format and NaN become
// six zero bytes; values too large become the largest real of their sign.
void encodeReal48(double value, std::uint8_t bytes[kReal48Bytes]);
