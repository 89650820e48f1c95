// The season rules that several parts of the game use: the starting money, the season start,
// the top-scorer list, stand ageing, the economic index and the re-centring of strengths.
// Called by the season loop, the new game and the saved games; calls nothing above the records.
#include "core/season_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/counters.h"
#include "core/game_state.h"
#include "core/rules.h"

namespace {

constexpr int kScorerListLength = 99;
constexpr std::int32_t kEconomyFloor = 10000;     // weighted cash below this counts as this
constexpr double kEconomyScale = 38600000.0;      // weighted cash that gives an index of 1.0
constexpr int kMeanStrength = 28;

void ageStandsOf(Team& team) {
    // Every place is walked and only the stands the club has are counted down (never past the
    // lowest value the field holds): a loop of one length for every club.
    int count = std::min<std::int32_t>(team.standCount, kMaxStands);
    for (int k = 1; k <= kMaxStands; ++k) {
        std::int16_t& life = team.standLife[k];
        life = static_cast<std::int16_t>(life - ((k <= count) & (life > std::numeric_limits<std::int16_t>::min())));
    }
    for (int pass = 1; pass <= kMaxStands; ++pass) {
        // A pass finding the first stand alive changes nothing, and neither would the rest.
        if (team.standLife[1] >= 1) break;
        int last = std::min<std::int32_t>(team.standCount, kMaxStands);
        for (int k = 2; k <= last; ++k) team.standLife[k - 1] = team.standLife[k];
        team.standLife[kMaxStands] = 0;
        --team.standCount;
        if (team.standCount <= 0) team.standCount = 1;
    }
}

}  // namespace

void giveStartingMoney() {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].money = 610000 - 10000 * t;
}

void startSeason() {
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = game.teams[t];
        team.cupStatus = 1;
        team.wins = team.draws = team.defeats = 0;
        team.goalsFor = team.goalsAgainst = team.points = 0;
        ++team.seasonsInDivision[divisionOf(t)];
    }
    for (int p = 1; p <= kPlayerCount; ++p) game.players[p].seasonGoals = 0;
}

namespace {

constexpr int kCountedTallies = 255;  // tallies up to this are listed by a counting sort

// The scorers (in slot and squad order, with their tallies) listed from the highest tally down,
// each tally in that order: a counting sort by tally, stable, for tallies of at most
// kCountedTallies goals.
void listByCountedTallies(const int* scorers, const int* tallies, int count, int top) {
    int firstOf[kCountedTallies + 2] = {};  // by tally: how many scorers have more goals
    for (int i = 0; i < count; ++i) ++firstOf[tallies[i]];
    int before = 0;
    for (int goals = top; goals >= 1; --goals) {
        int here = firstOf[goals];
        firstOf[goals] = before;
        before += here;
    }
    int ordered[kTeamCount * kMaxSquad];
    for (int i = 0; i < count; ++i) ordered[firstOf[tallies[i]]++] = scorers[i];
    for (int listed = 1; listed <= count && listed <= kScorerListLength; ++listed) {
        int p = ordered[listed - 1];
        game.players[p].scorerRank = static_cast<std::int16_t>(listed);
        game.scorerList[listed] = static_cast<std::int16_t>(p);
    }
}

}  // namespace

void rebuildScorerList() {
    for (int p = 1; p <= kPlayerCount; ++p) game.players[p].scorerRank = 0;
    game.scorerList = {};
    // The squad players with a goal, in slot and squad order; then listed from the highest
    // tally down, each tally in that order (the scorers are few, the tallies fewer).
    int scorers[kTeamCount * kMaxSquad];
    int tallies[kTeamCount * kMaxSquad];  // their goals, beside them
    int count = 0;
    int top = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        for (const int p : squadPlayers(t)) {
            // Every place is written and the count keeps the scorers: a branch on who has scored
            // would be mispredicted all the time.
            const int goals = game.players[p].seasonGoals;
            scorers[count] = p;
            tallies[count] = goals;
            count += goals >= 1;
            top = std::max(top, goals);
        }
    }
    if (top <= kCountedTallies) {
        listByCountedTallies(scorers, tallies, count, top);
        return;
    }
    int listed = 0;
    for (int goals = top; goals >= 1; --goals) {
        int next = -1;  // the highest tally below this one, to skip the tallies nobody has
        for (int i = 0; i < count; ++i) {
            int p = scorers[i];
            int tally = game.players[p].seasonGoals;
            if (tally < goals && tally > next) next = tally;
            if (tally != goals) continue;
            ++listed;
            game.players[p].scorerRank = static_cast<std::int16_t>(listed);
            game.scorerList[listed] = static_cast<std::int16_t>(p);
            if (listed == kScorerListLength) return;
        }
        if (next < 1) return;
        goals = next + 1;
    }
}

void ageStands() {
    for (int t = 1; t <= kTeamCount; ++t) ageStandsOf(game.teams[t]);
}

// Cash is weighted by division in the wrapping 32-bit arithmetic of the money fields, so a
// fourth-division club weighs four times its cash.
void updateEconomyFactor() {
    std::uint32_t weighted = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (isHuman(t)) continue;
        weighted += static_cast<std::uint32_t>(game.teams[t].money) * static_cast<std::uint32_t>(divisionOf(t));
    }
    std::int32_t sum = static_cast<std::int32_t>(weighted);
    if (sum < kEconomyFloor) sum = kEconomyFloor;
    double factor = std::sqrt(sum / kEconomyScale);
    game.economyFactor = std::clamp(factor, kLowestEconomy, kHighestEconomy);
}

void recentreStrengths() {
    long total = 0;
    for (int p = 1; p <= kPlayerCount; ++p) total += game.players[p].strength;
    long mean = std::lround(static_cast<double>(total) / kPlayerCount);
    for (int p = 1; p <= kPlayerCount; ++p) {
        long strength = game.players[p].strength + (kMeanStrength - mean);
        game.players[p].strength = static_cast<std::int16_t>(std::clamp<long>(strength, kLowestStrength, kHighestStrength));
    }
}
