// The clock: time of day in hundredths and millisecond delays. Waits sleep, nothing spins.
// --speed X divides every wait and delay by X; the headless presenter runs a virtual clock
// that a wait advances at once.
#pragma once

#include <cstdint>

inline constexpr long kHundredthsPerDay = 8640000;

// Time of day in hundredths: hours*360000 + minutes*6000 + seconds*100 + hundredths.
// On the real clock it runs X times faster under --speed X, so waits measured on it shrink.
long clockHundredths();
// Nanoseconds of a monotonic clock (for seeding only).
std::uint64_t clockMonotonicNs();

// A pause of ms milliseconds of game time, shown to a --trace-waits driver first.
void delayMs(long ms);
// Shows a coming pause of ms game milliseconds to a --trace-waits driver (waitMs calls it once).
void clockAnnounceWait(long ms);
// The same pause without the trace (waitMs traces once, then sleeps in pieces).
void clockSleepMs(long ms);

// --speed X (X > 0).
void clockSetSpeed(double speed);
// Switches to the virtual clock, starting at the given time of day.
void clockUseVirtual(long startHundredths);
bool clockIsVirtual();
