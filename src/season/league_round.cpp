// One league round for all four divisions: the clubs' turns and wages, the 16 matches shown live,
// the table, and the housekeeping that follows every round.
#include "season/league_round.h"

#include <cstdint>

#include "club/squad_sums.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "core/season_rules.h"
#include "history/season_log.h"
#include "match/gate.h"
#include "match/goals.h"
#include "match/lineup.h"
#include "match/live.h"
#include "match/scorer_table.h"
#include "match/simulation.h"
#include "match/tables.h"
#include "platform/announcements.h"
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

// A half's goals are scored first, then shown minute by minute.
void playLeagueHalf(int first, int last) {
    LeagueGoal goals[kMostLeagueGoals];
    const int count = scoreLeagueHalf(first, last, goals);
    paint([&] { showLeagueHalf(first, last, goals, count); });
}

void playMatches(int round) {
    // From the live screen's first drawing to its results, a listener hears only the match's
    // announcements, at its pauses too.
    liveMatchShown(true);
    clearWindow();
    takeLeagueGates();
    paint([round] { drawLiveScreen(round, true); });
    simulateRoundGoals();
    spreadGoalMinutes();
    for (int t = 1; t <= kTeamCount; ++t) buildScorerTable(t);
    paint(showLeagueZeroScores);
    playLeagueLive();
    liveMatchShown(false);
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

void playLeagueLive() {
    playLeagueHalf(1, kLeagueHalfTime);
    paint(showHalfTimeWhistle);
    redrawLeagueAtHalfTime();
    paint(showSecondHalfScreen);
    playLeagueHalf(kLeagueHalfTime + 1, kLeagueFullTime);
    updateLeagueConditions();
    paint(showFullTimeWhistle);
}

void playLeagueRound(int round, SquadBook& book) {
    // Before any club's turn, so a game resumed from this save plays the round from its start
    // and nobody pays the round's wages twice.
    autoSaveGame();
    clearLineups();
    playClubTurns(book);
    // The matches change the players' strengths, and nothing else the turns' book holds.
    strengthsChanged(book);
    playMatches(round);
    noteLeagueRound(round);
    waitMs(2000);
    paint(showRoundTable);
    // The list serves the human coaches' offices and saves in the rounds to come, and the
    // season's prizes after the last round; a cup day brings it up to date for its own screen.
    // Without a person in the game nothing else reads it, so the work is left to the last round
    // (the list is rebuilt whole each time: nothing carries over from the rounds left out).
    if (anyHumanCoach() || round == kRoundsPerSeason) rebuildScorerList();
    waitMs(10000);
    if (rollForSackings()) coachSackings();
    countDownProtection();
    // A club in debt sells one player, as long as its squad can spare him.
    forceSalesOfClubsInDebt(kSmallestSellingSquad, book);
}

void playLeagueRound(int round) {
    SquadBook book;
    playLeagueRound(round, book);
}
