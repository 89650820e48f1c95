// The squad sums of a club and the book of them that the match days' turns share.
#include "club/squad_sums.h"

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace {

// Adds the amount to the position's sum; a player of no position adds nothing.
void addToPosition(int sums[kPositionCount], PositionIndex position, int amount) {
    if (position != kNoPosition) sums[position] += amount;
}

}  // namespace

SquadSums sumSquad(int club) {
    const Team& team = game.teams[club];
    // Kept in locals and read once: the result being written could, for all the compiler knows,
    // be the club's own record, and it would read the squad and nationality at every place.
    const SquadPlayers players = squadPlayers(club);
    const std::uint32_t home = nationalityNumber(team.nationality);
    std::int32_t wages = 0;
    std::int64_t strengths = 0;
    int foreigners = 0;
    int counts[kPositionCount] = {};
    int strengthSums[kPositionCount] = {};
    for (const int player : players) {
        const Player& p = game.players[player];
        wages += p.salary;
        strengths += p.strength;
        const PositionIndex position = positionIndexOf(player);
        addToPosition(counts, position, 1);
        addToPosition(strengthSums, position, p.strength);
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

void sumStrengths(int club, SquadSums& sums) {
    std::int64_t strengths = 0;
    int strengthSums[kPositionCount] = {};
    for (const int player : squadPlayers(club)) {
        const int strength = game.players[player].strength;
        strengths += strength;
        addToPosition(strengthSums, positionIndexOf(player), strength);
    }
    sums.strengths = strengths;
    for (int i = 0; i < kPositionCount; ++i) sums.strengthSums[i] = strengthSums[i];
}

void squadChanged(SquadBook& book, int club) { book.summed[club] = false; }

void strengthsChanged(SquadBook& book, int club) { book.strengthsOld[club] = book.summed[club]; }

void strengthsChanged(SquadBook& book) {
    for (int t = 1; t <= kTeamCount; ++t) strengthsChanged(book, t);
}

void transferMade(SquadBook& book, int seller, int buyer) {
    squadChanged(book, seller);
    squadChanged(book, buyer);
}

void setSalary(SquadBook& book, int club, int player, std::int32_t salary) {
    Player& p = game.players[player];
    if (book.summed[club]) book.clubs[club].wages += salary - p.salary;
    p.salary = static_cast<std::uint16_t>(salary);
}

void checkBookAnswer(int club, const SquadSums& answer) {
    const SquadSums fresh = sumSquad(club);
    bool same = answer.wages == fresh.wages && answer.strengths == fresh.strengths && answer.foreigners == fresh.foreigners;
    for (int i = 0; i < kPositionCount; ++i)
        same = same && answer.counts[i] == fresh.counts[i] && answer.strengthSums[i] == fresh.strengthSums[i];
    if (!same)
        fatalError("the squad book of club " + std::to_string(club) + " disagrees with its squad (wages " +
                   std::to_string(answer.wages) + " against " + std::to_string(fresh.wages) + ", strengths " +
                   std::to_string(answer.strengths) + " against " + std::to_string(fresh.strengths) + ")");
}
