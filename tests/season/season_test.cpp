// The between-round rules of the season loop: starting money, season start, the top-scorer
// list, stand ageing, the economic index and the yearly re-centring of strengths.
#include "core/season_rules.h"
#include "season/season.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/random.h"
#include "simulation_summary.h"
#include "storage/save_image.h"
#include "test_support.h"

namespace {

class SeasonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int t = 1; t <= 32; ++t) {
            game.teams[t].squadCount = 16;
            game.teams[t].coach = static_cast<std::int16_t>(t);
            for (int k = 1; k <= 16; ++k) game.teams[t].squad[k] = static_cast<std::int16_t>(16 * (t - 1) + k);
        }
    }
};

TEST_F(SeasonTest, NewGameMoneyFallsBySlot) {
    giveStartingMoney();
    EXPECT_EQ(game.teams[1].money, 600000);
    EXPECT_EQ(game.teams[9].money, 520000);
    EXPECT_EQ(game.teams[32].money, 290000);
}

TEST_F(SeasonTest, SeasonStartResetsTheTablesAndCountsTheSeasonInTheOwnDivision) {
    for (int t = 1; t <= 32; ++t) {
        Team& team = game.teams[t];
        team.cupStatus = 0;
        team.wins = team.draws = team.defeats = 3;
        team.goalsFor = team.goalsAgainst = team.points = 9;
        team.seasonsInDivision[1] = 5;
    }
    game.players[77].seasonGoals = 12;
    startSeason();
    for (int t = 1; t <= 32; ++t) {
        const Team& team = game.teams[t];
        EXPECT_EQ(team.cupStatus, 1);
        EXPECT_EQ(team.wins + team.draws + team.defeats + team.goalsFor + team.goalsAgainst + team.points, 0);
        int d = (t - 1) / 8 + 1;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(team.seasonsInDivision[k], (k == 1 ? 5 : 0) + (k == d ? 1 : 0)) << t;
    }
    EXPECT_EQ(game.players[77].seasonGoals, 0);
}

TEST_F(SeasonTest, ScorersAreRankedByGoalsThenTeamThenSquadOrder) {
    // Everyday tallies, and tallies beyond what the list sorts by counting (300 goals and more).
    for (int extra : {0, 300}) {
        SCOPED_TRACE(extra);
        SetUp();
        game.teams[1].squad[1] = 5;  // squad order, not player index, breaks ties within a club
        game.teams[1].squad[5] = 1;
        game.players[20].seasonGoals = static_cast<std::int16_t>(3 + extra);   // team 2
        game.players[3].seasonGoals = static_cast<std::int16_t>(3 + extra);    // team 1, squad place 3
        game.players[5].seasonGoals = static_cast<std::int16_t>(3 + extra);    // team 1, squad place 1
        game.players[500].seasonGoals = static_cast<std::int16_t>(4 + extra);  // team 32
        game.players[7].seasonGoals = 1;                                       // team 1, squad place 7
        game.players[6].scorerRank = 42;  // a stale rank is cleared
        game.scorerList[50] = 9;
        rebuildScorerList();
        const int expected[] = {500, 5, 3, 20, 7};
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(game.scorerList[n], expected[n - 1]);
            EXPECT_EQ(game.players[expected[n - 1]].scorerRank, n);
        }
        EXPECT_EQ(game.scorerList[6], 0);
        EXPECT_EQ(game.scorerList[50], 0);
        EXPECT_EQ(game.players[6].scorerRank, 0);
    }
}

TEST_F(SeasonTest, TheScorerListStopsAtNinetyNineAndNeverListsPlayersWithoutGoals) {
    for (int p = 1; p <= 120; ++p) game.players[p].seasonGoals = 1;
    rebuildScorerList();
    EXPECT_EQ(game.scorerList[99], 99);
    EXPECT_EQ(game.players[99].scorerRank, 99);
    EXPECT_EQ(game.players[100].scorerRank, 0);

    for (int p = 1; p <= 120; ++p) game.players[p].seasonGoals = 0;
    rebuildScorerList();
    EXPECT_EQ(game.scorerList[1], 0);
    EXPECT_EQ(game.players[1].scorerRank, 0);
}

