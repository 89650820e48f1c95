// Cup ties: the result model and its draws, the goal minutes, the two-legged rule, the final's
// rule and the shoot-out arithmetic, and the live legs with extra time and penalties.
#include "cup/ties.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "cup/draw.h"
#include "match/lineup.h"
#include "match/sample_league.h"
#include "match/scorer_table.h"
#include "platform/announcements.h"
#include "platform/random.h"
#include "season/cup_match.h"
#include "test_support.h"

namespace {

class CupTiesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = 1;
    }

    // Ties of (home, away) pairs, in slot order.
    static void setTies(const std::vector<std::pair<int, int>>& ties) {
        game.cupSize = static_cast<std::int16_t>(ties.size());
        int slot = 1;
        for (auto [home, away] : ties) {
            game.cupDraw[slot++] = static_cast<std::int16_t>(home);
            game.cupDraw[slot++] = static_cast<std::int16_t>(away);
        }
    }

    static void setScores(int team, int firstLeg, int secondLeg) {
        game.teams[team].firstLegGoals = static_cast<std::int16_t>(firstLeg);
        game.teams[team].matchGoals = static_cast<std::int16_t>(secondLeg);
    }

    static void pickElevens() {
        for (int t = 1; t <= kTeamCount; ++t) {
            selectStrongestEleven(t);
            selectBench(t);
            buildScorerTable(t);
        }
    }

    // Every draw from now on gives 7: no goal survives the thinning, no chance goal falls, a home
    // penalty is missed and an away penalty scored.
    static void scriptQuietDraws() { randomQueueValues(std::vector<double>(20000, 7.0)); }
};

struct RuleCase {
    const char* what;
    int ties;        // cupSize: 1 is the final
    int stage;       // passed to decideTies
    int homeFirst, awayFirst;    // firstLegGoals of the current home and away clubs
    int homeGoals, awayGoals;    // matchGoals (penalties during a shoot-out)
    int homeStatus, awayStatus;  // cupStatus afterwards
};

// Clubs 3 (home) and 4 (away) in the first tie.
const RuleCase kRuleCases[] = {
    {"each side wins its home leg 2-0: extra time", 2, 2, 0, 2, 2, 0, 2, 2},
    {"level after extra time too: penalties", 2, 3, 0, 2, 2, 0, 3, 3},
    {"1-1 then 1-0 at home: through on points", 2, 2, 1, 1, 1, 0, 1, 0},
    {"3-1 away then 2-0: through on the away goal", 2, 2, 1, 3, 2, 0, 1, 0},
    {"the away side on the aggregate", 2, 2, 0, 3, 2, 0, 0, 1},
    {"2-2 away then 1-1 at home: the away goals of the first leg", 2, 2, 2, 2, 1, 1, 1, 0},
    {"1-1 away then 2-2 away: the away side's goals of the second leg", 2, 2, 1, 1, 2, 2, 0, 1},
    {"the final level after 90 minutes", 1, 2, 5, 0, 1, 1, 4, 4},
    {"the final: only its own goals", 1, 3, 0, 5, 1, 0, 1, 0},
    {"4-3 after five kicks each", 2, 20, 0, 0, 4, 3, 1, 0},
    {"4-3 with the away side's fifth kick to come", 2, 19, 0, 0, 4, 3, 3, 3},
    {"3-0 after three kicks each: two left cannot catch up", 2, 16, 0, 0, 3, 0, 1, 0},
    {"3-0 after the home side's third kick", 2, 15, 0, 0, 3, 0, 3, 3},
    {"0-3 after three each", 2, 16, 0, 0, 0, 3, 0, 1},
    {"sudden death, home kick scored: the away side still kicks", 2, 21, 0, 0, 6, 5, 3, 3},
    {"sudden death, a pair matched", 2, 22, 0, 0, 6, 6, 3, 3},
    {"sudden death, a pair not matched", 2, 22, 0, 0, 6, 5, 1, 0},
    {"sudden death in the final", 1, 24, 0, 0, 7, 8, 0, 1},
    {"level at the last kick there can be: the home club", 2, 10 + kLastPenaltyKick, 0, 0, 90, 90, 1, 0},
    {"one pair before it, level: on", 2, 8 + kLastPenaltyKick, 0, 0, 89, 89, 3, 3},
};

