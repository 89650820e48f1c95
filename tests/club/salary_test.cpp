// Salary talks with a human coach: the demand for a raise when the office opens and the coach's
// own offer of a new salary.
#include "club/salary.h"

#include <string>
#include <vector>

#include "core/office_state.h"
#include "market_league.h"
#include "test_presenter.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

using namespace market_league;

// Club 9 (second division) has a human coach; the player talked to is its defender at place 3,
// strength 10. Club 11's players have strength 10 too, so its rate sets his worth there.
class SalaryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        build();
        makeHuman(9, "Ana");
        game.players[player()].strength = 10;
        for (int k = 1; k <= 16; ++k) {
            office.listNumber[k] = static_cast<std::int16_t>(k);
            game.players[playerAt(11, k)].strength = 10;
        }
    }
    static int player() { return playerAt(9, 3); }
    static void setRateOfClub11(int salary) {
        for (int k = 1; k <= 16; ++k) game.players[playerAt(11, k)].salary = static_cast<std::uint16_t>(salary);
    }
    static void onlyOneGoalkeeper() { sample_league::setAscii(game.players[playerAt(9, 16)].position, "df"); }
};

std::string name(int player) { return sample_league::nameOf(player); }

// He earns 10000; at club 11 he would be worth 12900 or 13000 (his own club pays far less).
TEST_F(SalaryTest, APlayerAsksOnlyForARaiseOfThirtyPerCentOrMore) {
    game.players[player()].salary = 10000;
    setRateOfClub11(12900);
    randomQueueValues({2});
    salaryDemand(9, 3);
    EXPECT_EQ(game.players[player()].salary, 10000);
    EXPECT_EQ(game.players[player()].lockRounds, 0);
    EXPECT_EQ(screenText(3), std::string(80, ' '));

    setRateOfClub11(13000);
    randomQueueValues({2, 0, 6});
    answerKeys({"x", "s"});
    salaryDemand(9, 3);
    EXPECT_EQ(game.players[player()].salary, 13000);
    EXPECT_EQ(game.players[player()].lockRounds, 10);
    EXPECT_EQ(screenText(3, 3, 6), "Ana:");
    EXPECT_EQ(screenText(5, 3, 3 + static_cast<int>(name(player()).size()) + 21),
              name(player()) + ", Defesa de força 10, ");
    EXPECT_EQ(screenText(6, 3, 52), "pede que lhe seja aumentado o ordenado para 13000.");
    EXPECT_EQ(screenText(7, 3, 57), "Caso näo aceite o jogador pode decidir pôr-se em leiläo");
    EXPECT_EQ(screenText(8, 3, 23), "pelo preço de 200000 ");  // twenty rounds of 10000
    EXPECT_EQ(screenText(10, 3, 28), "Aceita o aumento (S/N) ? S");
    EXPECT_EQ(foreAt(3, 3), game.teams[9].foreColour);
    EXPECT_EQ(charAt(2, 2), 218);
    EXPECT_EQ(charAt(79, 11), 217);
}

// The data files pad a name to its field; the Portuguese sentence shows it padded, as it always
// has, and the English one trimmed, with the position and strength as English says them.
TEST_F(SalaryTest, TheDemandNamesThePlayerAsItsLanguageWritesASentence) {
    sample_league::setAscii(game.players[player()].name, "Orlando Leitao  ");
    game.players[player()].salary = 10000;
    setRateOfClub11(13000);
    const struct {
        const char* language;
        const char* line5;
        const char* line6;
        const char* question;
    } cases[] = {
        {"pt", "Orlando Leitao  , Defesa de força 10,", "pede que lhe seja aumentado o ordenado para 13000.",
         "Aceita o aumento (S/N) ? N"},
        {"en", "Orlando Leitao, a defender of strength 10,", "asks for his salary to be raised to 13000.",
         "Grant the raise (Y/N) ? N"},
    };
    for (const auto& c : cases) {
        InLanguage language(c.language);
        game.players[player()].lockRounds = 0;
        randomQueueValues({2, 0, 6, 0});  // asked; refused, he stays
        answerKeys({"n"});
        salaryDemand(9, 3);
        // Each row from the box's first column, up to just past the text (the rest is blank).
        const auto rowStart = [](int y, const std::string& text) { return screenText(y, 3, 78).substr(0, text.size() + 1); };
        EXPECT_EQ(rowStart(5, c.line5), std::string(c.line5) + " ") << c.language;
        EXPECT_EQ(rowStart(6, c.line6), std::string(c.line6) + " ") << c.language;
        EXPECT_EQ(rowStart(10, c.question), std::string(c.question) + " ") << c.language;
    }
}

