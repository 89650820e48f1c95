// One league round for all four divisions: the clubs' turns and wages, the 16 matches shown live,
// the table, and the housekeeping that follows every round.
#include "season/league_round.h"

#include <cstdint>

#include "club/squad_sums.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "core/season_rules.h"
#include "match/live.h"
#include "match/scorer_table.h"
#include "match/simulation.h"
#include "match/tables.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/text.h"
#include "screen/waits.h"
#include "season/match_day.h"
#include "season/sackings.h"
#include "storage/saved_games.h"

namespace {

void playClubTurns(SquadBook& book) {
    for (int t = 1; t <= kTeamCount; ++t) takeTurnAndPay(t, kLeagueDay, book);
}

void playMatches(int round) {
    clearWindow();
    drawLiveScreen(round, true);
    simulateRoundGoals();
    spreadGoalMinutes();
    for (int t = 1; t <= kTeamCount; ++t) buildScorerTable(t);
    showLeagueZeroScores();
    playLeagueLive();
    recordRoundResults();
    sortDivisionTables();
}

void countDownProtection() {
    // Counted down without a branch: who is protected follows the transfers.
    for (int p = 1; p <= kPlayerCount; ++p) {
        std::int16_t& lock = game.players[p].lockRounds;
        lock = static_cast<std::int16_t>(lock - (lock > 0));
    }
}

}  // namespace

void playLeagueRound(int round, SquadBook& book) {
    // Before any club's turn, so a game resumed from this save plays the round from its start
    // and nobody pays the round's wages twice.
    autoSaveGame();
    clearLineups();
    playClubTurns(book);
    // The matches change the players' strengths, and nothing else the turns' book holds.
    strengthsChanged(book);
    playMatches(round);
    waitMs(2000);
    showRoundTable();
    // The list serves the offices and the screens of the rounds to come. A simulation has none:
    // it reads the list only at the season's end, so only the last round brings it up to date
    // there (the list is rebuilt whole each time, so nothing carries over from the rounds left).
    if (!nobodyWatches() || round == kRoundsPerSeason) rebuildScorerList();
    waitMs(10000);
    if (randomInt(10) <= 4) coachSackings();
    countDownProtection();
    // A club in debt sells one player, as long as its squad can spare him.
    forceSalesOfClubsInDebt(kSmallestSellingSquad, book);
}

void playLeagueRound(int round) {
    SquadBook book;
    playLeagueRound(round, book);
}