TEST_F(CupTiesTest, DecideTiesFollowsPointsAggregateAwayGoalsAndTheShootOut) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.what);
        setTies(c.ties == 1 ? std::vector<std::pair<int, int>>{{3, 4}}
                            : std::vector<std::pair<int, int>>{{3, 4}, {5, 6}});
        int levelStatus = c.stage > kAfterPenaltyKick ? kAfterExtraTime : 1;
        game.teams[3].cupStatus = game.teams[4].cupStatus = static_cast<std::int16_t>(levelStatus);
        setScores(3, c.homeFirst, c.homeGoals);
        setScores(4, c.awayFirst, c.awayGoals);
        // the other tie is settled already and must stay as it is, whatever its goals say
        game.teams[5].cupStatus = 0;
        game.teams[6].cupStatus = 1;
        setScores(5, 9, 9);
        setScores(6, 0, 0);
        decideTies(c.stage);
        EXPECT_EQ(game.teams[3].cupStatus, c.homeStatus);
        EXPECT_EQ(game.teams[4].cupStatus, c.awayStatus);
        EXPECT_EQ(game.teams[5].cupStatus, 0);
        EXPECT_EQ(game.teams[6].cupStatus, 1);
        EXPECT_EQ(allTiesDecided(), c.homeStatus <= 1 && c.awayStatus <= 1);
    }
}

TEST_F(CupTiesTest, AMatchIsDrawnFromAttackAndDefenceInTheOrderOfItsDice) {
    setTies({{1, 2}});
    game.teams[1].attack = 100;   // (250 - 10) / 60 = 4 chances
    game.teams[2].defence = 10;
    game.teams[2].attack = 100;   // (250 - 250) / 70 = 0 chances
    game.teams[1].defence = 250;
    game.teams[7].matchGoals = 3;  // any club's goals and minute flags are cleared first
    game.teams[7].cupGoalMinute[17] = 1;
    randomStartLog();
    // H's four chances (two survive), H's two chance goals (one), A's chance goal (none), the
    // two goals for each side (one of them)
    randomQueueValues({1, 4, 0, 2, 0, 3, 5, 1, 6});
    simulateCupLeg();
    std::vector<int> ranges;
    for (const RandomDraw& d : randomLog()) ranges.push_back(d.range);
    EXPECT_EQ(ranges, (std::vector<int>{5, 5, 5, 5, 5, 5, 8, 8, 8}));
    EXPECT_EQ(game.teams[1].matchGoals, 2 + 1 + 1);
    EXPECT_EQ(game.teams[2].matchGoals, 1);
    EXPECT_EQ(game.teams[7].matchGoals, 0);
    EXPECT_EQ(game.teams[7].cupGoalMinute[17], 0);

    // The away side's divisor is 70, and no side scores more than 20.
    game.teams[2].attack = 900;  // (2250 - 250) / 70 = 28 chances
    game.teams[1].attack = 0;
    randomStopScript();
    randomQueueValues(std::vector<double>(28 + 5, 0.0));
    simulateCupLeg();
    EXPECT_EQ(game.teams[2].matchGoals, 20);
    EXPECT_EQ(game.teams[1].matchGoals, 2 + 2);
}

TEST_F(CupTiesTest, EveryGoalOfAClubInTheCupGetsAMinuteOfItsOwn) {
    game.teams[1].matchGoals = 3;
    game.teams[2].matchGoals = 0;
    game.teams[2].cupGoalMinute[50] = 1;  // left over from an earlier draw: cleared
    game.teams[3].cupStatus = 0;          // out of the cup: not touched
    game.teams[3].matchGoals = 2;
    game.teams[3].cupGoalMinute[9] = 1;
    for (int t = 4; t <= kTeamCount; ++t) game.teams[t].matchGoals = 0;
    randomStartLog();
    randomQueueValues({4, 4, 119, 4, 0});  // minute 5, 5 again (drawn anew), 120, 5 again, 1
    spreadCupGoalMinutes();
    EXPECT_EQ(randomLog().size(), 5u);
    for (int m = 1; m <= 120; ++m) {
        EXPECT_EQ(game.teams[1].cupGoalMinute[m], m == 5 || m == 120 || m == 1 ? 1 : 0) << m;
        EXPECT_EQ(game.teams[2].cupGoalMinute[m], 0) << m;
        EXPECT_EQ(game.teams[3].cupGoalMinute[m], m == 9 ? 1 : 0) << m;
    }
}