TEST_F(SalaryTest, ARefusedPlayerMayPutHimselfUpForAuction) {
    struct Case {
        std::vector<double> draws;  // club 11, the price's odd units, the branch, the walk-out roll
        std::vector<std::string> keys;
        bool auction;
        int salary;
        int lockRounds;
    };
    const Case cases[] = {
        {{2, 3, 5}, {}, true, 0, 0},        // six times in ten: the auction at once, no question
        {{2, 0, 6, 4}, {"N"}, false, 10000, 5},  // refused, and he stays
        {{2, 0, 9, 5}, {"n"}, true, 0, 0},  // refused, and he goes to auction
    };
    for (const Case& c : cases) {
        resetEverything();
        SetUp();
        game.players[player()].salary = 10000;
        setRateOfClub11(13000);
        randomQueueValues(c.draws);
        answerKeys(c.keys);
        salaryDemand(9, 3);
        EXPECT_EQ(screenText(3, 22, 57) == "VENDA PELA MELHOR OFERTA DE ORDENADO", c.auction) << c.draws[2];
        if (c.auction) {
            EXPECT_EQ(screenText(11, 3, 19), " PREÇO    200000 ");
        } else {
            EXPECT_EQ(game.players[player()].salary, c.salary);
            EXPECT_EQ(game.players[player()].lockRounds, c.lockRounds);
        }
    }
}

TEST_F(SalaryTest, ALastGoalkeeperOrAFourteenManSquadGetsTheRaiseWithoutAQuestion) {
    struct Case {
        bool lastGoalkeeper;
        int place;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {true, 1, "Como só possui um guarda-redes na equipa, este", "aumento terá de ser aceite"},
        {false, 3, "Como só possui 14 jogadores na equipa", "este aumento terá de ser aceite"},
    };
    for (const Case& c : cases) {
        resetEverything();
        SetUp();
        if (c.lastGoalkeeper) onlyOneGoalkeeper();
        else shrinkSquad(9, 14);
        int p = playerAt(9, c.place);
        game.players[p].strength = 10;
        game.players[p].salary = 10000;
        setRateOfClub11(13000);
        randomQueueValues({2});
        randomStartLog();
        answerKeys({"<F1>"});
        salaryDemand(9, c.place);
        EXPECT_EQ(game.players[p].salary, 13000);
        EXPECT_EQ(game.players[p].lockRounds, 5);
        EXPECT_EQ(randomLog().size(), 1u);  // no price, no branch
        EXPECT_EQ(keyboardQueued(), 0);     // the function key was read whole
        EXPECT_EQ(screenText(7, 3, 2 + static_cast<int>(toCp437(c.first).size())), c.first);
        EXPECT_EQ(screenText(8, 3, 2 + static_cast<int>(toCp437(c.second).size())), c.second);
    }
}

