// The league tables: the round table of all four divisions and one division's home/away table.
#include "match/tables.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "match/sample_league.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "test_support.h"

namespace {

std::string nameText(int team) {
    const auto& n = game.teams[team].name;
    return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
}

std::string padded(const std::string& ascii, int width) {
    return ascii + std::string(width - static_cast<int>(ascii.size()), ' ');
}

std::string num(long value, int width) {
    std::string s = std::to_string(value);
    return std::string(width - static_cast<int>(s.size()), ' ') + s;
}

void setRecord(int team, int w, int d, int l, int gf, int ga, int pts) {
    Team& t = game.teams[team];
    t.wins = static_cast<std::int16_t>(w);
    t.draws = static_cast<std::int16_t>(d);
    t.defeats = static_cast<std::int16_t>(l);
    t.goalsFor = static_cast<std::int16_t>(gf);
    t.goalsAgainst = static_cast<std::int16_t>(ga);
    t.points = static_cast<std::int16_t>(pts);
}

class TablesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
    }
};

TEST_F(TablesTest, RoundTableShowsTitleBoxesAndEveryDivisionInTableOrder) {
    game.currentRound = 5;
    // every division upside down: slot s stands at place 9 - s
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].tablePosition = static_cast<std::int16_t>(9 - (t - 1) % 8 - 1);
    setRecord(4, 3, 1, 0, 12, 4, 7);
    setRecord(27, 0, 2, 3, 5, 11, 2);
    showRoundTable();

    EXPECT_EQ(screenText(2, 26, 53), " CLASSIFICAÇAO   5ª JORNADA ");
    EXPECT_EQ(foreAt(27, 2), 2);
    EXPECT_EQ(backAt(27, 2), 0);
    EXPECT_EQ(screenText(1, 2, 3), "┌─");
    EXPECT_EQ(screenText(3, 78, 79), "─┘");
    struct Panel {
        int division, titleX, titleY, right, bottom;
    };
    for (const Panel& p : {Panel{1, 3, 5, 39, 14}, Panel{2, 3, 15, 39, 24}, Panel{3, 42, 5, 78, 14},
                           Panel{4, 42, 15, 78, 24}}) {
        EXPECT_EQ(screenText(p.titleY, p.titleX - 1, p.titleX + 10), "┌" + std::to_string(p.division) + "ª DIVISAO─");
        EXPECT_EQ(screenText(p.bottom, p.right, p.right), "┘");
        for (int place = 1; place <= 8; ++place) {
            int team = 8 * (p.division - 1) + 9 - place;
            std::string name = nameText(team);
            EXPECT_EQ(screenText(p.titleY + place, p.titleX, p.titleX + 15), padded(name, 16)) << team;
            EXPECT_EQ(foreAt(p.titleX, p.titleY + place), game.teams[team].foreColour) << team;
            for (int x : {p.titleX + 15, p.titleX + 35})  // the band runs unbroken past a short name
                EXPECT_EQ(backAt(x, p.titleY + place), game.teams[team].backColour % 8) << team << " at " << x;
        }
    }
    // slot 4 of division 1 stands 5th (row 10); slot 3 of division 4 stands 6th (row 21)
    EXPECT_EQ(screenText(10, 3, 38), padded("Sporting Lua", 16) + "  3  1  0  12: 4   7");
    EXPECT_EQ(screenText(21, 42, 77), padded("Desportivo Ruy", 16) + "  0  2  3   5:11   2");
}

TEST_F(TablesTest, RoundTableTitleHasNoLeadingSpacesForTwoDigitRounds) {
    game.currentRound = 14;
    showRoundTable();
    // 27 characters centred between 3 and 78 start at column 27
    EXPECT_EQ(screenText(2, 26, 54), " CLASSIFICAÇAO   14ª JORNADA ");
}

