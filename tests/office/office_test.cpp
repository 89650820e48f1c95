// The office visit: the panels, the commands offered and ignored, the redraws after Enter, the
// calendar and the quit question, and leaving by a formation with the eleven shown for seven
// seconds.
#include "office/office.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/office_state.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "match/sample_league.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

constexpr int kClub = 3;       // division 1, slot 3: "Ribamar"
constexpr int kCupRival = 20;  // a third-division club

// One answer to the office: checks or changes made when the office asks, then a key.
struct Step {
    std::function<void()> atAsk;  // runs when the key is asked for (may be empty)
    std::string key;              // the named key then pressed, or a text typed
};

std::string nameText(int team) { return sample_league::kClubNames[team - 1]; }

class OfficeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        game.coaches[kClub].human = 1;
        game.currentRound = 1;
        game.cupSize = 16;
        // Every club pays 100 a point of strength, so nobody's worth is 30% above his salary
        // and no player asks for a raise when the office opens.
        for (int p = 1; p <= kPlayerCount; ++p)
            game.players[p].salary = static_cast<std::uint16_t>(100 * game.players[p].strength);
    }

    void answer(std::vector<Step> steps) {
        std::vector<std::string> keys;
        for (const Step& step : steps) keys.push_back(step.key);
        answerKeys(keys, [steps](int key) {
            if (steps[key].atAsk) steps[key].atAsk();
        });
    }

    // The help page's title row.
    static std::string helpTitle() { return screenText(8, 49, 60); }

    // Marks in four panels that only a redraw of that panel wipes.
    static void markPanels() {
        writeAt(30, 18, "X"_cp);  // squad
        writeAt(70, 3, "X"_cp);   // club
        writeAt(70, 23, "X"_cp);  // finances
        writeAt(30, 23, "X"_cp);  // match
    }
    static std::string marks() {
        return screenText(18, 30, 30) + screenText(3, 70, 70) + screenText(23, 70, 70) + screenText(23, 30, 30);
    }

    void enterCup(int round) {
        game.currentRound = static_cast<std::int16_t>(round);
        game.cupDraw[1] = kClub;
        game.cupDraw[2] = kCupRival;
        game.teams[kClub].firstLegGoals = 2;
        game.teams[kCupRival].firstLegGoals = 1;
    }
};

int onPitchWith(int team, const char* position) {
    int n = 0;
    for (int k = 1; k <= game.teams[team].squadCount; ++k) {
        int p = game.teams[team].squad[k];
        if (game.players[p].onPitch == 1 && playsAs(p, position)) ++n;
    }
    return n;
}

