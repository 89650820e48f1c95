// Timed waits on the time-of-day clock.
// Called by the screens that pause (the live screen, the draws, the auction, the season's boxes);
// calls the clock and the host's sleep.
#pragma once

#include <cstdint>

// Pauses for ms milliseconds; keys typed meanwhile stay queued.
void waitMs(std::int32_t ms);