TEST_F(TablesTest, HomeAwayTableFrameAndZerosBeforeTheFirstRound) {
    game.currentRound = 1;
    typeText("x");
    pressKey("<F1>");
    typeText(" y");
    showHomeAwayTable(3, 'c');

    EXPECT_EQ(keyboardQueued(), 1) << "the table stops at the space bar and leaves later keys";
    int x1, y1, x2, y2;
    consoleGetWindow(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({1, 1, 80, 25})) << "full screen again";
    EXPECT_EQ(screenText(4, 2, 79), "╟────────────────┬────────────────┬────────────────┬─────────────────────────╢");
    EXPECT_EQ(screenText(5, 2, 79), "║                │      CASA      │      FORA      │          TOTAL          ║");
    EXPECT_EQ(screenText(6, 2, 79), "║                │ J  V E D   G   │ J  V E D   G   │  J   V  E  D    G     P ║");
    EXPECT_EQ(screenText(24, 2, 79), "╚════════════════╧════════════════╧════════════════╧═════════════════════════╝");
    EXPECT_EQ(screenText(3, 26, 51), "CLASSIFICACAO - 0ª JORNADA");
    EXPECT_EQ(screenText(3, 4, 13), "1ª DIVISAO");
    EXPECT_EQ(foreAt(26, 3), 1);  // role 0: blue on green
    EXPECT_EQ(backAt(26, 3), 2);
    for (int place = 1; place <= 8; ++place) {
        int row = 8 + 2 * (place - 1);
        EXPECT_EQ(screenText(row, 3, 18), padded(" " + nameText(place) + " ", 16)) << place;
        // the name and its two spaces are in the club's colours; the cell beyond keeps the frame's
        int afterName = 5 + static_cast<int>(nameText(place).size());
        EXPECT_EQ(backAt(afterName - 1, row), game.teams[place].backColour % 8) << place;
        EXPECT_EQ(foreAt(afterName, row), 1) << place;
        EXPECT_EQ(backAt(afterName, row), 2) << place;
        EXPECT_EQ(screenText(row, 20, 35), " 0  0 0 0  0: 0 ") << place;
        EXPECT_EQ(screenText(row, 37, 52), " 0  0 0 0  0: 0 ") << place;
        EXPECT_EQ(screenText(row, 54, 78), "  0   0  0  0   0: 0   0 ") << place;
        EXPECT_EQ(backAt(78, row + 1), game.teams[place].backColour % 8) << "band row " << place;
        EXPECT_EQ(screenText(row + 1, 19, 19), "│") << place;
    }
}

TEST_F(TablesTest, HomeAwayTableSplitsTheRoundsByGround) {
    // team 1 in rounds 1..7: at home in 1, 3, 4, 6 and away in 2, 5, 7
    const int goals[8][2] = {{0, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 3}, {0, 0}, {4, 1}, {2, 2}};
    for (int r = 1; r <= 7; ++r) {
        game.teams[1].roundGoalsFor[r] = static_cast<std::int16_t>(goals[r][0]);
        game.teams[1].roundGoalsAgainst[r] = static_cast<std::int16_t>(goals[r][1]);
    }
    setRecord(1, 3, 3, 1, 10, 7, 9);
    game.currentRound = 8;
    answerKeys({" "});
    showHomeAwayTable(1, 'c');

    EXPECT_EQ(screenText(3, 26, 51), "CLASSIFICACAO - 7ª JORNADA");
    EXPECT_EQ(screenText(8, 20, 35), " 4  2 1 1  7: 5 ");
    EXPECT_EQ(screenText(8, 37, 52), " 3  1 2 0  3: 2 ");
    EXPECT_EQ(screenText(8, 54, 78), "  7   3  3  1  10: 7   9 ");
}

TEST_F(TablesTest, HomeAndAwayGamesAfterSevenAndFourteenRounds) {
    struct Case {
        int currentRound;
        char mode;
        int rounds;
    };
    for (const Case& c : {Case{8, 'c', 7}, Case{7, 't', 7}, Case{14, 't', 14}}) {
        SetUp();
        game.currentRound = static_cast<std::int16_t>(c.currentRound);
        answerKeys({" "});
        showHomeAwayTable(9, c.mode);
        for (int slot = 1; slot <= 8; ++slot) {
            int row = 8 + 2 * (slot - 1);
            int home = c.rounds == 14 ? 7 : (slot == 6 || slot == 8 ? 2 : 4);
            EXPECT_EQ(screenText(row, 21, 21), std::to_string(home)) << "slot " << slot << " after " << c.rounds;
            EXPECT_EQ(screenText(row, 38, 38), std::to_string(c.rounds - home)) << "slot " << slot;
            EXPECT_EQ(screenText(row, 55, 56), num(c.rounds, 2)) << "slot " << slot;
        }
        EXPECT_EQ(screenText(3, 4, 13), "2ª DIVISAO");
        TearDown();
    }
}

}  // namespace
