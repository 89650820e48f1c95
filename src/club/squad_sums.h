// What the computer clubs' decisions and the auction read of a squad (the wage bill, the
// strengths, the players and strengths of each position), summed in one walk, and the book of
// those sums and of the clubs' foreigners over a match day's turns or a run of forced sales.
// Called by the computer clubs' turn, the auction and the match day; calls core/ only.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/one_based.h"
#include "core/rules.h"

struct SquadSums {
    std::int32_t wages = 0;                  // the salaries of the whole squad, as wageBill sums them
    std::int64_t strengths = 0;              // the strengths of the whole squad
    int counts[kPositionCount] = {};         // players of each position (by PositionIndex)
    int strengthSums[kPositionCount] = {};   // their strengths
};

// One walk over the club's squad.
SquadSums sumSquad(int club);
// The position's sum of strengths over its players, truncated; 0 without any (averageStrength).
int averageOf(const SquadSums& sums, PositionIndex position);
// The wage bill over the strengths, truncated; 0 for a squad whose strengths add up to 0.
std::int32_t salaryPerStrength(const SquadSums& sums);

// The sums of all 32 clubs, each taken the first time it is asked for. Whoever holds a book
// keeps it true: a changed salary is added to its club's wages, a transfer sums both clubs
// again (squadChanged), and after anything else that may change squads, salaries or strengths
// (the office of a human coach, a match) the book is dropped. Nothing in it is global: a
// match day's turns hand one book down to every club's turn and every auction they start.
struct SquadBook {
    OneBased<SquadSums, kTeamCount, "SquadBook.clubs"> clubs;  // by team index; valid where summed
    OneBased<bool, kTeamCount, "SquadBook.summed"> summed;     // clubs[t] holds team t's squad as it stands
    OneBased<int, kTeamCount, "SquadBook.foreigners"> foreigners;  // valid where counted
    OneBased<bool, kTeamCount, "SquadBook.counted"> counted;       // foreigners[t] is team t's count
};

SquadSums& sumsOf(SquadBook& book, int club);
// countForeignPlayers of the club, counted the first time it is asked for. Apart from the sums:
// only a foreign player's bidders and a few sale decisions need it, and it is the dearer walk.
int foreignersOf(SquadBook& book, int club);
// The club's squad lost or gained a player: its sums are taken again when next asked for.
void squadChanged(SquadBook& book, int club);
