// The end of a season. Divisions are blocks of slots, so promotion and relegation exchange
// whole club records between slots; afterwards every index of the old season (the cup draw,
// the cup opponents, the champion's slot) points at other clubs.
#include "season/end_season.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/game_state.h"
#include "core/money.h"
#include "core/rules.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/heading.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kBottomRow = 25;    // the last row of the screen
constexpr int kLastListRow = 24;  // row 25 is kept for the boxes' bottom frames

// The first division's place money, by final place.
struct PlaceMoney {
    int place;            // final place in division 1
    std::int32_t amount;  // added to the club's money
};
const PlaceMoney kPlaceMoney[] = {
    {1, kPrizeChampion},
    {2, kPrizeRunnerUp},
    {3, kPrizeThird},
};

// The slot of the club that finished first in division 1; 0 when the table holds no first place.
int firstDivisionWinner() {
    for (int t = 1; t <= kClubsPerDivision; ++t)
        if (game.teams[t].tablePosition == 1) return t;
    return 0;
}

void payPlaceMoney() {
    for (int t = 1; t <= kClubsPerDivision; ++t)
        for (const PlaceMoney& prize : kPlaceMoney)
            if (game.teams[t].tablePosition == prize.place) addLongint(game.teams[t].money, prize.amount);
}

// Best place and titles count in the division the club played this season; the winners of
// all four divisions are champions.
void updateLeagueRecords() {
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = game.teams[t];
        int d = divisionOf(t);
        if (team.bestPosition[d] == 0 || team.bestPosition[d] > team.tablePosition)
            team.bestPosition[d] = team.tablePosition;
        if (team.tablePosition == 1) ++team.championships[d];
    }
}

// The upper division's 7th and 8th go down with places 1 and 2, the lower division's 1st and
// 2nd go up with places 7 and 8; u is the slot before the upper division's first.
void promoteAndRelegate(int u) {
    int r7 = 0, r8 = 0, p1 = 0, p2 = 0;
    for (int p = 1; p <= kClubsPerDivision; ++p) {
        Team& upper = game.teams[u + p];
        if (upper.tablePosition == 7) {
            r7 = u + p;
            upper.tablePosition = 1;
        } else if (upper.tablePosition == kClubsPerDivision) {
            r8 = u + p;
            upper.tablePosition = 2;
        }
        Team& lower = game.teams[u + kClubsPerDivision + p];
        if (lower.tablePosition == 1) {
            p1 = u + kClubsPerDivision + p;
            lower.tablePosition = 7;
        } else if (lower.tablePosition == 2) {
            p2 = u + kClubsPerDivision + p;
            lower.tablePosition = 8;
        }
    }
    // A table without those places (never after a played season) moves nobody.
    if (r7 != 0 && p1 != 0) swapTeams(r7, p1);
    if (r8 != 0 && p2 != 0) swapTeams(r8, p2);
}

// Bubble sort of one division's slots by place, so the seeding reads in slot order.
void sortDivisionSlots(int division) {
    int first = firstTeamOf(division);
    for (int pass = 1; pass < kClubsPerDivision; ++pass)
        for (int t = first; t < first + kClubsPerDivision - 1; ++t)
            if (game.teams[t].tablePosition > game.teams[t + 1].tablePosition) swapTeams(t, t + 1);
}

void enterLeagueChampion(const ShortString<14>& name, std::int16_t coach) {
    for (int k = 1; k < kHonourCount; ++k) game.leagueChampions[k] = game.leagueChampions[k + 1];
    HonourRecord& entry = game.leagueChampions[kHonourCount];
    entry = HonourRecord{};
    entry.teamName.assign(name.view());
    entry.coach = coach;
}

// --- the prize screen ---

void writeHeading(int x, int y, TextView before, int goals) {
    gotoXY(x, y);
    writeText(before);
    writeNumber(goals);
    writeText(" GOLOS)"_cp);
}

// A club's name in its colours from column x of row y, padded up to the column given.
void writeClubRow(int team, int x, int y, int padTo) {
    setColour(team);
    gotoXY(x, y);
    writeText(game.teams[team].name.view());
    padToColumn(padTo);
}

void showChampionBoxes() {
    setColour(kRoleAlert);
    drawDoubleBox(2, 6, 39, 8);
    writeAt(4, 6, "VENCEDOR DO CAMPEONATO"_cp);
    for (int t = 1; t <= kClubsPerDivision; ++t)
        if (game.teams[t].tablePosition == 1) writeClubRow(t, 4, 7, 38);

    setColour(kRoleAlert);
    drawDoubleBox(41, 6, 79, 8);
    writeAt(43, 6, "VENCEDOR DA TAÇA"_cp);
    // Each club still in the cup takes the same row; after the final only the winner is left.
    for (int t = 1; t <= kTeamCount; ++t)
        if (game.teams[t].cupStatus > 0) writeClubRow(t, 43, 7, 78);
}

