// The main sequence: a new game (or a loaded one), then seasons of 14 league rounds with the
// cup played in between, the economic index kept up to date and the stands ageing.
#include "season/season.h"

#include <algorithm>
#include <cmath>

#include "club/squad_sums.h"
#include "core/cup_calendar.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "core/season_rules.h"
#include "history/book.h"
#include "history/season_log.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/waits.h"
#include "season/cup_day.h"
#include "season/end_season.h"
#include "season/league_round.h"
#include "storage/new_game.h"
#include "storage/saved_games.h"

namespace {

constexpr double kEconomySeasonMinimum = 0.1;     // a new season never starts below this

int seasonLimit = 0;   // 0 = for ever
int seasonsDone = 0;   // whole seasons since mainSequence began
SeasonDecidedHook seasonDecided = nullptr;  // told when the tables and the cup are final
BetweenRoundsHook betweenRounds = nullptr;  // told whenever the records must be whole

void recordsWhole() {
    if (betweenRounds != nullptr) betweenRounds();
}

// The cup leg that follows a league round; the final closes the season after the last round's
// cup day and its pause.
void playCupLegAfter(int round, SquadBook& book) {
    const CupDate* date = cupDateAfter(round);
    if (date == nullptr || isFinal(*date)) return;
    if (date->leg == 2)
        playCupSecondLeg(tiesOf(*date), book);
    else
        playCupFirstLeg(tiesOf(*date), book);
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
    // The squad sums one match day's forced sales leave for the next day's turns; a season
    // starts with none (the season's end moves clubs and re-centres the strengths).
    SquadBook book;
    for (int round = firstRound; round <= kRoundsPerSeason; ++round) {
        game.currentRound = static_cast<std::int16_t>(round);
        game.cupSize = static_cast<std::int16_t>(kCupRounds[0].ties);
        if (round == 1 && game.cupDraw[1] == 0) playCupDraw();
        playLeagueRound(game.currentRound, book);
        ageStands();
        updateEconomyFactor();
        recordsWhole();
        playCupLegAfter(round, book);
        updateEconomyFactor();
        recordsWhole();
        waitMs(2000);
    }
    playCupFinal(cupRoundAt(kCupRoundCount).ties, book);
    BookSeason decided = recordDecidedSeason();
    if (seasonDecided != nullptr) seasonDecided(seasonsDone + 1);
    endSeason();
    closeSeasonInBook(decided);
    autoSaveBook();
    recentreStrengths();
    updateEconomyFactor();
    waitMs(10000);
    game.cupDraw[1] = 0;
}

}  // namespace

void setSeasonLimit(int seasons) { seasonLimit = seasons; }
int seasonsPlayed() { return seasonsDone; }
void setSeasonDecidedHook(SeasonDecidedHook hook) { seasonDecided = hook; }
void setBetweenRoundsHook(BetweenRoundsHook hook) { betweenRounds = hook; }

void resetSeasonLoop() {
    seasonLimit = 0;
    seasonsDone = 0;
    seasonDecided = nullptr;
    betweenRounds = nullptr;
}

void mainSequence() {
    game.lastSaveName.length = 0;
    game.cupDraw[1] = 0;
    game.currentRound = 0;
    resetBook();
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
