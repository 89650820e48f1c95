// A screen paints, a rule decides: every painter the season conductor calls, run on a game in
// the middle of a season and of a cup round, leaves every record as it found it and draws no
// number, so leaving it out (a simulation) cannot change the game.
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/season_rules.h"
#include "cup/draw.h"
#include "cup/ties.h"
#include "match/gate.h"
#include "match/goals.h"
#include "match/lineup.h"
#include "match/live.h"
#include "match/scorer_table.h"
#include "match/sample_league.h"
#include "match/tables.h"
#include "platform/random.h"
#include "reports/season_reports.h"
#include "season/end_season.h"
#include "test_support.h"

namespace {

using sample_league::playerOf;

class PaintersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        randomSetFixedSeed(3);
        game.currentRound = 12;
        for (int t = 1; t <= kTeamCount; ++t) {
            selectStrongestEleven(t);
            selectBench(t);
            buildScorerTable(t);
            game.teams[t].matchGoals = static_cast<std::int16_t>(t % 4);
            game.teams[t].firstLegGoals = static_cast<std::int16_t>(t % 3);
            game.teams[t].cupStatus = t <= 4 ? 1 : 0;
            game.teams[t].goalsFor = static_cast<std::int16_t>(20 + t % 5);
            game.teams[t].goalsAgainst = static_cast<std::int16_t>(10 + t % 7);
        }
        game.players[playerOf(3, 12)].seasonGoals = 9;
        game.players[playerOf(7, 13)].seasonGoals = 4;
        rebuildScorerList();
        game.cupSize = 2;
        const int draw[] = {1, 2, 3, 4};
        for (int i = 0; i < 4; ++i) game.cupDraw[i + 1] = static_cast<std::int16_t>(draw[i]);
        game.teams[3].cupStatus = kAfterExtraTime;  // a tie still level, for the shoot-out
        game.teams[4].cupStatus = kAfterExtraTime;
        takeLeagueGates();
        takeCupGates();
        league[0] = {7, 1, 3, 3, 1, playerOf(3, 12)};
        league[1] = {30, 3, 8, 24, 2, 0};
        cup[0] = {12, 1, true, 1, 1, playerOf(1, 12)};
        cup[1] = {88, 2, false, 4, 2, playerOf(4, 13)};
    }

    LeagueGoal league[2];
    CupGoal cup[2];
};

TEST_F(PaintersTest, APainterChangesNoRecordAndDrawsNoNumber) {
    const struct {
        const char* name;
        std::function<void()> paint;
    } painters[] = {
        {"drawLiveScreen first", [] { drawLiveScreen(12, true); }},
        {"drawLiveScreen again", [] { drawLiveScreen(12, false); }},
        {"showLeagueZeroScores", showLeagueZeroScores},
        {"showLeagueHalf", [this] { showLeagueHalf(1, 45, league, 2); }},
        {"showHalfTimeWhistle", showHalfTimeWhistle},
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
    };
    for (const auto& painter : painters) {
        SCOPED_TRACE(painter.name);
        const std::vector<unsigned char> before = stateBytes();
        randomStartLog();
        painter.paint();
        EXPECT_TRUE(stateBytes() == before) << "a record changed";
        EXPECT_TRUE(randomLog().empty()) << "a number was drawn";
    }
}

}  // namespace
