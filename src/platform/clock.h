// The clock: time of day in hundredths, on the real clock or on a virtual one that the waits
// advance (platform/sleep.h). It only tells time; --speed X makes the real one run X times
// faster.
// Called by the waits, the random generator (its clock seed), the presenters and main;
// calls the OS clock.
#pragma once

#include <cstdint>

inline constexpr long kHundredthsPerDay = 8640000;
// Where a virtual clock starts (the headless runs and the tests): noon.
inline constexpr long kVirtualClockStart = 12 * 360000L;

// Time of day in hundredths: hours*360000 + minutes*6000 + seconds*100 + hundredths.
// On the real clock it runs X times faster under --speed X, so waits measured on it shrink.
long clockHundredths();
// Nanoseconds of a monotonic clock (for seeding only).
std::uint64_t clockMonotonicNs();

// --speed X (X > 0), and the speed in use.
void clockSetSpeed(double speed);
double clockSpeed();
// Switches to the virtual clock, starting at the given time of day.
void clockUseVirtual(long startHundredths);
bool clockIsVirtual();
// Moves the virtual clock on by ms milliseconds (a wait on the virtual clock).
void clockAdvanceVirtual(long ms);
// The real clock again, at speed 1 (between tests).
void clockReset();