TEST_F(CupTiesTest, FirstLegCountsTheHomeGoalOfASharedMinuteAndChangesEnds) {
    setTies({{1, 2}, {3, 4}});
    for (int t = 5; t <= kTeamCount; ++t) game.teams[t].cupStatus = 0;
    pickElevens();
    for (int t = 1; t <= 4; ++t) {
        game.teams[t].matchGoals = 0;
        for (int m = 1; m <= 120; ++m) game.teams[t].cupGoalMinute[m] = 0;
    }
    game.teams[1].cupGoalMinute[10] = 1;  // both score in minute 10: only the home goal counts
    game.teams[2].cupGoalMinute[10] = 1;
    game.teams[2].cupGoalMinute[20] = 1;
    game.teams[4].cupGoalMinute[44] = 1;
    game.teams[4].cupGoalMinute[60] = 1;  // the second half is drawn anew: never counted
    int scorerBefore = 0;
    for (int k = 1; k <= 16; ++k) scorerBefore += game.players[sample_league::playerOf(1, k)].seasonGoals;
    std::string scoresAfterMinute20, scorerAfterMinute20;
    int minutesShown = 0;
    onWait([&](long ms) {
        if (ms != 50) return;
        ++minutesShown;
        if (screenText(25, 1, 3) != "20 ") return;
        scoresAfterMinute20 = screenText(7, 19, 20) + "|" + screenText(7, 39, 40);
        scorerAfterMinute20 = screenText(7, 50, 80);
    });
    scriptQuietDraws();
    announcementsWanted(true);
    playFirstLegLive();
    EXPECT_EQ(minutesShown, 90);
    // A listener is told each goal that counts with its score, half time, and the results.
    const auto name = [](int team) { return fromCp437(std::string(reinterpret_cast<const char*>(game.teams[team].name.chars), game.teams[team].name.length)); };
    EXPECT_EQ(takeAnnouncements(),
              (std::vector<std::string>{"10' GOLO " + name(1) + " 1, " + name(2) + " 0",
                                        "20' GOLO " + name(2) + " 1, " + name(1) + " 1",
                                        "44' GOLO " + name(4) + " 1, " + name(3) + " 0", "INTERVALO", "FIM DO JOGO",
                                        name(1) + " 1, " + name(2) + " 1", name(3) + " 0, " + name(4) + " 1"}));
    announcementsWanted(false);
    // Row 7 after minute 20: the scores right-aligned at 19 and 39, the last scorer at 50.
    EXPECT_EQ(scoresAfterMinute20, " 1| 1");
    EXPECT_NE(scorerAfterMinute20.find(" 20'"), std::string::npos) << scorerAfterMinute20;
    EXPECT_NE(scorerAfterMinute20[0], ' ');
    EXPECT_EQ(game.teams[1].firstLegGoals, 1);
    EXPECT_EQ(game.teams[2].firstLegGoals, 1);
    EXPECT_EQ(game.teams[3].firstLegGoals, 0);
    EXPECT_EQ(game.teams[4].firstLegGoals, 1);
    EXPECT_EQ(game.teams[5].firstLegGoals, 0);
    int scorerAfter = 0;
    for (int k = 1; k <= 16; ++k) scorerAfter += game.players[sample_league::playerOf(1, k)].seasonGoals;
    EXPECT_EQ(scorerAfter, scorerBefore + 1);
    EXPECT_EQ(std::vector<int>({game.cupDraw[1], game.cupDraw[2], game.cupDraw[3], game.cupDraw[4]}),
              std::vector<int>({2, 1, 4, 3}));
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(game.coaches[t].gamesCoached, 1) << t;
    EXPECT_EQ(game.coaches[5].gamesCoached, 0);
}

TEST_F(CupTiesTest, ALegPausesAMinuteFor50MsOr950MsWithAHumanCoachInPlay) {
    for (bool human : {false, true}) {
        SCOPED_TRACE(human ? "human" : "computer");
        setTies({{1, 2}});
        for (int t = 3; t <= kTeamCount; ++t) game.teams[t].cupStatus = 0;
        game.coaches[2].human = human ? 1 : 0;
        game.coaches[9].human = 1;  // a human coach out of the cup does not slow the leg down
        game.teams[2].substitutionsLeft = 0;
        pickElevens();
        game.teams[2].substitutionsLeft = 0;  // his half-time screen is not shown
        long total = 0;
        onWait([&](long ms) { total += ms; });
        scriptQuietDraws();
        simulateCupLeg();
        spreadCupGoalMinutes();
        playFirstLegLive();
        // 90 minutes, the half-time pause, the 2 s after the final whistle
        EXPECT_EQ(total, human ? 90 * 950 + 5000 + 2000 : 90 * 50 + 1000 + 2000);
        randomStopScript();
    }
}