TEST_F(OfficeTest, FirstScreenShowsTheSquadTheClubTheMoneyAndTheComingMatch) {
    Team& t = game.teams[kClub];
    t.money = 100000000;  // the most a club keeps (capMoney, before the turn)
    t.points = 1;
    t.supporters = 9876;
    game.players[t.squad[12]].nationality.assign("ESP"_cp);
    game.players[t.squad[2]].lockRounds = 1;
    game.players[t.squad[3]].lockRounds = 4;
    game.players[t.squad[7]].seasonGoals = 3;
    game.players[t.squad[7]].scorerRank = 2;
    const int opponent = opponentOf(kClub, game.currentRound);
    bool checked = false;
    answer({{[&] {
                 checked = true;
                 // The squad: G, D, M, A; the first goalkeeper, then the second (squad place 16).
                 EXPECT_EQ(screenText(2, 2, 46), " G Bras Vidreira" + std::string(8, ' ') + "34  3400" + std::string(6, ' ') +
                                                     " 0" + std::string(5, ' '));
                 EXPECT_EQ(screenText(3, 2, 14), "   Abel Tavim");
                 EXPECT_EQ(screenText(4, 3, 3) + screenText(9, 3, 3) + screenText(14, 3, 3), "DMA");
                 EXPECT_EQ(screenText(4, 36, 36) + screenText(5, 36, 36) + screenText(6, 36, 36), ".* ");
                 EXPECT_EQ(screenText(9, 40, 44), " 3  2");
                 EXPECT_EQ(screenText(14, 22, 24), "ESP");
                 EXPECT_EQ(screenText(13, 22, 24), "   ");
                 EXPECT_EQ(office.listNumber[16], 2);
                 EXPECT_EQ(office.listNumber[2], 3);
                 EXPECT_EQ(office.listNumber[15], 16);
                 EXPECT_EQ(attrAt(1, 1), 0x0f);
                 EXPECT_EQ(attrAt(10, 10), 0x3b);  // the club's colours
                 // The club panel and the finances.
                 EXPECT_EQ(screenText(2, 50, 56) + screenText(2, 75, 77), "RibamarPOR");
                 EXPECT_EQ(screenText(3, 50, 62), "Mister Lousao");
                 EXPECT_EQ(screenText(4, 50, 67), "3º lugar  1 ponto ");
                 EXPECT_EQ(screenText(5, 50, 78), "20000 lugares    9876 sócios ");
                 EXPECT_EQ(screenText(22, 50, 78), "Dinheiro:  100000000         ");
                 EXPECT_EQ(screenText(23, 50, 78), "Ordenados:     48400         ");
                 EXPECT_EQ(screenText(24, 50, 78), "Preço dos bilhetes: 20       ");
                 // The match panel in the opponent's colours; column 80 blank.
                 EXPECT_EQ(screenText(22, 3, 16), nameText(opponent) + std::string(14 - nameText(opponent).size(), ' '));
                 EXPECT_EQ(screenText(22, 41, 44), playsAtHome(kClub, game.currentRound) ? "CASA" : "FORA");
                 EXPECT_EQ(screenText(23, 3, 20), std::to_string(opponent) + "º lugar  0 pontos");
                 EXPECT_EQ(screenText(24, 3, 12), "1ª JORNADA");
                 EXPECT_EQ(attrAt(10, 23), game.teams[opponent].backColour << 4 | game.teams[opponent].foreColour);
                 EXPECT_EQ(screenText(1, 80, 80) + screenText(12, 80, 80), "  ");
                 EXPECT_EQ(helpTitle(), " TACTICAS   ");
             },
             "<F3>"}});
    runOffice(kClub, kLeagueDay);
    EXPECT_TRUE(checked);
    EXPECT_EQ(t.money, 100000000);
    // F3 is 4-4-2.
    EXPECT_EQ(onPitchWith(kClub, "gr"), 1);
    EXPECT_EQ(onPitchWith(kClub, "df"), 4);
    EXPECT_EQ(onPitchWith(kClub, "md"), 4);
    EXPECT_EQ(onPitchWith(kClub, "av"), 2);
}

TEST_F(OfficeTest, DisabledCommandsAndEnterRedrawNothingButTheHelpPage) {
    // Round 1 of a new season: no scorers, no table, no transfers, no gates; six defenders are
    // not there (F9, F10); Ctrl+F6 is never a command. Enter steps through the pages.
    std::vector<Step> steps = {{markPanels, "<F9>"}};
    for (const char* key : {"<F10>", "<S-F4>", "<S-F5>", "<S-F6>", "<S-F8>", "<S-F9>", "<C-F6>", "<C-F4>", "<C-F5>",
                            "<Esc>", "<Up>", "<Enter>"})
        steps.push_back({[] { EXPECT_EQ(marks(), "XXXX"); }, key});
    const char* titles[] = {" CAMPEONATO ", " FINANÇAS   ", " DIVERSOS   ", " TACTICAS   "};
    for (int i = 0; i < 3; ++i) steps.push_back({[&titles, i] { EXPECT_EQ(helpTitle(), titles[i]); }, "<Enter>"});
    steps.push_back({[&titles] {
                         EXPECT_EQ(helpTitle(), titles[3]);
                         EXPECT_EQ(marks(), "XXXX");
                     },
                     "<C-F3>"});  // the prizes, then everything is drawn again
    steps.push_back({nullptr, "<Esc>"});
    steps.push_back({[] { EXPECT_EQ(marks(), "    "); }, "<A-F3>"});
    answer(steps);
    runOffice(kClub, kLeagueDay);
    EXPECT_EQ(office.commandIndex, 33);
    EXPECT_EQ(onPitchWith(kClub, "gr"), 1);
}

