// The scorer tables: the hundred entries from which a club's goal scorers are drawn, built
// from the eleven's scoring weights, and the draw of a scorer.
#include "match/scorer_table.h"

#include <algorithm>
#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "platform/random.h"

namespace {

constexpr int kGoalkeeperEntry = 99;      // the one scorer-table entry a goalkeeper can hold
constexpr int kLastShareEntry = 90;       // the shares of the eleven fill entries 1..90 at most
constexpr int kTicketsPerOutfielder = 4;  // scorer-table entries every outfield player holds
constexpr int kWholeShare = 100;          // the entries the shares are counted in

// A forward's goals count twelve times a defender's, a midfielder's six; a goalkeeper's none.
constexpr std::int32_t kScoringFactor[kPositionCount + 1] = {0, 1, 6, 12, 0};  // by PositionIndex

std::int32_t weightOf(const Player& p, PositionIndex position) {
    // The conversion truncates toward zero, as std::trunc would, without a call.
    return kScoringFactor[position] * p.strength * static_cast<std::int32_t>(p.finishing);
}

}  // namespace

std::int32_t scoringWeight(int player) { return weightOf(game.players[player], positionIndexOf(player)); }

std::int32_t pitchScoringWeight(int team) {
    std::int32_t sum = 0;
    for (const int player : squadPlayers(team))
        if (game.players[player].onPitch == 1) sum += scoringWeight(player);
    return sum;
}

namespace {

// A player's share of the hundred entries: 100 * weight / (pitchWeight + 1), truncated. Weights
// of 0 or more that sum to the pitch weight give 0..99; a damaged strength (negative, or far
// above 50) could give more or less, and the table has no more to give than 0..100. A weight
// is at most 12 x 32767 x 5 (finishing stays within 0..5.0, in play and in a loaded game), so
// 100 times it, and the pitch weight of a full squad, stay far inside 32 bits.
int shareOf(std::int32_t weight, std::int32_t pitchWeight) {
    const std::int32_t divisor = pitchWeight + 1;
    if (divisor == 0) return 0;  // weights that cancel out
    return std::clamp(kWholeShare * weight / divisor, 0, kWholeShare);
}

// The shares of the eleven are laid end to end in a buffer, each written in whole runs of
// kShareRun entries: the next share writes over what ran past the end of this one, and what
// runs past the last is covered by the tickets or cleared before the table is copied. One run covers most shares, so the
// length of a share, which follows the players' finishing, seldom decides a branch.
constexpr int kShareRun = 32;
struct ShareBuffer {
    // entry k is entries[k - 1]. A share starts at kLastShareEntry at the latest and takes at
    // most the runs that cover the longest share.
    std::int16_t entries[kLastShareEntry + (kWholeShare + kShareRun - 1) / kShareRun * kShareRun];
    int end = 0;  // the entries the shares fill, at most kLastShareEntry
};

void appendShare(ShareBuffer& buffer, int share, std::int16_t player) {
    std::int16_t* run = buffer.entries + buffer.end;
    for (int k = 0; k < kShareRun; ++k) run[k] = player;
    for (int from = kShareRun; from < share; from += kShareRun)
        for (int k = 0; k < kShareRun; ++k) run[from + k] = player;
    buffer.end = std::min(buffer.end + share, kLastShareEntry);
}

// A goalkeeper of the eleven may be the one scorer at entry 99: each draws, in squad order, and
// the last to draw a 0 is it; 0 when none does.
int goalkeeperScorerOf(const int keepers[], int count) {
    int scorer = 0;
    for (int i = 0; i < count; ++i)
        if (randomInt(10) == 0) scorer = keepers[i];
    return scorer;
}

}  // namespace

int scorerShare(int player, int team) { return shareOf(scoringWeight(player), pitchScoringWeight(team)); }

void buildScorerTable(int team) {
    Team& club = game.teams[team];

    // The eleven in squad order with their scoring weights, and among them the outfield players
    // (who hold the tickets) and the goalkeepers (who may hold entry 99), each list the first
    // count of its array. Every place is written and only the counts tell who is kept: who is
    // on the pitch follows no order a branch predictor could learn.
    int eleven[kMaxSquad];
    std::int32_t weights[kMaxSquad];
    int outfield[kMaxSquad];
    int keepers[kMaxSquad];
    int onPitch = 0;
    int outfieldCount = 0;
    int keeperCount = 0;
    std::int32_t pitchWeight = 0;
    for (const int player : squadPlayers(team)) {
        const Player& p = game.players[player];
        const bool plays = p.onPitch == 1;
        const PositionIndex position = positionIndexOf(player);
        const std::int32_t weight = weightOf(p, position) * plays;
        eleven[onPitch] = player;
        weights[onPitch] = weight;
        pitchWeight += weight;
        onPitch += plays;
        keepers[keeperCount] = player;
        keeperCount += plays & (position == kGk);
        outfield[outfieldCount] = player;
        outfieldCount += plays & (position != kGk);
    }
    const int goalkeeperScorer = keeperCount == 0 ? 0 : goalkeeperScorerOf(keepers, keeperCount);

    // The shares, walked from the end of the squad, fill entries 1..90 at most; behind them the
    // four tickets of every outfield player, counted from the front of the table (the shares
    // usually cover all of them); blank entries after both; and the goalkeeper's entry, which
    // neither the tickets nor the shares reach.
    static_assert(kTicketsPerOutfielder * kMaxSquad < kGoalkeeperEntry && kLastShareEntry < kGoalkeeperEntry);
    ShareBuffer shares;
    for (int i = onPitch - 1; i >= 0; --i)
        appendShare(shares, shareOf(weights[i], pitchWeight), static_cast<std::int16_t>(eleven[i]));
    constexpr int kTableSize = decltype(Team::scorerTable)::size();
    std::int16_t* table = shares.entries;
    const int tickets = kTicketsPerOutfielder * outfieldCount;
    for (int k = shares.end; k < tickets; ++k) table[k] = static_cast<std::int16_t>(outfield[k / kTicketsPerOutfielder]);
    const int written = std::max(shares.end, tickets);
    // Every entry in one loop of fixed length: an entry from written on is not read, only cleared.
    for (int k = 0; k < kTableSize; ++k) table[k] = k < written ? table[k] : std::int16_t{0};
    std::copy_n(table, kTableSize, club.scorerTable.items);
    club.scorerTable[kGoalkeeperEntry] = static_cast<std::int16_t>(goalkeeperScorer);
}

void redrawGoalkeeperScorer(int team) {
    // The same draws as the table's build.
    int keepers[kMaxSquad];
    int keeperCount = 0;
    for (const int player : squadPlayers(team))
        if (game.players[player].onPitch == 1 && positionIndexOf(player) == kGk) keepers[keeperCount++] = player;
    game.teams[team].scorerTable[kGoalkeeperEntry] = static_cast<std::int16_t>(goalkeeperScorerOf(keepers, keeperCount));
}

int drawScorer(int team) {
    const Team& club = game.teams[team];
    const bool anyEntry = std::any_of(club.scorerTable.items, club.scorerTable.items + club.scorerTable.size(),
                                      [](std::int16_t entry) { return entry != 0; });
    // An empty table would never yield a name: the goal stands without a scorer.
    if (!anyEntry) return 0;
    int k;
    do {
        k = randomInt(100) + 1;
    } while (club.scorerTable[k] == 0);
    return club.scorerTable[k];
}
