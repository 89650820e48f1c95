// The transfer auction: a player put up for sale goes to the club offering the best salary.
#pragma once

#include <cstdint>

// The whole sale, screen included; an askingPrice of 0 lets the auction set the price.
void auctionPlayer(int club, int player, std::int32_t askingPrice);