TEST_F(OfficeTest, CalendarRedrawsOnlyTheSquadAndTheHelpPage) {
    answer({{markPanels, "<S-F1>"},
            {[] {
                 EXPECT_EQ(screenText(3, 3, 9), "Ribamar");
                 const std::string rival = nameText(opponentOf(kClub, game.currentRound));
                 EXPECT_EQ(screenText(3, 25, 24 + static_cast<int>(rival.size())), rival);
             },
             "<Esc>"},
            {[] {
                 EXPECT_EQ(marks(), " XXX");
                 EXPECT_EQ(helpTitle(), " TACTICAS   ");
                 EXPECT_EQ(screenText(2, 5, 17), "Bras Vidreira");
             },
             "<F1>"}});
    runOffice(kClub, kLeagueDay);
}

TEST_F(OfficeTest, CupWeekShowsTheTieAndOffersNoLeagueCommands) {
    enterCup(6);
    answer({{[] {
                 EXPECT_EQ(screenText(22, 3, 16), nameText(kCupRival) + std::string(14 - nameText(kCupRival).size(), ' '));
                 EXPECT_EQ(screenText(22, 27, 32) + screenText(22, 41, 44), "3ª DIVCASA");
                 EXPECT_EQ(screenText(24, 3, 29), "2ª ELIMINATORIA    (2ª MAO)");
                 EXPECT_EQ(screenText(24, 42, 44), "2:1");
                 EXPECT_EQ(screenText(24, 50, 78), "Preço dos bilhetes: 10       ");
                 markPanels();
             },
             "<S-F2>"},
            {nullptr, "<S-F7>"},
            {nullptr, "<A-F1>"},
            {nullptr, "<Enter>"},
            {[] {
                 EXPECT_EQ(marks(), "XXXX");
                 EXPECT_EQ(screenText(11, 49, 78), std::string(30, ' '));  // no results grid
                 EXPECT_EQ(screenText(16, 49, 78), std::string(30, ' '));  // no next rounds
                 EXPECT_EQ(screenText(12, 49, 66), " Shift+F3 Palmarés");
             },
             "<Enter>"},
            {nullptr, "<Enter>"},
            {[] { EXPECT_EQ(screenText(10, 49, 78), std::string(30, ' ')); }, "<Enter>"},  // no saving
            {nullptr, "<F2>"}});
    runOffice(kClub, kCupDay);

    enterCup(14);
    game.cupSize = 1;
    answer({{[] {
                 EXPECT_EQ(screenText(24, 3, 46), "FINAL" + std::string(39, ' '));
                 EXPECT_EQ(screenText(24, 50, 78), "Preço dos bilhetes: 40       ");
             },
             "<F2>"}});
    runOffice(kClub, kCupDay);
}

