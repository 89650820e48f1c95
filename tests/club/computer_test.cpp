// The computer club's turn: the cash cap, the salary reviews, the stand building, the sale
// decision and the eleven.
#include "club/computer.h"

#include <vector>

#include "core/rules.h"
#include "market_league.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

// A review or a sale of its own, outside a match day: with a book of its own.
void reviewSalary(int club) {
    SquadBook book;
    reviewSalary(club, book);
}
void considerSale(int club) {
    SquadBook book;
    considerSale(club, book);
}

using namespace market_league;

class ComputerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        build();
    }
};

void fillGates(Team& team, std::int32_t spectators) {
    for (int k = 1; k <= 5; ++k) {
        team.gateHistory[k].spectators = spectators;
        team.gateHistory[k].receipts = 1000;
    }
}

bool auctionStarted() {
    for (const RandomDraw& d : randomLog())
        if (d.range == -1) return true;  // the auction's first draw is the price divisor
    return false;
}

// Thirteen players protected for ten rounds: no review, no sale, and no gate to build on.
TEST_F(ComputerTest, TheTurnPicksTheStrongestElevenAndBench) {
    Team& team = game.teams[5];
    shrinkSquad(5, 13);
    for (int k = 1; k <= 13; ++k) game.players[playerAt(5, k)].lockRounds = 10;
    runComputerClub(5, 'c');
    EXPECT_EQ(team.money, kRichClub);
    int onPitch = 0;
    for (int k = 1; k <= 13; ++k) onPitch += game.players[playerAt(5, k)].onPitch;
    EXPECT_EQ(onPitch, 11);
    EXPECT_NE(team.bench[1], 0);
    EXPECT_EQ(team.standCount, 4);
    EXPECT_EQ(team.squadCount, 13);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(game.players[playerAt(5, k)].salary, 2500);
}

TEST_F(ComputerTest, PlayersOnHoldOrProtectedForMoreThanThreeRoundsKeepTheirSalaries) {
    for (int k = 1; k <= 16; ++k) {
        game.players[playerAt(5, k)].lockRounds = static_cast<std::int16_t>(k % 2 == 0 ? 4 : 0);
        game.players[playerAt(5, k)].holdCount = static_cast<std::int16_t>(k % 2 == 0 ? 0 : 1);
    }
    randomStartLog();
    for (int review = 1; review <= 50; ++review) reviewSalary(5);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(game.players[playerAt(5, k)].salary, 2500);
    for (const RandomDraw& d : randomLog()) EXPECT_EQ(d.range, 16);  // no roll for any of them
}

// Club 9 (second division) pays 38500 for 405 points of strength, a rate of 95; club 11's is
// 200. The player has strength 30: 2850 at home, 6000 there, 4425 between the two.
TEST_F(ComputerTest, AReviewedSalaryIsTheMeanOfTwoWorthsScaledByTheCash) {
    struct Case {
        std::int32_t money;
        int salary;
    };
    const Case cases[] = {
        {1000000, 4800},  // above five rounds of wages: 4867
        {100000, 4400},
        {30000, 3500},    // below one round of wages: 3540
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        for (int k = 1; k <= 16; ++k) game.players[playerAt(11, k)].salary = 5000;
        Player& p = game.players[playerAt(9, 4)];
        p.strength = 30;
        p.salary = 1000;
        game.teams[9].money = c.money;
        // Place 2 fails its one-in-three roll, place 4 passes it; then club 11 is drawn.
        randomQueueValues({1, 1, 3, 0, 2});
        reviewSalary(9);
        EXPECT_EQ(p.lockRounds, 10);
        EXPECT_EQ(game.players[playerAt(9, 2)].salary, 2500);
        EXPECT_EQ(game.players[playerAt(9, 2)].lockRounds, 0);
        EXPECT_EQ(p.salary, c.salary) << c.money;
    }
}

TEST_F(ComputerTest, AFullGroundGetsANewStandUnlessTheClubIsBigAndShortOfMoney) {
    struct Case {
        int stands;
        std::int32_t spectators;  // at each of the last five home gates
        std::int32_t money;
        bool builds;
    };
    const Case cases[] = {
        {30, 150000, 5000000, false},  // thirty stands are the most
        {9, 31500, -500000, true},     // 70% full: built even in debt
        {9, 31499, 5000000, false},    // just under 70%
        {10, 35000, 199999, false},    // ten stands want two prices in hand
        {10, 35000, 200000, true},
        {29, 101500, 200000, true},
        {3, 10499, 5000000, true},     // 3 x 0.7 x 5000 is 10499.99... in reals: 10499 is enough
        {3, 10498, 5000000, false},
        {7, 24499, 5000000, true},     // 24499.99...
        {8, 27999, 5000000, false},    // 28000 exactly
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        Team& team = game.teams[6];
        team.standCount = c.stands;
        for (int s = 1; s <= c.stands; ++s) team.standLife[s] = 30;
        fillGates(team, c.spectators);
        team.money = c.money;
        buildStandIfNeeded(6);
        EXPECT_EQ(team.standCount, c.builds ? c.stands + 1 : c.stands) << c.stands << " " << c.spectators;
        EXPECT_EQ(team.money, c.builds ? c.money - 100000 : c.money);
        if (c.builds) {
            EXPECT_EQ(team.standLife[c.stands + 1], 70);
        }
    }
}

