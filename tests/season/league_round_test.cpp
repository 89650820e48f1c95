// A whole league round: turns, wages, the matches and results, the table, and the housekeeping
// that follows (protection countdown, forced sales of clubs in debt).
#include "season/league_round.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "book_check.h"
#include "core/game_state.h"
#include "match/fixtures.h"
#include "match/sample_league.h"
#include "test_presenter.h"
#include "platform/random.h"
#include "storage/save_image.h"
#include "test_support.h"

namespace {

using sample_league::playerOf;

class LeagueRoundTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        game.currentRound = 1;
    }

    // Keeps the clubs' own market out of a test: squads of 15 home players never sell one in their
    // turn, and players on hold are never reviewed, so salaries and squads stay as set.
    static void holdTheMarket() {
        for (int t = 1; t <= kTeamCount; ++t) {
            game.teams[t].squadCount = 15;
            for (int k = 1; k <= 16; ++k) game.players[playerOf(t, k)].holdCount = 1;
        }
    }

    // Alt+F3 leaves the office with the strongest eleven, Esc the half-time screen and offers
    // nothing when another club's sale asks, N turns down a raise; each screen ignores the keys
    // meant for the others, so a human coach's round needs no count of its screens.
    static void answerEveryScreen() {
        testSetKeySource([] {
            pressKey("<A-F3>");
            pressKey("<Esc>");
            typeText("N");
            return true;
        });
    }

    static std::int32_t wagesOf(int team) {
        std::int32_t sum = 0;
        for (int k = 1; k <= game.teams[team].squadCount; ++k) sum += game.players[game.teams[team].squad[k]].salary;
        return sum;
    }
};

TEST_F(LeagueRoundTest, WholeRoundOfComputerClubsIsPlayedRecordedAndShownHeadless) {
    holdTheMarket();
    std::vector<std::int32_t> moneyBefore(kTeamCount + 1), wages(kTeamCount + 1);
    for (int t = 1; t <= kTeamCount; ++t) {
        moneyBefore[t] = game.teams[t].money;
        wages[t] = wagesOf(t);
    }

    auto start = std::chrono::steady_clock::now();
    playLeagueRound(1);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ league round ] 32 computer clubs, virtual clock: %.1f ms\n", ms);
    RecordProperty("round_ms", static_cast<int>(ms));
    EXPECT_LT(ms, 1000.0);

    for (int d = 1; d <= 4; ++d) {
        int placesTaken = 0;
        for (int t = 8 * (d - 1) + 1; t <= 8 * d; ++t) {
            const Team& team = game.teams[t];
            EXPECT_EQ(team.wins + team.draws + team.defeats, 1) << "club " << t;
            EXPECT_EQ(team.goalsFor, team.roundGoalsFor[1]) << "club " << t;
            EXPECT_EQ(team.goalsFor, team.matchGoals) << "club " << t;
            EXPECT_EQ(game.coaches[team.coach].gamesCoached, 1) << "club " << t;
            placesTaken |= 1 << team.tablePosition;
            // wages after the turn; only the home club takes the gate
            std::int32_t gate = playsAtHome(t, 1) ? team.gateHistory[5].receipts : 0;
            EXPECT_EQ(team.money, moneyBefore[t] - wages[t] + gate) << "club " << t;
        }
        EXPECT_EQ(placesTaken, 0x1FE) << "division " << d << " holds places 1..8 once each";
    }
    EXPECT_EQ(game.currentTeam, 32);
    EXPECT_EQ(screenText(2, 27, 52), "CLASSIFICAÇAO   1ª JORNADA");
}

TEST_F(LeagueRoundTest, WagesAboveSixteenBitsAreSubtractedWhole) {
    holdTheMarket();
    for (int k = 1; k <= 15; ++k) game.players[playerOf(2, k)].salary = 64000;  // 960000 a round
    game.teams[2].money = 1000000;
    playLeagueRound(1);  // club 2 plays away in round 1
    EXPECT_EQ(game.teams[2].money, 40000);
}

