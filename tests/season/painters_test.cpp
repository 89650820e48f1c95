// A screen paints, a rule decides: every painter the season conductor calls, and every report,
// table and help page of the office, run on a game in the middle of a season and of a cup
// round, leaves every record (the game's and the office's) as it found it and draws no number,
// so leaving it out (a simulation) cannot change the game.
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/office_state.h"
#include "core/season_rules.h"
#include "cup/draw.h"
#include "cup/ties.h"
#include "history/history_screen.h"
#include "match/gate.h"
#include "match/goals.h"
#include "match/lineup.h"
#include "match/live.h"
#include "match/scorer_table.h"
#include "match/sample_league.h"
#include "match/tables.h"
#include "office/help_panel.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "reports/season_reports.h"
#include "reports/squad_lists.h"
#include "season/end_season.h"
#include "test_support.h"

namespace {

using sample_league::playerOf;

// Puts the game in one state that suits every painter of the test: round 12 of the league, a cup
// round under way, and goals, gates, honours and a transfer on record. The records are filled
// directly, not by playing rounds, so they need not agree with each other: goalsFor is not the sum
// of roundGoalsFor.
class PaintersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        // Seeded before the calls below, so that whatever they draw is the same in each run.
        randomSetFixedSeed(3);
        game.currentRound = 12;
        for (int t = 1; t <= kTeamCount; ++t) {
            selectStrongestEleven(t);
            selectBench(t);
            buildScorerTable(t);
            // The remainders give the clubs different numbers, zeros among them. Club 9 gets 1
            // match goal, 0 in the first leg, and 24 goals for and 12 against in the season.
            game.teams[t].matchGoals = static_cast<std::int16_t>(t % 4);
            game.teams[t].firstLegGoals = static_cast<std::int16_t>(t % 3);
            game.teams[t].cupStatus = t <= 4 ? 1 : 0;
            game.teams[t].goalsFor = static_cast<std::int16_t>(20 + t % 5);
            game.teams[t].goalsAgainst = static_cast<std::int16_t>(10 + t % 7);
        }
        // Set before rebuildScorerList, which ranks players by seasonGoals; goals added after it
        // would leave the list and the ranks stale.
        game.players[playerOf(3, 12)].seasonGoals = 9;
        game.players[playerOf(7, 13)].seasonGoals = 4;
        rebuildScorerList();
        game.cupSize = 2;
        const int draw[] = {1, 2, 3, 4};
        // cupDraw is filled from index 1, so draw[0] lands in entry 1 and clubs 1 to 4 stand in
        // entries 1 to 4.
        for (int i = 0; i < 4; ++i) game.cupDraw[i + 1] = static_cast<std::int16_t>(draw[i]);
        // Must follow the loop over the clubs, which gives clubs 3 and 4 the status 1; clubs 1 and
        // 2 keep it.
        game.teams[3].cupStatus = kAfterExtraTime;  // a tie still level, for the shoot-out
        game.teams[4].cupStatus = kAfterExtraTime;
        // The gates are taken here and not in the test, so whatever they record or draw comes
        // before the first snapshot and the first log.
        takeLeagueGates();
        takeCupGates();
        // Eleven rounds played, a past season's honours, a transfer: every report has lines to show.
        for (int t = 1; t <= kTeamCount; ++t)
            for (int r = 1; r <= 11; ++r) {
                // Rounds 1 to 11 only, since currentRound is 12. Club 2 in round 3 gets (2 + 3) %
                // 4 = 1 goal for and (2 * 3) % 3 = 0 against.
                game.teams[t].roundGoalsFor[r] = static_cast<std::int16_t>((t + r) % 4);
                game.teams[t].roundGoalsAgainst[r] = static_cast<std::int16_t>((t * r) % 3);
            }
        sample_league::setAscii(game.leagueChampions[kHonourCount].teamName, "Ribamar");
        game.leagueChampions[kHonourCount].coach = 2;
        sample_league::setAscii(game.cupWinners[1].teamName, "Fontelas FC");
        game.cupWinners[1].coach = 7;
        game.teams[2].championships[1] = 1;
        game.transfers[1].player = static_cast<std::int16_t>(playerOf(5, 9));
        game.transfers[1].strength = 30;
        sample_league::setText(game.transfers[1].fromTeam, "Ribamar");
        sample_league::setText(game.transfers[1].toTeam, "Fontelas FC");
        game.transfers[1].price = 12000;
        game.currentTeam = 9;
        // Commands 0, 3, 6 and so on are off and the others on, so both kinds are present.
        for (int i = 0; i < kOfficeCommandCount; ++i) office.commandEnabled[i] = static_cast<std::uint8_t>(i % 3 != 0);
        for (int k = 1; k <= 16; ++k) office.listNumber[k] = static_cast<std::int16_t>(k);
        // The leading 7 and 30 lie within the 1 to 45 passed to showLeagueHalf, as 12 and 88 below
        // lie within the 1 to 90 of showCupMinutes. This goal names a player, the next has 0 in
        // his place.
        league[0] = {7, 1, 3, 3, 1, playerOf(3, 12)};
        league[1] = {30, 3, 8, 24, 2, 0};
        cup[0] = {12, 1, true, 1, 1, playerOf(1, 12)};
        cup[1] = {88, 2, false, 4, 2, playerOf(4, 13)};
    }

    // Members and not locals of SetUp, because the painters' lambdas reach them through this when
    // they run. The count of 2 passed with each array must match its size.
    LeagueGoal league[2];
    CupGoal cup[2];
};

