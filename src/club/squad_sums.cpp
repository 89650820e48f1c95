// The squad sums of a club and the book of them that the match days' turns share.
#include "club/squad_sums.h"

#include <cstdint>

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

namespace {

// The places of the club's squad, as a walk over it sees them, that hold the player.
int placesHolding(int club, int player) {
    int count = 0;
    for (const int listed : squadPlayers(club)) count += listed == player;
    return count;
}

// Adds the player's share of a squad's sums, with the salary given, taken sign times.
void addShare(SquadSums& sums, int club, int player, std::int32_t salary, int sign) {
    const Player& p = game.players[player];
    sums.wages += sign * salary;
    sums.strengths += sign * p.strength;
    const PositionIndex position = positionIndexOf(player);
    if (position == kNoPosition) return;
    sums.counts[position] += sign;
    sums.strengthSums[position] += sign * p.strength;
    sums.foreigners += sign * isForeigner(player, club);
}

}  // namespace

void transferMade(SquadBook& book, int seller, int buyer, int player, std::uint16_t formerSalary) {
    // The shares add up to a fresh walk when the player is now listed once, at the buyer's.
    if (seller == buyer || placesHolding(seller, player) != 0 || placesHolding(buyer, player) != 1) {
        squadChanged(book, seller);
        squadChanged(book, buyer);
        return;
    }
    if (book.summed[seller]) addShare(book.clubs[seller], seller, player, formerSalary, -1);
    if (book.summed[buyer]) addShare(book.clubs[buyer], buyer, player, game.players[player].salary, +1);
}
