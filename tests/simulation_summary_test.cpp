// The summary a --simulate run prints.
#include "simulation_summary.h"

#include "core/game_state.h"
#include "core/rules.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

class SimulationSummaryTest : public GameTest {};

TEST_F(SimulationSummaryTest, HonoursOldestFirstWithTheirSeasonsAndTheNextDivisions) {
    for (int t = 1; t <= kTeamCount; ++t) {
        game.teams[t].name.assign(viewOf(toCp437("Clube " + std::to_string(t))));
        game.teams[t].coach = static_cast<std::int16_t>(t);
        game.teams[t].money = 1000 * t;
    }
    game.teams[9].name.assign("Sp. Fontelas  "_cp);  // the blanks of a padded name are dropped
    game.teams[9].money = -25000;
    game.coaches[3].name.assign("Artur Calvelo   "_cp);
    game.coaches[5].name.assign("Bráulio Lima"_cp);
    // Two seasons: champions fill from entry 20 down, cup winners from entry 1 up.
    game.leagueChampions[19].teamName.assign("Académ. Ruival"_cp);
    game.leagueChampions[19].coach = 3;
    game.leagueChampions[20].teamName.assign("Clube 2"_cp);
    game.leagueChampions[20].coach = 5;
    game.cupWinners[1].teamName.assign("Clube 7"_cp);
    game.cupWinners[1].coach = 5;

    std::string text = simulationSummary(2);
    EXPECT_EQ(text.substr(0, text.find("Divisions")),
              "bolaro: 2 seasons simulated\n"
              "League champions:\n"
              "  season   1  Académ. Ruival  Artur Calvelo\n"
              "  season   2  Clube 2         Bráulio Lima\n"
              "Cup winners:\n"
              "  season   2  Clube 7         Bráulio Lima\n");
    const char* const rows[] = {
        "\n  1  Clube 1               1000\n",
        "\n  1  Clube 3               3000  Artur Calvelo\n",
        "\n  2  Sp. Fontelas        -25000\n",
        "\n  4  Clube 32             32000\n",
    };
    for (const char* row : rows) EXPECT_NE(text.find(row), std::string::npos) << row << text;
}

// Money at either end of its 32 bits beside a name of the full 14 letters, and a season number
// of five digits, still leave the columns apart.
TEST_F(SimulationSummaryTest, TheColumnsStayApartForEveryValueTheyCanHold) {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].name.assign("Os Carvelenses"_cp);
    game.teams[1].money = INT32_MIN;
    game.teams[2].money = INT32_MAX;
    game.teams[1].coach = 3;
    game.coaches[3].name.assign("Artur Calvelo"_cp);
    game.leagueChampions[20].teamName.assign("Os Carvelenses"_cp);
    game.leagueChampions[20].coach = 3;
    std::string text = simulationSummary(12345);
    EXPECT_NE(text.find("\n  season 12345  Os Carvelenses  Artur Calvelo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  1  Os Carvelenses -2147483648  Artur Calvelo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  1  Os Carvelenses  2147483647\n"), std::string::npos) << text;
}

TEST_F(SimulationSummaryTest, ASeasonLineNamesTheFirstOfEachTableTheCupWinnerAndTheTopScorer) {
    for (int t = 1; t <= kTeamCount; ++t) {
        game.teams[t].name.assign(viewOf(toCp437("Clube " + std::to_string(t) + "   ")));
        game.teams[t].tablePosition = static_cast<std::int16_t>(divisionSlot(t) == 1 ? 2 : divisionSlot(t) == 2 ? 1 : divisionSlot(t));
        game.teams[t].squadCount = 16;
        for (int k = 1; k <= 16; ++k) game.teams[t].squad[k] = static_cast<std::int16_t>(16 * (t - 1) + k);
    }
    game.teams[25].tablePosition = 1;  // division 4: the first place is the slot that says so
    game.teams[26].tablePosition = 3;
    game.teams[3].name.assign("Leoes de Arvo"_cp);
    game.players[40].name.assign("Inácio Sabino   "_cp);  // squad place 8 of club 3
    game.players[40].seasonGoals = 17;
    game.scorerList[1] = 40;
    EXPECT_EQ(seasonLine(3), "season 3 | Clube 2 | Clube 10 | Clube 18 | Clube 25 | cup - | Inácio Sabino (Leoes de Arvo) 17\n");

    game.teams[31].cupStatus = 1;  // the one club left after the final
    EXPECT_NE(seasonLine(3).find(" | cup Clube 31 | "), std::string::npos);
    game.teams[7].cupStatus = 1;  // two clubs still in: no winner
    EXPECT_NE(seasonLine(3).find(" | cup - | "), std::string::npos);
    game.players[40].seasonGoals = 0;  // a season without a goal has no top scorer
    EXPECT_EQ(seasonLine(3).substr(seasonLine(3).rfind(" | ")), " | -\n");
}

TEST_F(SimulationSummaryTest, NoHonoursYet) {
    std::string text = simulationSummary(1);
    EXPECT_NE(text.find("bolaro: 1 season simulated\nLeague champions: none\nCup winners: none\n"), std::string::npos);
}

}  // namespace