TEST_F(CupTiesTest, SettledTiesDisappearWhileTheLevelOnesPlayExtraTimeAndPenalties) {
    // After the first legs: tie 1 is won by its current away club, tie 2 is 0:0.
    setTies({{1, 2}, {3, 4}});
    for (int t = 5; t <= kTeamCount; ++t) game.teams[t].cupStatus = 0;
    pickElevens();
    game.teams[1].firstLegGoals = 0;
    game.teams[2].firstLegGoals = 3;
    game.teams[3].firstLegGoals = 0;
    game.teams[4].firstLegGoals = 0;
    for (int t = 1; t <= 4; ++t)
        for (int m = 1; m <= 120; ++m) game.teams[t].cupGoalMinute[m] = 0;
    game.currentRound = 3;
    takeCupGates();
    showCupTies(2, CupTiesMode::preMatch);
    EXPECT_EQ(screenText(7, 44, 48), "(0:3)");

    std::vector<std::string> status;  // row 25 at each pause of a second or more
    std::string row7InExtraTime, row8InExtraTime, scoresBeforeKick6;
    int minutes = 0;
    onWait([&](long ms) {
        std::string row25 = screenText(25, 1, 20);
        if (ms >= 1000) status.push_back(row25);
        if (ms == 50) ++minutes;
        if (ms == 50 && screenText(25, 1, 4) == "100 ") {
            row7InExtraTime = screenText(7, 3, 78);
            row8InExtraTime = screenText(8, 3, 40);
        }
        if (row25.rfind("3º PENALTY (FORA)", 0) == 0) scoresBeforeKick6 = screenText(8, 19, 20) + "|" + screenText(8, 39, 40);
    });
    scriptQuietDraws();
    playSecondLegLive();
    EXPECT_EQ(minutes, 120);
    EXPECT_EQ(row7InExtraTime, std::string(76, ' '));
    EXPECT_EQ(row8InExtraTime, "Ribamar" + std::string(9, ' ') + " 0  Sporting Lua" + std::string(4, ' ') + " 0");
    // Home kicks are missed and away kicks scored: 0-3 after three kicks each ends it.
    std::vector<std::string> expected = {"INTERVALO           ", "90                  ",
                                         "PROLONGAMENTO       ", "INTERVALO           ",
                                         "120                 "};
    for (int kick = 1; kick <= 6; ++kick) {
        std::string text = std::to_string((kick + 1) / 2) + (kick % 2 == 1 ? "º PENALTY (CASA)" : "º PENALTY (FORA)");
        expected.push_back(text + "   ");
    }
    ASSERT_GE(status.size(), expected.size());
    std::vector<std::string> got(status.begin(), status.begin() + static_cast<long>(expected.size()));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(scoresBeforeKick6, " 0| 2");  // during a shoot-out the score columns count penalties
    EXPECT_EQ(screenText(25, 1, 20), "EXECUTADO           ");
    EXPECT_EQ(screenText(8, 3, 78), std::string(76, ' '));  // settled: blanked
    EXPECT_EQ(game.teams[3].matchGoals, 0);
    EXPECT_EQ(game.teams[4].matchGoals, 3);
    std::vector<int> statuses;
    for (int t = 1; t <= 4; ++t) statuses.push_back(game.teams[t].cupStatus);
    EXPECT_EQ(statuses, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(CupTiesTest, ALevelFinalShowsTheExtraTimeClockWithoutGoalsAndGoesToPenalties) {
    setTies({{5, 6}});
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 5 || t == 6 ? 1 : 0;
    pickElevens();
    for (int t = 5; t <= 6; ++t)
        for (int m = 1; m <= 120; ++m) game.teams[t].cupGoalMinute[m] = 0;
    bool extraTimeShown = false;
    int lastMinute = 0;
    onWait([&](long ms) {
        if (screenText(25, 1, 13) == "PROLONGAMENTO") extraTimeShown = true;
        if (ms == 50) lastMinute = std::stoi(screenText(25, 1, 3));
    });
    scriptQuietDraws();
    playSecondLegLive();
    EXPECT_TRUE(extraTimeShown);
    EXPECT_EQ(lastMinute, 120);
    EXPECT_EQ(game.teams[5].cupStatus, 0);
    EXPECT_EQ(game.teams[6].cupStatus, 1);
    EXPECT_EQ(game.teams[6].matchGoals, 3);  // penalties scored
}

}  // namespace