TEST_F(SeasonTest, WornOutStandsComeDownButOneAlwaysStays) {
    Team& a = game.teams[1];  // two stands run out, the third keeps its place at the front
    a.standCount = 3;
    a.standLife[1] = 1;
    a.standLife[2] = 1;
    a.standLife[3] = 5;
    Team& b = game.teams[2];  // the last stand runs out
    b.standCount = 1;
    b.standLife[1] = 1;
    Team& c = game.teams[3];  // thirty stands, all worn out at once
    c.standCount = 30;
    for (int k = 1; k <= 30; ++k) c.standLife[k] = 1;
    Team& d = game.teams[4];  // nothing runs out
    d.standCount = 2;
    d.standLife[1] = 3;
    d.standLife[2] = 70;
    ageStands();
    EXPECT_EQ(a.standCount, 1);
    EXPECT_EQ(a.standLife[1], 4);
    EXPECT_EQ(b.standCount, 1);
    EXPECT_EQ(c.standCount, 1);
    EXPECT_EQ(c.standLife[30], 0);
    EXPECT_EQ(d.standCount, 2);
    EXPECT_EQ(d.standLife[1], 2);
    EXPECT_EQ(d.standLife[2], 69);
}

TEST_F(SeasonTest, TheEconomicIndexFollowsTheWeightedCashOfTheComputerClubs) {
    struct Case {
        int team;
        std::int32_t money;
        double factor;
    };
    const Case cases[] = {
        {1, 38600000, 1.0},         // division 1 weighs its cash once
        {25, 9650000, 1.0},         // division 4 four times
        {25, 2147483647, 0.05},     // four times the largest cash wraps negative: the floor
        {1, 0, 0.05},               // nothing: 10000 gives about 0.016, raised to 0.05
        {1, 2000000000, 6.0},       // far above: capped
        {9, 96500000, std::sqrt(5.0)},
    };
    for (const Case& c : cases) {
        for (int t = 1; t <= 32; ++t) game.teams[t].money = 0;
        game.teams[c.team].money = c.money;
        updateEconomyFactor();
        EXPECT_NEAR(game.economyFactor, c.factor, 1e-12) << c.team << " " << c.money;
    }
}

TEST_F(SeasonTest, HumanClubsDoNotCountInTheEconomicIndex) {
    game.teams[1].money = 38600000;
    game.coaches[1].human = 1;
    updateEconomyFactor();
    EXPECT_DOUBLE_EQ(game.economyFactor, 0.05);
}

TEST_F(SeasonTest, StrengthsArePulledBackToAMeanOfTwentyEight) {
    for (int p = 1; p <= 512; ++p) game.players[p].strength = 28;
    game.players[1].strength = 50;
    game.players[2].strength = 6;
    recentreStrengths();  // mean 28: nothing moves
    EXPECT_EQ(game.players[1].strength, 50);
    EXPECT_EQ(game.players[2].strength, 6);
    EXPECT_EQ(game.players[3].strength, 28);

    for (int p = 1; p <= 512; ++p) game.players[p].strength = 26;
    game.players[1].strength = 50;
    game.players[2].strength = 2;
    recentreStrengths();  // mean 26: +2, kept within 1..50
    EXPECT_EQ(game.players[1].strength, 50);
    EXPECT_EQ(game.players[2].strength, 4);
    EXPECT_EQ(game.players[3].strength, 28);

    for (int p = 1; p <= 512; ++p) game.players[p].strength = p <= 256 ? 1 : 2;
    recentreStrengths();  // mean 1.5 rounds to 2: +26
    EXPECT_EQ(game.players[1].strength, 27);
    EXPECT_EQ(game.players[512].strength, 28);
}