// Club 11 pays 1000 a point, so the player is worth 10000 there; his own club pays far less.
// 70% of it is 7000, 85% 8500, and the counter-demand 9000.
TEST_F(SalaryTest, TheCoachsOfferIsAcceptedHaggledOverOrEndsInAnAuction) {
    struct Case {
        const char* what;
        int squadCount;
        bool lastGoalkeeper;
        std::int32_t money;
        std::vector<std::string> keys;  // after the chooser's Down, Down, Enter
        bool auction;
        int salary;
    };
    const Case cases[] = {
        {"an offer below 70%", 16, false, kRichClub, {"6900", "<Enter>"}, true, 0},
        {"below 70% with 14 players", 14, false, kRichClub, {"6900", "<Enter>"}, false, 9000},
        {"85% exactly", 16, false, kRichClub, {"8500", "<Enter>"}, false, 8500},
        {"above the worth", 16, false, kRichClub, {"12000", "<Enter>"}, false, 12000},
        {"8499 is 8400: a haggle, accepted", 16, false, kRichClub, {"8499", "<Enter>", "S"}, false, 9000},
        {"a haggle refused", 16, false, kRichClub, {"8000", "<Enter>", "N"}, true, 0},
        {"the only goalkeeper haggles", 16, true, kRichClub, {"8000", "<Enter>"}, false, 9000},
        {"below five rounds of wages: worth 8000", 16, false, 100000, {"6800", "<Enter>"}, false, 6800},
        {"... and 6700 is haggled over", 16, false, 100000, {"6700", "<Enter>", "S"}, false, 7200},
        {"below two rounds: worth 6400", 16, false, 50000, {"5400", "<Enter>"}, false, 5400},
    };
    for (const Case& c : cases) {
        resetEverything();
        SetUp();
        game.players[player()].salary = 2000;
        setRateOfClub11(10000);
        game.teams[9].money = c.money;
        if (c.lastGoalkeeper) {
            onlyOneGoalkeeper();
            // The goalkeeper takes place 3 in the list and in the squad.
            std::swap(game.teams[9].squad[1], game.teams[9].squad[3]);
            game.players[player()].strength = 10;
            game.players[player()].salary = 2000;
        }
        shrinkSquad(9, c.squadCount);
        std::vector<std::string> keys = {"<Down>", "<Down>", "<Enter>"};
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        answerKeys(keys);
        randomQueueValues({2});
        changeSalary(9);
        bool auction = screenText(3, 22, 57) == "VENDA PELA MELHOR OFERTA DE ORDENADO";
        EXPECT_EQ(auction, c.auction) << c.what;
        if (!c.auction) {
            EXPECT_EQ(game.players[player()].salary, c.salary) << c.what;
            EXPECT_EQ(game.players[player()].lockRounds, 10) << c.what;
        }
    }
}

TEST_F(SalaryTest, TheSalaryChangeScreenTalksInTheHelpPanel) {
    setRateOfClub11(10000);
    std::string panel;
    answerKeys({"<Down>", "<Down>", "<Enter>", "8000", "<Enter>", "n"});
    testSetWaitHook([&](long ms) {
        if (ms == 3000 && panel.empty()) panel = screenText(17, 49, 78);
    });
    randomQueueValues({2});
    changeSalary(9);
    EXPECT_EQ(panel, " Entäo adeus.                 ");
}

TEST_F(SalaryTest, TheSalaryChangeLinesFollowOneAnother) {
    setRateOfClub11(10000);
    answerKeys({"<Down>", "<Down>", "<Enter>", "8000", "<Enter>", "S"});
    randomQueueValues({2});
    changeSalary(9);
    EXPECT_EQ(screenText(8, 49, 68), " ALTERAR O ORDENADO ");
    EXPECT_EQ(screenText(11, 49, 69), " Novo ordenado: 8000 ");
    EXPECT_EQ(screenText(12, 49, 61), " Nem pensar! ");
    EXPECT_EQ(screenText(13, 49, 74), " Exijo um minimo de 9000. ");
    EXPECT_EQ(screenText(14, 49, 65), " Aceita (S/N)? S ");
    EXPECT_EQ(foreAt(50, 8), game.teams[9].foreColour);
}

TEST_F(SalaryTest, AFourteenManSquadMustAcceptTheCounterDemand) {
    setRateOfClub11(10000);
    shrinkSquad(9, 14);
    long waited = 0;
    testSetWaitHook([&](long ms) { waited += ms; });
    answerKeys({"<Down>", "<Down>", "<Enter>", "1000", "<Enter>"});
    randomQueueValues({2});
    changeSalary(9);
    EXPECT_EQ(screenText(14, 49, 74), " Como só tem 14 jogadores ");
    EXPECT_EQ(screenText(15, 49, 71), " no plantel é obrigado ");
    EXPECT_EQ(screenText(16, 49, 60), " a aceitar. ");
    EXPECT_EQ(waited, 5000);
    EXPECT_EQ(game.players[player()].salary, 9000);
}

TEST_F(SalaryTest, EscInTheChooserChangesNothing) {
    answerKeys({"<Down>", "<Esc>"});
    randomStartLog();
    changeSalary(9);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(game.players[playerAt(9, k)].lockRounds, 0);
    EXPECT_TRUE(randomLog().empty());
}

}  // namespace