// The cup line follows the calendar: the round's name, the leg, and the first-leg score before a
// second leg.
TEST_F(OfficeTest, TheCupLineNamesTheRoundAndTheLegOfTheCupDay) {
    struct Case {
        int round, cupSize;
        std::string line;  // from column 3
        bool secondLeg;
    };
    const Case cases[] = {
        {2, 16, "1ª ELIMINATORIA    (1ª MAO)", false},
        {9, 4, "QUARTOS DE FINAL    (2ª MAO)", true},
        {11, 2, "MEIAS FINAIS    (1ª MAO)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        enterCup(c.round);
        game.cupSize = static_cast<std::int16_t>(c.cupSize);
        const int width = static_cast<int>(toCp437(c.line).size());
        std::string line, score;
        answer({{[&] {
                     line = screenText(24, 3, 2 + width);
                     score = screenText(24, 42, 44);
                 },
                 "<F2>"}});
        runOffice(kClub, kCupDay);
        EXPECT_EQ(line, c.line);
        if (c.secondLeg) {
            EXPECT_EQ(score, "2:1");
        }
    }
}

TEST_F(OfficeTest, QuitQuestionAnsweredNoRedrawsOnlyTheHelpPage) {
    answer({{markPanels, "<A-F10>"},
            {[] {
                 EXPECT_EQ(screenText(10, 49, 78), " SAïR PARA O DOS ?            ");
                 EXPECT_EQ(screenText(11, 49, 78), std::string(30, ' '));
                 EXPECT_EQ(screenText(12, 49, 78), "     ( S / N )                ");
                 EXPECT_EQ(attrAt(49, 8), 0x4e);
             },
             "x"},  // only S and N count
            {nullptr, "n"},
            {[] {
                 EXPECT_EQ(marks(), "XXXX");
                 EXPECT_EQ(helpTitle(), " TACTICAS   ");
             },
             "<F1>"}});
    runOffice(kClub, kLeagueDay);
}

TEST_F(OfficeTest, FormationKeyRingsAndShowsTheElevenAndBenchForSevenSeconds) {
    const int beeps = consoleBeepCount();
    bool shown = false;
    onWait([&](long ms) {
        if (ms != 7000) return;
        shown = true;
        EXPECT_EQ(consoleBeepCount(), beeps + 1);
        EXPECT_EQ(screenText(2, 4, 10), "Ribamar");
        EXPECT_EQ(screenText(4, 4, 6), " 1 ");   // the goalkeeper, first
        EXPECT_EQ(screenText(5, 5, 7), " 2 ");   // then a slant one column a row
        EXPECT_EQ(screenText(14, 14, 16), "11 ");
        EXPECT_EQ(screenText(8, 50, 58), "SUPLENTES");
        EXPECT_EQ(screenText(10, 50, 52), "12 ");
        EXPECT_EQ(screenText(14, 54, 56), "16 ");
        EXPECT_EQ(attrAt(20, 10), 0x3b);
        keyboardPush('x');  // a key pressed during the display stays for later
    });
    answer({{nullptr, "<F1>"}});
    runOffice(kClub, kLeagueDay);
    EXPECT_TRUE(shown);
    EXPECT_EQ(keyboardQueued(), 1);
    EXPECT_EQ(onPitchWith(kClub, "df"), 3);
    EXPECT_EQ(onPitchWith(kClub, "av"), 3);
}

// Alt+F1 and Alt+F4 open the save dialog and the roster; the office is drawn whole afterwards.
TEST_F(OfficeTest, TheSaveAndRosterCommandsOpenTheirScreensAndTheOfficeIsDrawnAgain) {
    std::filesystem::remove("LIGA.210");
    answer({{markPanels, "<A-F1>"},
            {[] { EXPECT_EQ(screenText(3, 34, 46), "GRAVAR O JOGO"); }, "<Enter>"},
            {nullptr, "l"},
            {nullptr, "i"},
            {nullptr, "g"},
            {nullptr, "a"},
            {nullptr, "<Enter>"},
            {[] {
                 EXPECT_EQ(helpTitle(), " TACTICAS   ");
                 EXPECT_TRUE(std::filesystem::exists("LIGA.210"));
                 markPanels();
             },
             "<A-F4>"},
            {[] {
                 EXPECT_EQ(screenText(4, 30, 48), "TREINADORES EM JOGO");
                 EXPECT_EQ(screenText(6, 27, 41), "1 Mister Lousao");
             },
             "<Esc>"},
            {[] { EXPECT_EQ(marks(), "    "); }, "<A-F3>"}});
    runOffice(kClub, kLeagueDay);
    EXPECT_EQ(office.commandIndex, 33);
    std::filesystem::remove("LIGA.210");
}

// A coach who stops playing in the roster leaves his club to the computer at once.
TEST_F(OfficeTest, ACoachWhoStopsInTheRosterHandsTheVisitToTheComputer) {
    setDataDirectory(sourceDir() + "/data");
    game.coaches[34].human = 1;
    answer({{nullptr, "<A-F4>"}, {nullptr, "<F1>"}, {nullptr, "1"}, {nullptr, "s"}, {nullptr, "<Esc>"}});
    runOffice(kClub, kLeagueDay);
    setDataDirectory("");
    EXPECT_EQ(game.coaches[kClub].human, 0);
    EXPECT_FALSE(isHuman(kClub));
    int eleven = 0;
    for (int k = 1; k <= game.teams[kClub].squadCount; ++k) eleven += game.players[game.teams[kClub].squad[k]].onPitch;
    EXPECT_EQ(eleven, 11);  // the computer picked the side
}

}  // namespace
