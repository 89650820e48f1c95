// Cup days: each is a match day of its own for the clubs still in the cup, with their turns and
// wages before the ties and the forced sales of clubs in debt after them.
#include "season/cup_day.h"

#include <cstdint>

#include "club/squad_sums.h"
#include "core/cup_calendar.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "core/season_rules.h"
#include "cup/draw.h"
#include "cup/ties.h"
#include "history/season_log.h"
#include "match/condition.h"
#include "match/scorer_table.h"
#include "platform/random.h"
#include "reports/season_reports.h"
#include "screen/text.h"
#include "screen/waits.h"
#include "season/cup_match.h"
#include "season/match_day.h"

namespace {

constexpr int kCupDayFewestOffered = 9;       // a squad of 8 or fewer is never offered
constexpr double kFirstLegSalesFrom = 10.0;   // an index the economy never reaches: no sales after first legs
constexpr double kSecondLegSalesFrom = 1.0;
constexpr double kAlwaysSell = 0.0;           // the final: whatever the economy

// Every club still in the cup notes its opponent of this round, takes its turn and pays.
void prepareClubs(int ties, SquadBook& book) {
    int round = cupRoundOf(ties);
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus == 0) continue;
        club(t).cupOpponent[round] = static_cast<std::int16_t>(cupOpponentOf(t));
        takeTurnAndPay(t, kCupDay, book);
    }
}

// True when none of the club's squad is in an eleven: a club out of the cup takes no turn on a
// cup day, so it fields nobody (unless it bought a player already picked by his old club).
bool fieldsNobody(int team) {
    bool anyone = false;
    for (const int player : squadPlayers(team)) anyone |= game.players[player].onPitch == 1;
    return !anyone;
}

// The players' condition of the clubs playing, then every club's scorer table. A side without
// an eleven has no shares, tickets or goalkeeper to draw: its table is all blank, written here
// without the work of building it. Only the strengths of the clubs playing change, and nothing
// else the turns' book holds: the other clubs' sums stand for the forced sales and the next day.
void prepareElevens(SquadBook& book) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus > 0) {
            updateCondition(t);
            strengthsChanged(book, t);
        }
        if (club(t).cupStatus <= 0 && fieldsNobody(t))
            club(t).scorerTable = {};
        else
            buildScorerTable(t);
    }
}

// The top scorers after a leg, the list brought up to date for them.
void showScorersAfter(int ties, int pauseMs) {
    rebuildScorerList();
    paint([ties, pauseMs] {
        waitMs(ties * 1000);
        showTopScorers();
        waitMs(pauseMs);
    });
}

// Once the economy is at salesFrom or above, a club in debt puts one player chosen at random up
// for auction; the auction itself refuses a squad it cannot spare him from.
void forceCupSalesOfClubsInDebt(double salesFrom, SquadBook& book) {
    if (game.economyFactor < salesFrom) return;
    forceSalesOfClubsInDebt(kCupDayFewestOffered, book);
}

// Players left out of the final rest or lose their edge: outfield players recover unless they
// are at their best; a goalkeeper recovers three times in ten and may also go stale.
void restPlayersOutOfTheFinal() {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus <= 0) continue;
        for (int k = 1; k <= club(t).squadCount; ++k) {
            Player& player = game.players[club(t).squad[k]];
            if (player.onPitch != 0) continue;
            if (!playsAs(club(t).squad[k], kGoalkeeper)) {
                if (player.strength < kHighestStrength) ++player.strength;
                else if (player.strength > kLowestStrength && randomInt(10) < 4) --player.strength;
            } else if (player.strength < kHighestStrength && randomInt(10) < 3) {
                ++player.strength;
            } else if (player.strength > kLowestStrength && randomInt(10) < 3) {
                --player.strength;
            }
        }
    }
}

// The clubs through are shown before their coaches are credited, the winner paid and the next
// round drawn.
void closeCupRoundAndDrawTheNext() {
    paint(showCupQualifiers);
    closeCupRound();
    playCupDraw();
}

}  // namespace

void playCupDraw() {
    drawCup();
    paint(showCupDraw);
}

void playCupFirstLeg(int ties, SquadBook& book) {
    clearLineups();
    game.cupSize = static_cast<std::int16_t>(ties);
    if (ties <= 8)
        for (int t = 1; t <= kTeamCount; ++t)
            if (club(t).cupStatus != 0) ++club(t).cupHistory[ties];
    prepareClubs(ties, book);
    takeCupGates();
    noteCupGates();
    paint([] { showCupTies(1, CupTiesMode::preMatch); });
    simulateCupLeg();
    spreadCupGoalMinutes();
    prepareElevens(book);
    paint(showZeroScores);
    playFirstLegLive();
    showScorersAfter(ties, 5000);
    forceCupSalesOfClubsInDebt(kFirstLegSalesFrom, book);
}

void playCupSecondLeg(int ties, SquadBook& book) {
    clearLineups();
    game.cupSize = static_cast<std::int16_t>(ties);
    prepareClubs(ties, book);
    takeCupGates();
    noteCupGates();
    paint([] { showCupTies(2, CupTiesMode::preMatch); });
    simulateCupLeg();
    spreadCupGoalMinutes();
    prepareElevens(book);
    paint(showZeroScores);
    playSecondLegLive();
    closeCupRoundAndDrawTheNext();
    showScorersAfter(ties, 10000);
    forceCupSalesOfClubsInDebt(kSecondLegSalesFrom, book);
}

void playCupFinal(int ties, SquadBook& book) {
    clearLineups();
    game.cupSize = static_cast<std::int16_t>(ties);
    for (int t = 1; t <= kTeamCount; ++t)
        if (club(t).cupStatus != 0) ++club(t).cupHistory[1];
    drawCup();
    for (int t = 1; t <= kTeamCount; ++t)
        if (club(t).cupStatus != 0) takeTurnAndPay(t, kCupDay, book);
    // The final changes the players' strength: the turns' book no longer holds.
    book = SquadBook{};
    int first = game.cupDraw[1];
    int second = game.cupDraw[2];
    if (first == 0 || second == 0) return;  // no two finalists: there is no final to play
    paint([first, second] { showCupFinal(first, second); });
    takeCupGates();
    noteCupGates();
    paint([] { showCupTies(1, CupTiesMode::preMatch); });
    buildScorerTable(first);
    buildScorerTable(second);
    simulateCupLeg();
    spreadCupGoalMinutes();
    restPlayersOutOfTheFinal();
    paint(showZeroScores);
    // Only the players left out rested since the two tables were built: they stand at half time.
    playSecondLegLive(ComputerTables::stand);
    closeCupRoundAndDrawTheNext();
    if (game.currentRound == kRoundsPerSeason)
        for (int t = 1; t <= kTeamCount; ++t)
            if (club(t).cupStatus == 1) ++club(t).cupHistory[17];
    waitMs(5000);
    forceCupSalesOfClubsInDebt(kAlwaysSell, book);
}

void playCupFirstLeg(int ties) {
    SquadBook book;
    playCupFirstLeg(ties, book);
}

void playCupSecondLeg(int ties) {
    SquadBook book;
    playCupSecondLeg(ties, book);
}

void playCupFinal(int ties) {
    SquadBook book;
    playCupFinal(ties, book);
}
