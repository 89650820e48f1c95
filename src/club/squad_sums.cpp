// The squad sums of a club and the book of them that a match day's turns share.
#include "club/squad_sums.h"

#include "reports/squad_lists.h"

SquadSums sumSquad(int club) {
    SquadSums sums;
    const Team& team = game.teams[club];
    for (int k = 1; k <= team.squadCount; ++k) {
        const int player = team.squad[k];
        const Player& p = game.players[player];
        sums.wages += p.salary;
        sums.strengths += p.strength;
        const PositionIndex position = positionIndexOf(player);
        if (position == kNoPosition) continue;
        ++sums.counts[position];
        sums.strengthSums[position] += p.strength;
    }
    return sums;
}

int averageOf(const SquadSums& sums, PositionIndex position) {
    const int count = sums.counts[position];
    return count == 0 ? 0 : sums.strengthSums[position] / count;
}

std::int32_t salaryPerStrength(const SquadSums& sums) {
    if (sums.strengths <= 0) return 0;
    return static_cast<std::int32_t>(static_cast<double>(sums.wages) / static_cast<double>(sums.strengths));
}

SquadSums& sumsOf(SquadBook& book, int club) {
    if (!book.summed[club]) {
        book.clubs[club] = sumSquad(club);
        book.summed[club] = true;
    }
    return book.clubs[club];
}

int foreignersOf(SquadBook& book, int club) {
    if (!book.counted[club]) {
        book.foreigners[club] = countForeignPlayers(club);
        book.counted[club] = true;
    }
    return book.foreigners[club];
}

void squadChanged(SquadBook& book, int club) {
    book.summed[club] = false;
    book.counted[club] = false;
}