TEST_F(LeagueRoundTest, ProtectionCountsDownAndLineupsStartCleared) {
    holdTheMarket();
    game.players[playerOf(3, 4)].lockRounds = 10;
    game.players[playerOf(3, 5)].lockRounds = 1;
    game.players[playerOf(8, 16)].onPitch = 1;  // he belongs to no squad now
    playLeagueRound(1);
    EXPECT_EQ(game.players[playerOf(3, 4)].lockRounds, 9);
    EXPECT_EQ(game.players[playerOf(3, 5)].lockRounds, 0);
    EXPECT_EQ(game.players[playerOf(3, 6)].lockRounds, 0);
    EXPECT_EQ(game.players[playerOf(8, 16)].onPitch, 0);
}

TEST_F(LeagueRoundTest, OnlyClubsInDebtWithMoreThanFourteenPlayersAreForcedToSell) {
    holdTheMarket();
    // all four play away in round 1, so no gate changes their money
    game.teams[2].squadCount = 14;  // in debt, but 14 players: never sells
    game.teams[2].money = -5000;
    for (int k = 1; k <= 16; ++k) game.players[playerOf(5, k)].salary = 0;
    game.teams[5].money = 0;  // exactly 0 after wages: not in debt
    game.teams[8].money = -5000;  // in debt with 15 players: sells one
    game.teams[6].money = 0;  // wages take it below 0: sells one of 15
    std::vector<std::string> sellers;
    onWait([&](long ms) {
        bool outcome = ms == 2000 || ms == 3000;
        if (outcome && screenText(3, 22, 57) == "VENDA PELA MELHOR OFERTA DE ORDENADO")
            sellers.push_back(screenText(10, 13, 26));
    });
    playLeagueRound(1);

    EXPECT_EQ(game.teams[5].money, 0);
    // One sale for each club in debt, in team order; the player offered has left, or stays
    // protected for five rounds when nobody bid.
    auto padded = [](int team) {
        std::string name = sample_league::kClubNames[team - 1];
        return name + std::string(14 - name.size(), ' ');
    };
    EXPECT_EQ(sellers, (std::vector<std::string>{padded(6), padded(8)}));
    for (int t : {6, 8}) {
        int protectedPlayers = 0;
        for (int k = 1; k <= game.teams[t].squadCount; ++k)
            if (game.players[game.teams[t].squad[k]].lockRounds == 5) ++protectedPlayers;
        EXPECT_EQ((15 - game.teams[t].squadCount) + protectedPlayers, 1) << t;
    }
    EXPECT_EQ(game.teams[2].squadCount, 14);
}

// The book a round leaves for the next day's turns: every squad it holds as the matches and the
// forced sales left it, never the sums the turns took before the matches changed the strengths.
TEST_F(LeagueRoundTest, TheBookLeftForTheNextDayHoldsTheSquadsAsTheyStand) {
    for (int t : {6, 8}) game.teams[t].money = -5000;  // both sell one after the matches
    SquadBook book;
    playLeagueRound(1, book);
    const int summed = expectBookIsTrue(book);
    EXPECT_GT(summed, 0) << "the auctions of the forced sales sum the bidders' squads";
}

TEST_F(LeagueRoundTest, HumanClubGetsItsHalfTimeSubstitutionScreen) {
    game.coaches[3].human = 1;
    bool substitutionScreenShown = false;
    onWait([&](long) {
        if (screenText(7, 4, 21) == "JOGADORES EM CAMPO") substitutionScreenShown = true;
    });
    answerEveryScreen();
    playLeagueRound(1);
    EXPECT_TRUE(substitutionScreenShown);
    EXPECT_EQ(game.teams[3].substitutionsLeft, 2);
}

// The automatic save comes before any club's turn: the file holds the money before the round's
// wages, so a game resumed from it pays them once. Without a human coach nothing is written.
TEST_F(LeagueRoundTest, AGameWithAHumanCoachIsSavedAutomaticallyBeforeTheTurns) {
    std::filesystem::remove("AUTOSAVE.210");
    playLeagueRound(1);
    EXPECT_FALSE(std::filesystem::exists("AUTOSAVE.210"));

    game.currentRound = 2;
    game.coaches[3].human = 1;
    std::vector<std::uint8_t> atStart = encodeSaveImage(game);
    answerEveryScreen();
    playLeagueRound(2);
    std::ifstream in("AUTOSAVE.210", std::ios::binary);
    std::vector<std::uint8_t> saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(saved, atStart);
    EXPECT_NE(encodeSaveImage(game), atStart);
    std::filesystem::remove("AUTOSAVE.210");
}

}  // namespace
