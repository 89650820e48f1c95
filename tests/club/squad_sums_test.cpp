// The squad sums against the counts they stand for, and the book of a match day staying true
// while the clubs' turns and the forced sales change salaries and squads.
#include "club/squad_sums.h"

#include "book_check.h"
#include "club/auction.h"
#include "club/computer.h"
#include "core/rules.h"
#include "market_league.h"
#include "match/lineup.h"
#include "platform/random.h"
#include "reports/squad_lists.h"
#include "test_support.h"

namespace {

using namespace market_league;

class SquadSumsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        build();
    }

    // Strengths, salaries, nationalities and cash that differ from player to player and club
    // to club, some clubs in debt, so that the turns review, sell and buy.
    static void varyTheLeague() {
        for (int t = 1; t <= kTeamCount; ++t) {
            Team& team = game.teams[t];
            team.money = t % 5 == 0 ? -50000 : 300000 + 20000 * t;
            for (int k = 1; k <= team.squadCount; ++k) {
                Player& p = game.players[team.squad[k]];
                p.strength = static_cast<std::int16_t>(1 + (7 * t + 11 * k) % 50);
                p.salary = static_cast<std::uint16_t>(100 * (5 + (3 * t + 5 * k) % 60));
                if ((t + k) % 6 == 0) makeForeign(team.squad[k]);
            }
        }
        shrinkSquad(3, 14);
        shrinkSquad(4, 15);
    }
};

TEST_F(SquadSumsTest, TheSumsAreTheWageBillTheAveragesAndTheCountsOfTheSquad) {
    varyTheLeague();
    game.players[playerAt(7, 3)].position.length = 1;  // a field with no position is left out
    for (int t : {1, 3, 7, 20}) {
        const SquadSums sums = sumSquad(t);
        EXPECT_EQ(sums.wages, wageBill(t)) << t;
        std::int64_t strengths = 0;
        for (int k = 1; k <= game.teams[t].squadCount; ++k) strengths += game.players[playerAt(t, k)].strength;
        EXPECT_EQ(sums.strengths, strengths) << t;
        const char* codes[kPositionCount] = {kGoalkeeper, kDefender, kMidfielder, kForward};
        for (int i = 0; i < kPositionCount; ++i) {
            EXPECT_EQ(sums.counts[i], countPosition(t, codes[i])) << t << " " << codes[i];
            EXPECT_EQ(averageOf(sums, static_cast<PositionIndex>(i)), averageStrength(t, codes[i])) << t << " " << codes[i];
        }
        EXPECT_EQ(salaryPerStrength(sums), salaryPerStrength(t)) << t;
        EXPECT_EQ(sums.foreigners, countForeignPlayers(t)) << t;
    }
    EXPECT_EQ(sumSquad(7).counts[kDf], 4);
    EXPECT_EQ(averageOf(SquadSums{}, kGk), 0);
    EXPECT_EQ(salaryPerStrength(SquadSums{}), 0);
}

int transfersLogged() {
    int count = 0;
    for (int e = 1; e <= kTransferCount; ++e) count += game.transfers[e].player != 0;
    return count;
}

// A whole day: every club's turn with one book, then a sale by every club in debt with
// another; players change clubs on the way, and the book agrees with the squads after every
// turn and every sale.
TEST_F(SquadSumsTest, TheBookOfADayStaysTrueThroughTurnsTransfersAndForcedSales) {
    varyTheLeague();
    randomSeed(3);
    SquadBook day;
    int summed = 0;  // clubs the book holds after the last turn
    for (int t = 1; t <= kTeamCount; ++t) {
        runComputerClub(t, kLeagueDay, day);
        summed = expectBookIsTrue(day);
    }
    EXPECT_GE(summed, 24);
    const int soldInTurns = transfersLogged();
    EXPECT_GE(soldInTurns, 1);

    SquadBook sales;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (game.teams[t].money >= 0) continue;
        auctionPlayer(t, playerAt(t, 1 + randomInt(game.teams[t].squadCount)), 0, sales);
        expectBookIsTrue(sales);
    }
    EXPECT_GT(transfersLogged(), soldInTurns);
}

