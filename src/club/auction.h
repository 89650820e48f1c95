// The transfer auction: a player put up for sale goes to the club offering the best salary.
// Called by the office (a coach's sale), the computer clubs' turn, the salary talks and the
// forced sales of clubs in debt; calls the squad sums, the squad lists and the screen toolkit.
#pragma once

#include <cstdint>

#include "club/squad_sums.h"

// The whole sale, screen included; an askingPrice of 0 lets the auction set the price. The
// caller learns the outcome from the squads: the player has left the seller, or his lockRounds
// is 5 after a sale without offers, or nothing changed when the sale was refused (the seller's
// last goalkeeper, or a squad of 14 or fewer).
void auctionPlayer(int seller, int player, std::int32_t askingPrice);
// The same sale reading the squads' sums from the book of a match day's turns (or of a run of
// forced sales) instead of walking up to 32 squads, and keeping it true after a transfer.
void auctionPlayer(int seller, int player, std::int32_t askingPrice, SquadBook& book);
// The salary the bidder offers for the player at that price, a multiple of 100 in 0..64000.
// A human coach types it on the auction screen; a computer club works it out from its needs.
std::int32_t computeOffer(int bidder, int player, std::int32_t price);
// The club's wage bill over the sum of its players' strengths, truncated; 0 for a squad whose
// strengths add up to 0.
std::int32_t salaryPerStrength(int team);
// Moves the player from seller to buyer at that salary, the price from buyer to seller, and
// logs the transfer in the list of the last 15. False, and nothing changed, when he is not the
// seller's or the buyer has no room.
bool completeTransfer(int seller, int buyer, int player, std::int32_t price, std::int32_t salary);