// Runs the painters in table order on one game with no reset between them, comparing the state
// around each. The checks are EXPECTs, so a failing painter does not stop those after it.
TEST_F(PaintersTest, APainterChangesNoRecordAndDrawsNoNumber) {
    const struct {
        const char* name;
        std::function<void()> paint;
        // Empty by default, so a painter that waits for nothing leaves it out of its entry.
        std::vector<std::string> keys = {};  // what the painter waits for
    } painters[] = {
        {"drawLiveScreen first", [] { drawLiveScreen(12, true); }},
        {"drawLiveScreen again", [] { drawLiveScreen(12, false); }},
        {"showLeagueZeroScores", showLeagueZeroScores},
        {"showLeagueHalf", [this] { showLeagueHalf(1, 45, league, 2); }},
        {"showHalfTimeWhistle", showHalfTimeWhistle},
        {"showFullTimeWhistle", showFullTimeWhistle},
        {"showSecondHalfScreen", showSecondHalfScreen},
        {"showRoundTable", showRoundTable},
        {"showCupDraw", showCupDraw},
        {"showCupTies before", [] { showCupTies(2, CupTiesMode::preMatch); }},
        {"showCupTies results", [] { showCupTies(1, CupTiesMode::results); }},
        {"showZeroScores", showZeroScores},
        {"showCupMinutes", [this] { showCupMinutes(1, 90, true, cup, 2); }},
        {"showCupStatus", [] { showCupStatus("INTERVALO"_cp); }},
        {"blankCupStatus", [] { blankCupStatus(12); }},
        {"pauseAtHalfTime", [] { pauseAtHalfTime(true); }},
        {"showRedrawnTies", [] { showRedrawnTies(2); }},
        {"blankDecidedTies", blankDecidedTies},
        {"showShootOut", showShootOut},
        {"showPenaltyKick", [] { showPenaltyKick(3, true); }},
        {"showPenaltyScores", [] { showPenaltyScores(4, true); }},
        {"showCupQualifiers", showCupQualifiers},
        {"showCupFinal", [] { showCupFinal(1, 2); }},
        {"showTopScorers", [] { showTopScorers(); }},
        {"showSeasonPrizes", showSeasonPrizes},
        // The office's reports, tables and help pages, in a league week and a cup week.
        {"showCalendar league", [] { showCalendar(9, 2, kLeagueDay); }},
        {"showCalendar cup", [] { showCalendar(12, 24, kCupDay); }},
        {"showResultsGrid league", [] { showResultsGrid(kLeagueDay); }, {"<Esc>"}},
        {"showResultsGrid cup", [] { showResultsGrid(kCupDay); }, {"<Esc>"}},
        {"showHonours", [] { showHonours(2, 7); }},
        {"showLastWinners", showLastWinners, {"<Esc>"}},
        {"showHomeAwayTable league", [] { showHomeAwayTable(9, kLeagueDay); }, {" "}},
        {"showHomeAwayTable cup", [] { showHomeAwayTable(12, kCupDay); }, {" "}},
        {"showNextRounds", [] { showNextRounds(9); }, {"<Esc>"}},
        {"showClubTitles", showClubTitles},
        {"showCoachTitles", showCoachTitles},
        {"showPrizes", showPrizes, {"<Esc>"}},
        {"showTransfers", showTransfers, {"<Esc>"}},
        {"showReceipts", [] { showReceipts(9); }},
        {"showLineup", [] { showLineup(9, 2); }},
        {"showBench", [] { showBench(9, 2); }},
        {"showHelpPage 1", [] { showHelpPage(1); }},
        {"showHelpPage 2", [] { showHelpPage(2); }},
        {"showHelpPage 3", [] { showHelpPage(3); }},
        {"showHelpPage 4", [] { showHelpPage(4); }},
        {"showHelpPage sale", [] { showHelpPage(kSaleChoosePage); }},
        {"showHelpPage price", [] { showHelpPage(kSalePricePage); }},
        {"showHistory", showHistory, {"<Esc>"}},
    };
    for (const auto& painter : painters) {
        SCOPED_TRACE(painter.name);
        // Taken anew for each painter, so a change made by one is not reported again for the next.
        const std::vector<unsigned char> before = stateBytes();
        // The keys are queued before the painter runs, as it reads them while painting. A text
        // starting with '<' is a named key such as <Esc>; anything else, such as the single blank,
        // is typed as it stands.
        for (const std::string& key : painter.keys) key[0] == '<' ? pressKey(key) : typeText(key);
        // Starts an empty log, so only the numbers this painter draws are counted.
        randomStartLog();
        painter.paint();
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not the bytes
        // of both states.
        EXPECT_TRUE(stateBytes() == before) << "a record changed";
        EXPECT_TRUE(randomLog().empty()) << "a number was drawn";
        // A key left over means the painter returned without reading it; the next painter that
        // waits would then take it.
        EXPECT_FALSE(keyBuffered()) << "the painter did not wait for its key";
    }
}

}  // namespace
