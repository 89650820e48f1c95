// The 16-bit counters of the records count up to their maximum (or down to their minimum) and
// stay there: over a long run a coach's games would otherwise wrap to -32768, which makes him
// unsackable, and -1 would make the merit's divisor 0. Called wherever such a counter moves.
// Calls nothing.
#pragma once

#include <cstdint>
#include <limits>

inline void countUp(std::int16_t& counter) {
    if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}

// The same downwards: the life of the one stand a club keeps after it ran out goes on falling
// every round, and would wrap to +32767 after some 2,300 seasons.
inline void countDown(std::int16_t& counter) {
    if (counter > std::numeric_limits<std::int16_t>::min()) --counter;
}
