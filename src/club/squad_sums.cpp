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

void sumStrengths(int club, SquadSums& sums) {
    // In registers, as sumSquad does it.
    std::int64_t strengths = 0;
    int strengthSums[kPositionCount] = {};
    for (const int player : squadPlayers(club)) {
        const int strength = game.players[player].strength;
        strengths += strength;
        const PositionIndex position = positionIndexOf(player);
        for (int i = 0; i < kPositionCount; ++i) strengthSums[i] += strength & -static_cast<int>(position == i);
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

TransferMark markTransfer(int seller, int buyer, int player) {
    return {seller, buyer, player, game.teams[seller].squadCount, game.teams[buyer].squadCount,
            game.players[player].salary};
}

void transferMade(SquadBook& book, const TransferMark& mark) {
    const Team& seller = game.teams[mark.seller];
    const Team& buyer = game.teams[mark.buyer];
    // The shares add up to a fresh walk only when the walks cover both squads whole, before and
    // after, and the player was listed once, at the seller's.
    const bool moved = seller.squadCount == mark.sellerCount - 1 && buyer.squadCount == mark.buyerCount + 1;
    const bool whole = mark.sellerCount <= kMaxSquad && mark.buyerCount >= 0 && buyer.squadCount <= kMaxSquad;
    if (!moved || !whole || mark.seller == mark.buyer || placesHolding(mark.seller, mark.player) != 0 ||
        placesHolding(mark.buyer, mark.player) != 1) {
        squadChanged(book, mark.seller);
        squadChanged(book, mark.buyer);
        return;
    }
    if (book.summed[mark.seller]) addShare(book.clubs[mark.seller], mark.seller, mark.player, mark.salary, -1);
    if (book.summed[mark.buyer])
        addShare(book.clubs[mark.buyer], mark.buyer, mark.player, game.players[mark.player].salary, +1);
}