// A whole season of a new game run by the computer: "N" and an empty name, then 14 rounds.
TEST_F(SeasonTest, ANewGameWithoutHumanCoachesPlaysAWholeSeason) {
    setDataDirectory(sourceDir() + "/data");
    answerKeys({"N", "<Enter>"});
    long longestWait = 0;
    int seasonStartPauses = 0;
    // Coaches by club name (a record keeps its name when the season's end moves it to another
    // slot): a club whose coach changes from round 10 on while it is out of the cup.
    std::map<std::string, int> coachOfClub;
    int lateSackingsOutOfTheCup = 0;
    onWait([&](long ms) {
        longestWait = std::max(longestWait, ms);
        if (ms == 3000 && game.currentRound == 0 && game.teams[1].seasonsInDivision[1] == 1)
            ++seasonStartPauses;
        for (int t = 1; t <= 32; ++t) {
            const Team& team = game.teams[t];
            std::string name(reinterpret_cast<const char*>(team.name.chars), team.name.used());
            auto seen = coachOfClub.find(name);
            if (seen != coachOfClub.end() && seen->second != team.coach && game.currentRound >= 10 &&
                team.cupStatus == 0)
                ++lateSackingsOutOfTheCup;
            coachOfClub[name] = team.coach;
        }
    });
    randomSetFixedSeed(1);  // a season of the shipped league in which a club out of the cup is sacked late
    setSeasonLimit(1);
    mainSequence();
    EXPECT_EQ(seasonsPlayed(), 1);
    EXPECT_EQ(game.currentRound, 14);
    EXPECT_EQ(game.resumeRound, 0);
    EXPECT_EQ(game.cupDraw[1], 0);
    EXPECT_EQ(seasonStartPauses, 1);
    EXPECT_EQ(longestWait, 16000);  // after the first round of the cup: a second for each tie
    for (int t = 1; t <= 32; ++t) {
        // The season ended with promotion and relegation: slots 7, 8 of a division now hold the
        // clubs that played the season in the division below, slots 1, 2 those from above.
        int division = (t - 1) / 8 + 1, slot = (t - 1) % 8 + 1;
        int played = slot >= 7 && division < 4 ? division + 1 : slot <= 2 && division > 1 ? division - 1 : division;
        EXPECT_EQ(game.teams[t].seasonsInDivision[played], 1) << t;
        EXPECT_EQ(game.teams[t].tablePosition, slot) << t;
        EXPECT_EQ(game.teams[t].wins + game.teams[t].draws + game.teams[t].defeats, 14) << t;
    }
    EXPECT_GE(game.economyFactor, 0.05);
    EXPECT_LE(game.economyFactor, 6.0);

    // The cup: 16 clubs reached the second round, 8 the quarter-finals, 4 the semi-finals, 2 the
    // final, and one club, still the only one in the cup, won it.
    int reached[18] = {};
    int winner = 0;
    int inTheCup = 0;
    for (int t = 1; t <= 32; ++t) {
        const Team& team = game.teams[t];
        for (int n : {8, 4, 2, 1, 17}) reached[n] += team.cupHistory[n];
        if (team.cupStatus == 1) ++inTheCup;
        if (team.cupHistory[17] == 1) winner = t;
        // a club that got to a round played every round before it
        EXPECT_GE(team.cupHistory[8], team.cupHistory[4]) << t;
        EXPECT_GE(team.cupHistory[4], team.cupHistory[2]) << t;
        EXPECT_GE(team.cupHistory[2], team.cupHistory[1]) << t;
        EXPECT_GE(team.cupHistory[1], team.cupHistory[17]) << t;
    }
    EXPECT_EQ(reached[8], 16);
    EXPECT_EQ(reached[4], 8);
    EXPECT_EQ(reached[2], 4);
    EXPECT_EQ(reached[1], 2);
    EXPECT_EQ(reached[17], 1);
    EXPECT_EQ(inTheCup, 1);
    ASSERT_NE(winner, 0);
    EXPECT_EQ(game.teams[winner].cupStatus, 1);
    EXPECT_TRUE(sameText(game.cupWinners[1].teamName, game.teams[winner].name));
    EXPECT_EQ(game.cupWinners[1].coach, game.teams[winner].coach);
    EXPECT_EQ(game.cupWinners[2].coach, 0);
    // Only the clubs still in the cup are spared the sackings from round 10 on.
    EXPECT_GT(lateSackingsOutOfTheCup, 0);

    // The prize screen stays up: the champion, and the cup winner beside it.
    EXPECT_EQ(screenText(3, 31, 50), "PREMIOS DA TEMPORADA");
    EXPECT_NE(screenText(7, 4, 38), std::string(35, ' '));
    EXPECT_NE(screenText(7, 43, 78), std::string(36, ' '));
}

