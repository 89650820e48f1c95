// The fixed double round robin every division plays: who meets whom in a round, and who is at home.
// Called by the live screen, the simulation, the tables, the office and the reports; calls core/
// only.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Position 1..8 of each division slot in base rounds 1..7: FixtureTable[baseRound - 1][slot - 1].
// Positions (1,2), (3,4), (5,6), (7,8) are the round's matches; the odd position is at home.
inline constexpr int kBaseRounds = kClubsPerDivision - 1;  // each club meets each other once
extern const std::int8_t FixtureTable[kBaseRounds][kClubsPerDivision];

// Every query names the round it asks about (1..14) and reads nothing else of the game: a report
// that walks the season's rounds asks about each without touching the round being played.

// Position of a division slot (1..8) in the round; rounds 8..14 swap home and away.
int fixturePosition(int slot, int round);
// The slot whose position is the given one in the round (the last match; 0 if none).
int slotAtPosition(int position, int round);
// The team index of the club's opponent in the round.
int opponentOf(int team, int round);
// The home and away club of match k (1..4, listing order) of a division in the round.
int homeClubOf(int division, int match, int round);
int awayClubOf(int division, int match, int round);
// True when the club plays at home in the round.
bool playsAtHome(int team, int round);