// A best-attack or best-defence box: the clubs with the given tally in slot order. Clubs that
// would fall below row 24 are not listed, so the screen never scrolls. Returns the number of
// clubs with that tally.
int showGoalsPrize(int left, int right, TextView heading, int tally, std::int16_t Team::*goals) {
    int count = 0;
    for (int t = 1; t <= kTeamCount; ++t)
        if (game.teams[t].*goals == tally) ++count;
    setColour(kRoleAlert);
    drawSingleBox(left, 10, right, std::min(count + 11, kBottomRow));
    writeHeading(left + 2, 10, heading, tally);
    int row = 11;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (game.teams[t].*goals != tally) continue;
        if (row <= kLastListRow) writeClubRow(t, left + 2, row, right - 1);
        ++row;
    }
    return count;
}

int bestAttackTally() {
    int best = 0;
    for (int t = 1; t <= kTeamCount; ++t) best = std::max<int>(best, game.teams[t].goalsFor);
    return best;
}

int bestDefenceTally() {
    int best = game.teams[1].goalsAgainst;
    for (int t = 2; t <= kTeamCount; ++t) best = std::min<int>(best, game.teams[t].goalsAgainst);
    return best;
}

// The goals of the season's top scorer (the head of the scorer list); 0 for an empty list.
int topScorerGoals() {
    const int top = game.scorerList[1];
    return top >= 1 && top <= kPlayerCount ? game.players[top].seasonGoals : 0;
}

// The clubs with the tally, each paid the prize.
void payGoalsPrize(int tally, std::int16_t Team::*goals, std::int32_t prize) {
    for (int t = 1; t <= kTeamCount; ++t)
        if (game.teams[t].*goals == tally) addLongint(game.teams[t].money, prize);
}

// Every player with the top scorer's tally earns his club the prize. A season without a single
// goal pays none (every player would share a tally of 0).
void payTopScorerPrize() {
    const int goals = topScorerGoals();
    if (goals == 0) return;
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = game.teams[t];
        for (int k = 1; k <= team.squadCount; ++k)
            if (game.players[team.squad[k]].seasonGoals == goals) addLongint(team.money, kPrizeTopScorer);
    }
}

// The top scorers below the taller of the attack and defence boxes (m rows of clubs). A season
// without a single goal leaves the list empty: the box shows 0 goals and no names. When the two
// boxes above leave no room for a header (twelve or more clubs tied), there is no box.
void showTopScorers(int m) {
    int goals = topScorerGoals();
    int count = 0;
    if (goals > 0)
        for (int p = 1; p <= kPlayerCount; ++p)
            if (game.players[p].seasonGoals == goals) ++count;
    if (m + 13 + count + 1 > kBottomRow) count = 11 - m;
    int headerRow = m + 13;
    bool shown = headerRow < kBottomRow;
    if (shown) {
        setColour(kRoleAlert);
        drawSingleBox(20, headerRow, 60, headerRow + 1 + count);
        writeHeading(22, headerRow, "MELHOR MARCADOR ("_cp, goals);
    }
    if (goals == 0) return;
    int row = headerRow + 1;
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = game.teams[t];
        for (int k = 1; k <= team.squadCount; ++k) {
            const Player& player = game.players[team.squad[k]];
            if (player.seasonGoals != goals) continue;
            if (shown && row <= kLastListRow) {
                setColour(t);
                gotoXY(22, row);
                writeText(player.name.view());
                padToColumn(42);
                writeText(team.name.view());
                padToColumn(59);
            }
            ++row;
        }
    }
}

}  // namespace

void swapTeams(int a, int b) { std::swap(game.teams[a], game.teams[b]); }

void endSeason() {
    payPlaceMoney();
    game.champion = static_cast<std::int16_t>(firstDivisionWinner());
    // The honours take the winner's name now: the slots are about to move.
    ShortString<14> championName;
    std::int16_t championCoach = 0;
    if (game.champion != 0) {
        championName = game.teams[game.champion].name;
        championCoach = game.teams[game.champion].coach;
    }
    updateLeagueRecords();
    paySeasonPrizes();
    paint(showSeasonPrizes);
    for (int u = 0; u < kTeamCount - kClubsPerDivision; u += kClubsPerDivision) promoteAndRelegate(u);
    for (int d = 1; d <= kDivisionCount; ++d) sortDivisionSlots(d);
    if (game.champion != 0) enterLeagueChampion(championName, championCoach);
}

void paySeasonPrizes() {
    payGoalsPrize(bestAttackTally(), &Team::goalsFor, kPrizeBestAttack);
    payGoalsPrize(bestDefenceTally(), &Team::goalsAgainst, kPrizeBestDefence);
    payTopScorerPrize();
}

void showSeasonPrizes() {
    clearScreenIn(kRoleHighlight);
    setColour(kRoleAlert);
    drawDoubleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 79, "PREMIOS DA TEMPORADA"_cp);
    showChampionBoxes();
    int attackClubs = showGoalsPrize(2, 39, "MELHOR ATAQUE ("_cp, bestAttackTally(), &Team::goalsFor);
    int defenceClubs = showGoalsPrize(41, 79, "MELHOR DEFESA ("_cp, bestDefenceTally(), &Team::goalsAgainst);
    showTopScorers(std::max(attackClubs, defenceClubs));
}
