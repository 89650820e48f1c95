// The computer club's turn: five salary reviews, a stand when the ground is full, perhaps one
// player put up for auction, and the strongest eleven with its bench.
#include "club/computer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "club/auction.h"
#include "club/squad_sums.h"
#include "club/stadium.h"
#include "core/game_state.h"
#include "core/money.h"
#include "core/rules.h"
#include "match/lineup.h"
#include "platform/random.h"

namespace {

constexpr int kSalaryReviews = 5;
constexpr int kPlayersLookedAt = 5;     // a review gives up after this many random picks
constexpr int kLockForReview = 3;       // a player protected for longer keeps his salary
constexpr int kStandsBuiltInDebt = 10;  // below this many stands a full ground is built on credit
constexpr int kLockForSale = 3;         // a foreigner protected for longer is not sold
constexpr int kForeignersToKeepHome = 5;
constexpr int kSquadToKeepHome = 15;    // a squad of this size or less keeps its home players
constexpr int kLargeSquad = 16;
constexpr int kSquadToKeepAll = 13;
constexpr int kSpareGoalkeepers = 3;
constexpr int kPriceRounds = 30;        // a sale asks thirty times the player's salary worth

// The players a club keeps of a position before it sells one of them. In the order of
// positionIndexOf, which indexes it.
struct PositionFloor {
    const char* position;  // two-letter code
    int keep;              // players of that position the club must have before selling one
};
const PositionFloor kPositionFloors[] = {
    {kGoalkeeper, 2},
    {kDefender, 5},
    {kMidfielder, 5},
    {kForward, 3},
};
static_assert(std::size(kPositionFloors) == kPositionCount);

int randomSquadPlayer(const Team& team) { return team.squad[randomInt(team.squadCount) + 1]; }

// The first of up to five random players who may renegotiate (each passes a one-in-three roll);
// 0 when none does.
int pickPlayerForReview(const Team& team) {
    for (int look = 1; look <= kPlayersLookedAt; ++look) {
        int player = randomSquadPlayer(team);
        const Player& p = game.players[player];
        if (p.holdCount == 0 && p.lockRounds <= kLockForReview && randomInt(3) == 0) return player;
    }
    return 0;
}

// The position a sale must leave well enough covered; true when the club has enough of them.
bool keepsEnoughOf(int player, const SquadSums& sums) {
    const PositionIndex position = positionIndexOf(player);
    return position != kNoPosition && sums.counts[position] >= kPositionFloors[position].keep;
}

// A foreign goalkeeper goes when the club has three keepers who are as good as its defence.
bool isSpareForeignGoalkeeper(int club, int player, const SquadSums& sums) {
    const Player& p = game.players[player];
    return isForeigner(player, club) && playsAs(player, kGoalkeeper) && sums.counts[kGk] >= kSpareGoalkeepers &&
           averageOf(sums, kGk) > averageOf(sums, kDf) - 5 && p.lockRounds < kLockForSale;
}

// A strong goalkeeper of a club with three of them may go even though he is above the average.
bool isStrongSpareGoalkeeper(int player, const SquadSums& sums) {
    return playsAs(player, kGoalkeeper) && sums.counts[kGk] >= kSpareGoalkeepers &&
           game.players[player].strength > averageOf(sums, kDf) + 10;
}

// The club's squad as it stands is read from the turn's book.
bool decideSale(int club, int player, SquadBook& book) {
    const Team& team = game.teams[club];
    const SquadSums& sums = sumsOf(book, club);
    const Player& p = game.players[player];
    const PositionIndex position = positionIndexOf(player);
    int average = position != kNoPosition ? averageOf(sums, position) : 0;

    bool sell = p.lockRounds <= kLockForSale;
    if (!isForeigner(player, club)) {
        sell = randomInt(4) == 0 && p.strength <= average;
        bool manyForeigners = team.squadCount > kLargeSquad && sums.foreigners >= kForeignersToKeepHome;
        if (manyForeigners || team.squadCount <= kSquadToKeepHome) sell = false;
    }
    if (team.squadCount <= kSquadToKeepAll) sell = false;
    if (isSpareForeignGoalkeeper(club, player, sums)) sell = true;
    if (!sell) return false;
    return p.strength < average + 3 || isStrongSpareGoalkeeper(player, sums);
}

}  // namespace

// One review, with the wage bills and strengths of the club and of the division's clubs read
// from the book; the new salary goes into the club's wages there, so that the next review, the
// sale and the wages paid after the turn see it.
void reviewSalary(int club, SquadBook& book) {
    Team& team = game.teams[club];
    if (team.squadCount < 1) return;
    int player = pickPlayerForReview(team);
    if (player == 0) return;
    Player& p = game.players[player];
    const SquadSums& ownSums = sumsOf(book, club);
    std::int32_t own = salaryPerStrength(ownSums) * p.strength;
    std::int32_t other = salaryPerStrength(sumsOf(book, randomClubOfDivision(divisionOf(club)))) * p.strength;
    std::int32_t salary = (own + other) / 2;
    std::int32_t wages = ownSums.wages;
    if (team.money < wages) salary = salary * 8 / 10;
    if (team.money > 5 * static_cast<std::int64_t>(wages)) salary = salary * 11 / 10;
    salary = std::clamp(roundDownToHundreds(salary), kLowestSalary, kHighestSalary);
    setSalary(book, club, player, salary);
    p.lockRounds = kLockLong;
}

void considerSale(int club, SquadBook& book) {
    const Team& team = game.teams[club];
    if (team.squadCount < 1) return;
    int player = randomSquadPlayer(team);
    if (!decideSale(club, player, book)) return;
    std::int64_t price =
        static_cast<std::int64_t>(salaryPerStrength(sumsOf(book, randomClubOfDivision(divisionOf(club))))) *
        game.players[player].strength * kPriceRounds;
    if (keepsEnoughOf(player, sumsOf(book, club)))
        auctionPlayer(club, player, static_cast<std::int32_t>(std::min<std::int64_t>(price, INT32_MAX)), book);
}

void buildStandIfNeeded(int club) {
    Team& team = game.teams[club];
    std::int32_t price = standPrice();
    if (team.standCount >= kMaxStands) return;
    std::int64_t spectators = 0;
    for (int k = 1; k <= 5; ++k)
        if (team.gateHistory[k].receipts > 0) spectators += team.gateHistory[k].spectators;
    // 70% of the ground in reals, truncated: three stands want 10499 on average, not 10500.
    const auto seventyPerCent = static_cast<std::int64_t>(team.standCount * 0.7 * kSeatsPerStand);
    if (spectators / 5 < seventyPerCent) return;
    if (team.money < 2 * static_cast<std::int64_t>(price) && team.standCount >= kStandsBuiltInDebt) return;
    buildStand(club);
}

void runComputerClub(int club, char matchKind, SquadBook& book) {
    (void)matchKind;
    for (int review = 1; review <= kSalaryReviews; ++review) reviewSalary(club, book);
    buildStandIfNeeded(club);
    if (!isHuman(club)) considerSale(club, book);
    selectStrongestElevenAndBench(club);
}

void runComputerClub(int club, char matchKind) {
    SquadBook book;
    runComputerClub(club, matchKind, book);
}