// An index that fell below a tenth is raised to a tenth before the season's first round is
// played; the 3-second pause of the season start is where it is lowered here.
TEST_F(SeasonTest, ASeasonStartsWithAnIndexOfAtLeastATenth) {
    setDataDirectory(sourceDir() + "/data");
    answerKeys({"N", "<Enter>"});
    bool lowered = false;
    double atFirstRound = -1.0;
    onWait([&](long ms) {
        if (!lowered && ms == 3000 && game.teams[1].seasonsInDivision[1] == 1) {
            game.economyFactor = 0.05;
            lowered = true;
        } else if (lowered && atFirstRound < 0) {
            atFirstRound = game.economyFactor;
        }
    });
    setSeasonLimit(1);
    mainSequence();
    ASSERT_TRUE(lowered);
    EXPECT_EQ(atFirstRound, 0.1);
}

// Two computer seasons of the shipped league, played on the screen and as --simulate plays
// them: the work a simulation leaves out (the screens, the clocks, the scorer list between
// rounds) must leave every record as the watched game leaves it.
using SeasonWatchedOrNotTest = GameTest;

TEST_F(SeasonWatchedOrNotTest, AComputerGameEndsTheSameWhetherSomebodyWatchesOrNot) {
    struct Outcome {
        std::vector<std::uint8_t> state;  // the saved-game image of the whole state
        std::string summary;
    };
    auto play = [](bool watched) {
        resetEverything();
        setDataDirectory(sourceDir() + "/data");
        randomSetFixedSeed(5);
        if (watched) {
            typeText("N");  // no saved game, no coach names
            pressKey("<Enter>");
        } else {
            startSimulation("\"N\" <Enter>\n");
        }
        setSeasonLimit(2);
        mainSequence();
        EXPECT_EQ(seasonsPlayed(), 2);
        return Outcome{encodeSaveImage(game), simulationSummary(seasonsPlayed())};
    };
    const Outcome simulated = play(false);
    const Outcome watched = play(true);
    EXPECT_EQ(simulated.summary, watched.summary);
    EXPECT_TRUE(simulated.state == watched.state) << "the records differ";
}

// The seasons' lines of the game played in this process, as --simulate prints them.
std::vector<std::string> watchedSeasonLines;
void keepSeasonLine(int season) { watchedSeasonLines.push_back(seasonLine(season)); }

// A seed is one game whether anybody watches or not: the same seed played with every screen
// drawn (the title's flashing colours, the live matches, the tables), its two start-up answers
// given as a person would and no human coach, crowns the same champions and cup winners with
// the same top scorers as --simulate of that seed, which draws no screen at all.
TEST_F(SeasonTest, AWatchedGameOfComputerClubsIsTheSimulationOfItsSeed) {
    for (int seed : {1, 7}) {
        SCOPED_TRACE(seed);
        resetEverything();
        int status = -1;
        const std::string simulated = runCommand(bolaroBinary() + " --data " + sourceDir() + "/data --simulate 3 --seed " +
                                                     std::to_string(seed) + " 2>/dev/null",
                                                 &status);
        ASSERT_EQ(status, 0);
        std::vector<std::string> expected;
        for (const std::string& line : splitLines(simulated))
            if (line.rfind("season ", 0) == 0) expected.push_back(line + "\n");
        ASSERT_EQ(expected.size(), 3u) << simulated;

        setDataDirectory(sourceDir() + "/data");
        answerKeys({"N", "<Enter>"});
        int titleFlashes = 0;
        onWait([&titleFlashes](long ms) { titleFlashes += ms == 100; });
        watchedSeasonLines.clear();
        setSeasonDecidedHook(keepSeasonLine);
        randomSetFixedSeed(static_cast<std::uint64_t>(seed));
        setSeasonLimit(3);
        mainSequence();
        EXPECT_GE(titleFlashes, 32) << "the title was drawn";
        EXPECT_EQ(watchedSeasonLines, expected);
    }
}

}  // namespace
