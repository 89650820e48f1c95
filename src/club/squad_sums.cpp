// The squad sums of a club and the book of them that a match day's turns share.
#include "club/squad_sums.h"

#include <cstdint>

SquadSums sumSquad(int club) {
    const Team& team = game.teams[club];
    // Kept in locals and read once: the result being written could, for all the compiler knows,
    // be the club's own record, and it would read the squad and nationality at every place.
    const SquadPlayers players = squadPlayers(club);
    const std::uint32_t home = nationalityNumber(team.nationality);
    std::int32_t wages = 0;
    std::int64_t strengths = 0;
    int foreigners = 0;
    // Each position's count and strengths in a register of its own, added to without a branch
    // (positions follow no order in a squad) and without going through memory.
    int counts[kPositionCount] = {};
    int strengthSums[kPositionCount] = {};
    for (const int player : players) {
        const Player& p = game.players[player];
        wages += p.salary;
        strengths += p.strength;
        const PositionIndex position = positionIndexOf(player);
        for (int i = 0; i < kPositionCount; ++i) {
            const bool here = position == i;
            counts[i] += here;
            strengthSums[i] += p.strength & -static_cast<int>(here);
        }
        // Added, not branched on: who is a foreigner follows no pattern.
        foreigners += (position != kNoPosition) & (nationalityNumber(p.nationality) != home);
    }
    SquadSums sums;
    sums.wages = wages;
    sums.strengths = strengths;
    sums.foreigners = foreigners;
    for (int i = 0; i < kPositionCount; ++i) {
        sums.counts[i] = counts[i];
        sums.strengthSums[i] = strengthSums[i];
    }
    return sums;
}

void squadChanged(SquadBook& book, int club) { book.summed[club] = false; }
