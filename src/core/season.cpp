// The main sequence: a new game (or a loaded one), then seasons of 14 league rounds with the
// cup played in between, the economic index kept up to date and the stands ageing.
#include "core/season.h"

#include <algorithm>
#include <cmath>

#include "core/end_season.h"
#include "core/game_state.h"
#include "core/league_round.h"
#include "core/rules.h"
#include "cup/cup_days.h"
#include "cup/cup_draw.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/waits.h"
#include "storage/new_game.h"

namespace {

constexpr int kScorerListLength = 99;
constexpr std::int32_t kEconomyFloor = 10000;     // weighted cash below this counts as this
constexpr double kEconomyScale = 38600000.0;      // weighted cash that gives an index of 1.0
constexpr double kEconomyMinimum = 0.05;
constexpr double kEconomyMaximum = 6.0;
constexpr double kEconomySeasonMinimum = 0.1;     // a new season never starts below this
constexpr int kMeanStrength = 28;

// The cup leg that follows a league round; the final comes after round 14.
struct CupDate {
    int afterRound;  // league round the leg follows
    bool secondLeg;  // false: first legs of the round, true: second legs
    int ties;        // ties of the cup round
};
constexpr CupDate kCupDates[] = {
    {2, false, 16}, {3, true, 16}, {5, false, 8}, {6, true, 8},
    {8, false, 4},  {9, true, 4},  {11, false, 2}, {12, true, 2},
};

int seasonLimit = 0;   // 0 = for ever
int seasonsDone = 0;   // whole seasons since mainSequence began

void playCupLegAfter(int round) {
    for (const CupDate& date : kCupDates) {
        if (date.afterRound != round) continue;
        if (date.secondLeg)
            playCupSecondLeg(date.ties);
        else
            playCupFirstLeg(date.ties);
    }
}

// One season, from its start (skipped once after a load) to the pause after its end.
void playSeason() {
    if (game.resumeRound == 0) {
        startSeason();
        clearWindow();
        waitMs(3000);
    }
    rebuildScorerList();
    if (game.economyFactor < kEconomySeasonMinimum) game.economyFactor = kEconomySeasonMinimum;
    int firstRound = game.resumeRound != 0 ? game.resumeRound : 1;
    game.resumeRound = 0;
    for (int round = firstRound; round <= kRoundsPerSeason; ++round) {
        game.currentRound = static_cast<std::int16_t>(round);
        game.cupSize = 16;
        if (round == 1 && game.cupDraw[1] == 0) drawCup();
        playLeagueRound(game.currentRound);
        ageStands();
        updateEconomyFactor();
        playCupLegAfter(round);
        updateEconomyFactor();
        waitMs(2000);
    }
    playCupFinal(1);
    endSeason();
    recentreStrengths();
    updateEconomyFactor();
    waitMs(10000);
    game.cupDraw[1] = 0;
}

void ageStandsOf(Team& team) {
    int count = std::min<std::int32_t>(team.standCount, kMaxStands);
    for (int k = 1; k <= count; ++k) --team.standLife[k];
    for (int pass = 1; pass <= kMaxStands; ++pass) {
        if (team.standLife[1] >= 1) continue;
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

void setSeasonLimit(int seasons) { seasonLimit = seasons; }
int seasonsPlayed() { return seasonsDone; }

void mainSequence() {
    game.lastSaveName.length = 0;
    game.cupDraw[1] = 0;
    game.currentRound = 0;
    startGame();
    game.resumeRound = game.currentRound;
    randomSeedFromClock();
    if (game.resumeRound == 0) giveStartingMoney();
    clearWindow();
    seasonsDone = 0;
    for (;;) {
        playSeason();
        ++seasonsDone;
        if (seasonLimit > 0 && seasonsDone >= seasonLimit) return;
    }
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

void rebuildScorerList() {
    for (int p = 1; p <= kPlayerCount; ++p) game.players[p].scorerRank = 0;
    game.scorerList = {};
    int top = 0;
    for (int p = 1; p <= kPlayerCount; ++p) top = std::max<int>(top, game.players[p].seasonGoals);
    if (top == 0) top = 1;
    int listed = 0;
    for (int goals = top; goals >= 1; --goals) {
        for (int t = 1; t <= kTeamCount; ++t) {
            const Team& team = game.teams[t];
            for (int k = 1; k <= team.squadCount; ++k) {
                int p = team.squad[k];
                if (game.players[p].seasonGoals != goals) continue;
                ++listed;
                game.players[p].scorerRank = static_cast<std::int16_t>(listed);
                game.scorerList[listed] = static_cast<std::int16_t>(p);
                if (listed == kScorerListLength) return;
            }
        }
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
    game.economyFactor = std::clamp(factor, kEconomyMinimum, kEconomyMaximum);
}

void recentreStrengths() {
    long total = 0;
    for (int p = 1; p <= kPlayerCount; ++p) total += game.players[p].strength;
    long mean = std::lround(static_cast<double>(total) / kPlayerCount);
    for (int p = 1; p <= kPlayerCount; ++p) {
        long strength = game.players[p].strength + (kMeanStrength - mean);
        game.players[p].strength = static_cast<std::int16_t>(std::clamp(strength, 1L, 50L));
    }
}