// A transfer has both clubs summed again when next asked for, whatever the player (a foreigner
// at one club may be at home at the other, a damaged squad lists him twice). A refused
// transfer changes nothing, and the book keeps what it holds.
TEST_F(SquadSumsTest, ATransferHasBothClubsSummedAgainAndARefusedOneKeepsTheBook) {
    struct Case {
        const char* name;
        bool foreignAtSeller;  // the player's nationality is the buyer's
        bool buyerFull;        // the buyer has no room: the transfer is refused
        bool listedTwice;      // the seller lists him at two places
        bool moves;            // completeTransfer moves him
        bool kept;             // the book keeps both clubs' sums
    };
    const Case cases[] = {
        {"a home player", false, false, false, true, false},
        {"a foreigner who is at home at the buyer's", true, false, false, true, false},
        {"a refused transfer", false, true, false, false, true},
        {"a player listed twice", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        varyTheLeague();
        const int seller = 9;
        const int buyer = 20;
        const int player = playerAt(seller, 4);
        game.players[player].strength = 37;
        game.players[player].salary = 1800;
        if (c.foreignAtSeller) game.players[player].nationality = game.teams[buyer].nationality;
        if (c.buyerFull) {
            Team& full = game.teams[buyer];
            while (full.squadCount < kMaxSquad) {
                ++full.squadCount;
                full.squad[full.squadCount] = full.squad[1];
            }
        }
        if (c.listedTwice) game.teams[seller].squad[7] = static_cast<std::int16_t>(player);
        SquadBook book;
        sumsOf(book, seller);
        sumsOf(book, buyer);
        const bool moved = completeTransfer(seller, buyer, player, 50000, 4200);
        EXPECT_EQ(moved, c.moves);
        if (moved) transferMade(book, seller, buyer);
        EXPECT_EQ(book.summed[seller], c.kept);
        EXPECT_EQ(book.summed[buyer], c.kept);
        expectBookIsTrue(book);
    }
}

// After a match only the strengths are summed again: the book walks no whole squad for them.
TEST_F(SquadSumsTest, AfterAMatchTheBookSumsOnlyTheStrengthsAgain) {
    varyTheLeague();
    SquadBook book;
    sumsOf(book, 5);
    EXPECT_EQ(book.walks, 1);
    for (int k = 1; k <= game.teams[5].squadCount; ++k) game.players[playerAt(5, k)].strength += 1;
    strengthsChanged(book);
    EXPECT_EQ(sumsOf(book, 5).strengths, sumSquad(5).strengths);
    EXPECT_EQ(book.walks, 1);
    EXPECT_FALSE(book.summed[6]);
    strengthsChanged(book);
    EXPECT_FALSE(book.summed[6]);  // a club not summed stays so
    EXPECT_EQ(expectBookIsTrue(book), 1);
}

// A salary set through the book keeps its wages true without a walk; one changed by hand
// behind the book's back is caught at the next answer (the test builds check every answer).
TEST_F(SquadSumsTest, ASalaryGoesThroughTheBookAndOneChangedByHandIsCaught) {
    varyTheLeague();
    SquadBook book;
    const std::int32_t wages = sumsOf(book, 5).wages;
    const int player = playerAt(5, 2);
    const int before = game.players[player].salary;
    setSalary(book, 5, player, before + 700);
    EXPECT_EQ(game.players[player].salary, before + 700);
    EXPECT_EQ(sumsOf(book, 5).wages, wages + 700);
    EXPECT_EQ(book.walks, 1);
    setSalary(book, 6, playerAt(6, 1), 900);  // a club the book does not hold: nothing to keep
    EXPECT_FALSE(book.summed[6]);
    ASSERT_TRUE(kCheckBook);
    game.players[player].salary = 100;
    EXPECT_DEATH(sumsOf(book, 5), "squad book of club 5 disagrees with its squad");
}

}  // namespace