// Entries without receipts count as empty: their crowds are left out but the average is still
// over five gates.
TEST_F(ComputerTest, GatesWithoutReceiptsCountAsEmpty) {
    Team& team = game.teams[6];
    team.standCount = 9;
    fillGates(team, 39375);  // four of them: 157500 / 5 = 31500
    team.gateHistory[1].receipts = 0;
    team.gateHistory[1].spectators = 99999;
    buildStandIfNeeded(6);
    EXPECT_EQ(team.standCount, 10);
    team.gateHistory[2].spectators = 39374;
    team.standCount = 9;
    buildStandIfNeeded(6);
    EXPECT_EQ(team.standCount, 9);
}

TEST_F(ComputerTest, TheSaleDecisionWeighsNationalityProtectionAndSquadSize) {
    struct Case {
        const char* what;
        int squadCount;
        int foreigners;       // foreigners other than the player drawn
        bool foreign;         // the player drawn (place 3, a defender)
        int lockRounds;
        int strength;         // the others have 25
        std::vector<double> draws;  // the player's place, then the home player's roll
        bool sells;
    };
    const Case cases[] = {
        {"a weak home player", 16, 0, false, 10, 25, {2, 0}, true},
        {"... who passes his roll", 16, 0, false, 0, 25, {2, 1}, false},
        {"a strong home player", 16, 0, false, 0, 26, {2, 0}, false},
        {"a home player of a 15-man squad", 15, 0, false, 0, 20, {2, 0}, false},
        {"a home player among 5 foreigners", 17, 5, false, 0, 20, {2, 0}, false},
        {"a home player among 4 foreigners", 17, 4, false, 0, 20, {2, 0}, true},
        {"a foreigner protected for 4 rounds", 16, 0, true, 4, 25, {2}, false},
        {"a foreigner protected for 3 rounds", 16, 0, true, 3, 25, {2}, true},
        {"a foreigner 3 above the average", 16, 0, true, 0, 28, {2}, false},  // the defenders' average: 25
        {"a foreigner 2 above", 16, 0, true, 0, 27, {2}, true},
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        Team& team = game.teams[12];
        for (int k = 17; k <= c.squadCount; ++k) {
            int extra = 430 + k;
            game.players[extra] = game.players[playerAt(12, 12)];  // a forward
            team.squad[k] = static_cast<std::int16_t>(extra);
        }
        team.squadCount = static_cast<std::int16_t>(c.squadCount);
        for (int k = 1; k <= c.foreigners; ++k) makeForeign(playerAt(12, 6 + k));
        Player& p = game.players[playerAt(12, 3)];
        if (c.foreign) makeForeign(playerAt(12, 3));
        p.lockRounds = static_cast<std::int16_t>(c.lockRounds);
        p.strength = static_cast<std::int16_t>(c.strength);
        std::vector<double> draws = c.draws;
        draws.push_back(0);  // the club whose rate sets the price
        randomQueueValues(draws);
        randomStartLog();
        considerSale(12);
        EXPECT_EQ(auctionStarted(), c.sells) << c.what;
    }
}

// Thirty times the rate of a random club of the division, times the strength: 100 x 25 x 30.
TEST_F(ComputerTest, ASaleAsksThirtyTimesTheWorthOfThePlayer) {
    makeForeign(playerAt(12, 3));
    randomQueueValues({2, 0});
    considerSale(12);
    EXPECT_EQ(screenText(11, 3, 18), " PREÇO    75000 ");
}

TEST_F(ComputerTest, ASaleKeepsEnoughPlayersOfThePosition) {
    struct Case {
        int place;         // of the player drawn
        const char* position;
        int others;        // other players of his position
        bool sells;
    };
    const Case cases[] = {
        {12, "av", 2, true},   // three forwards, him included
        {12, "av", 1, false},  // two
        {3, "df", 4, true},    // five defenders
        {3, "df", 3, false},
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        int kept = 0;
        for (int k = 1; k <= 16; ++k) {
            if (k == c.place || !playsAs(playerAt(12, k), c.position)) continue;
            if (++kept > c.others) sample_league::setAscii(game.players[playerAt(12, k)].position, "md");
        }
        makeForeign(playerAt(12, c.place));
        randomQueueValues({static_cast<double>(c.place - 1), 0});
        randomStartLog();
        considerSale(12);
        EXPECT_EQ(auctionStarted(), c.sells) << c.position << " " << c.others;
    }
}

// Three goalkeepers of 40, 25 and 25 (average 30): the 40 is far above their average but also
// more than ten above the defenders' 25, so he may go.
TEST_F(ComputerTest, AStrongThirdGoalkeeperMayBeSold) {
    sample_league::setAscii(game.players[playerAt(12, 2)].position, "gr");
    game.players[playerAt(12, 1)].strength = 40;
    makeForeign(playerAt(12, 1));
    randomQueueValues({0, 0});
    randomStartLog();
    considerSale(12);
    EXPECT_TRUE(auctionStarted());

    resetEverything();
    build();
    game.players[playerAt(12, 1)].strength = 40;  // with two goalkeepers he stays
    makeForeign(playerAt(12, 1));
    randomQueueValues({0, 0});
    randomStartLog();
    considerSale(12);
    EXPECT_FALSE(auctionStarted());
}

}  // namespace
