// Timed waits on the time-of-day clock, and the 32-bit money arithmetic.
#pragma once

#include <cstdint>

// Pauses for ms milliseconds; keys typed meanwhile stay queued.
void waitMs(std::int32_t ms);
// value + amount and value - amount in signed 32-bit arithmetic (wrapping as the records do).
void addLongint(std::int32_t& value, std::int32_t amount);
void subtractLongint(std::int32_t& value, std::int32_t amount);
