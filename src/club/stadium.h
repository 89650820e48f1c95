// The stadium: the price of a stand and the screen that shows the stands and builds new ones.
// Called by the office (the screen) and the computer clubs' turn (the price); calls the screen
// toolkit and the money arithmetic.
#pragma once

#include <cstdint>

// Round(economyFactor) x 100000, never less than 100000.
std::int32_t standPrice();
// Appends a new stand and takes its price from the money, into debt if need be.
void buildStand(int club);
// The screen and its question; returns when the coach declines or leaves. Every S answer builds
// a stand and takes its price.
void showStadium(int club);
