// Crowds and receipts: league interest, ticket prices, league and cup gates, the gate history.
#include "match/gate.h"

#include <string>

#include "core/rules.h"
#include "platform/random.h"
#include "squad_builder.h"
#include "test_support.h"

namespace {

using GateTest = GameTest;

// The stored length says where the text ends, so bytes after it don't count and no terminator is
// needed.
std::string nameOf(const ShortString<14>& s) { return std::string(reinterpret_cast<const char*>(s.chars), s.length); }

TEST_F(GateTest, LeagueInterestFromTheTwoTablePlaces) {
    // Each row is the home club's place, the visitors' place and the interest. The order of the
    // places matters: 1 against 8 gives 56, but 8 against 1 gives 91.
    const int cases[][3] = {{1, 2, 200}, {1, 8, 56}, {8, 1, 91}, {8, 7, 73}, {5, 4, 124}, {1, 20, 0}};
    for (const auto& c : cases) EXPECT_EQ(leagueInterest(c[0], c[1]), c[2]) << c[0] << " against " << c[1];
}

TEST_F(GateTest, TicketPricesFallToAMultipleOfFive) {
    struct Case {
        double economy, base;
        int price;
    };
    // The prices fit base / sqrt(economy), rounded to a whole number and then cut to a multiple of
    // 5. The rounding has to come first: 14.51 becomes 15 and stays 15, while cutting it directly
    // would give 10.
    const Case cases[] = {
        {1.0, 20.0, 20}, {1.0, 17.0, 15}, {1.0, 15.0, 15}, {1.0, 13.0, 10},  // the four divisions
        {4.0, 20.0, 10}, {0.25, 20.0, 40}, {2.0, 20.0, 10},                  // 14.14 rounds to 14
        {0.9, 17.0, 15},                                                     // 17.92 rounds to 18
        {1.9, 20.0, 15},                                                     // 14.51 rounds to 15
        {6.0, 40.0, 15},                                                     // the final: 16.33
    };
    for (const Case& c : cases) {
        game.economyFactor = c.economy;
        EXPECT_EQ(matchTicketPrice(c.base), c.price) << c.base << " at " << c.economy;
    }
    // The loop leaves the factor at 6.0, under which the final's 40 would come out as 15.
    game.economyFactor = 1.0;
    EXPECT_EQ(matchTicketPrice(kLeagueTicketPrice[2]), 15);
    EXPECT_EQ(matchTicketPrice(cupTicketPrice(1)), 40);
    EXPECT_EQ(matchTicketPrice(cupTicketPrice(16)), 10);
}

TEST_F(GateTest, AppendGateDropsTheOldest) {
    // Entry 1 is the oldest gate and entry 5 the newest, so an append moves each record down one
    // place and loses entry 1.
    for (int i = 1; i <= 5; ++i) game.teams[3].gateHistory[i].receipts = i;
    GateRecord record;
    record.receipts = 99;
    appendGate(3, record);
    const int expected[5] = {2, 3, 4, 5, 99};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(game.teams[3].gateHistory[i].receipts, expected[i - 1]);
}

TEST_F(GateTest, LeagueGateFillsTheGroundPaysTheHomeClubAndRecordsTheGate) {
    struct Case {
        int home, homePlace, awayPlace;
        int supporters, stands;
        double r;                  // the Random drawn for the crowd
        int spectators, receipts;
    };
    // The crowds fit supporters x (interest / 100 + r - 0.5), held between 0 and 5000 for each
    // stand. In the first row that is 2 + 0.25 - 0.5 = 1.75; in the last it is 0 + 0.3 - 0.5,
    // below zero, so the crowd is 0.
    const Case cases[] = {
        {1, 1, 2, 30001, 11, 0.25, 52502, 1050040},  // x 200: 30001 x 1.75 = 52501.75
        {1, 1, 2, 10001, 11, 0.0, 15002, 300040},    // 15001.5: halves away from zero
        {1, 1, 2, 30001, 2, 0.25, 10000, 200000},    // sold out
        {25, 8, 7, 20000, 10, 0.5, 14600, 146000},   // x 73 in division 4, at 10 a ticket
        {1, 1, 20, 30001, 11, 0.3, 0, 0},            // no interest: nobody comes
    };
    for (const Case& c : cases) {
        resetEverything();
        int away = c.home + 1;
        setText(game.teams[away].name, "Serrazul");
        Team& home = game.teams[c.home];
        home.tablePosition = static_cast<std::int16_t>(c.homePlace);
        game.teams[away].tablePosition = static_cast<std::int16_t>(c.awayPlace);
        home.supporters = static_cast<std::uint16_t>(c.supporters);
        home.standCount = c.stands;
        // Starting in debt shows that the receipts are added to the balance and don't replace it.
        home.money = -1000;
        // A marker in the newest entry: after the gate is appended it must be found in entry 4.
        home.gateHistory[5].receipts = 7;
        randomQueueValues({c.r});
        randomStartLog();
        EXPECT_EQ(leagueGate(c.home, away), c.spectators) << c.supporters << " at " << c.r;
        // One number is drawn in every case, even when the ground sells out or nobody comes, so
        // the random sequence doesn't depend on the result.
        EXPECT_EQ(randomLog().size(), 1u);
        EXPECT_EQ(home.money, -1000 + c.receipts);
        const GateRecord& gate = home.gateHistory[5];
        EXPECT_EQ(nameOf(gate.opponentName), "Serrazul");
        EXPECT_EQ(gate.matchKind, 1);
        EXPECT_EQ(gate.spectators, c.spectators);
        EXPECT_EQ(gate.receipts, c.receipts);
        // Club 1 is in division 1, at 20 a ticket; club 25 is in division 4, where 13 falls to 10.
        EXPECT_EQ(gate.ticketPrice, c.home == 1 ? 20 : 10);
        EXPECT_EQ(home.gateHistory[4].receipts, 7);
    }
}

TEST_F(GateTest, CupGateFromSupportersSquadsAndTheFirstLeg) {
    struct Case {
        int round;
        int homeAverage, awayAverage;
        int homeGoals, awayGoals;  // first-leg goals of each club
        int stands;
        int spectators;
        int draws;                 // random numbers taken
    };
    // 10000 supporters and k = 1000; q = 1.5 and aA / 50 = 0.4 for 20 against 30.
    const Case cases[] = {
        {2, 20, 30, 0, 3, 10, 25000, 1},  // a first leg ignores the first-leg goals
        {3, 20, 30, 2, 1, 10, 42500, 1},  // stronger visitors, home side ahead: x 1.7
        {3, 20, 30, 1, 1, 10, 30000, 1},  // level: x 1.2
        {3, 20, 30, 1, 2, 10, 17500, 1},  // one behind: x 0.7
        {3, 20, 30, 0, 2, 10, 7000, 1},   // two behind: x 0.7, then x 0.4
        {6, 30, 20, 2, 1, 10, 9600, 1},   // weaker visitors (q 0): 12000 x 0.8
        {9, 30, 20, 1, 1, 10, 8400, 2},   // level: x (0.4 / 4 + 0.6)
        {12, 30, 20, 0, 1, 10, 4800, 2},  // behind: x (0.4 / 2 + 0.2)
        {2, 20, 20, 0, 0, 10, 20000, 1},  // equal squads: q 1
        {2, 10, 40, 0, 0, 10, 28000, 1},  // q cut to 2.0
        {2, 20, 30, 0, 0, 1, 5000, 1},    // the ground holds 5000
    };
    for (const Case& c : cases) {
        resetEverything();
        game.currentRound = static_cast<std::int16_t>(c.round);
        // One below and one above the wanted figure, so the two players average exactly
        // homeAverage.
        addPlayer(1, "gr", c.homeAverage - 1);
        addPlayer(1, "df", c.homeAverage + 1);
        addPlayer(2, "gr", c.awayAverage);
        addPlayer(2, "av", c.awayAverage);
        setText(game.teams[2].name, "Serrazul");
        Team& home = game.teams[1];
        home.supporters = 10000;
        home.standCount = c.stands;
        home.firstLegGoals = static_cast<std::int16_t>(c.homeGoals);
        game.teams[2].firstLegGoals = static_cast<std::int16_t>(c.awayGoals);
        // The 1000 answers the Random(2000) for k. The 0.4 is taken just in the rows with two
        // draws, rounds 9 and 12, where the home side is level or behind.
        randomQueueValues({1000, 0.4});
        randomStartLog();
        SCOPED_TRACE(testing::Message() << "round " << c.round << ", " << c.homeAverage << " against "
                                        << c.awayAverage << ", first leg " << c.homeGoals << "-" << c.awayGoals);
        EXPECT_EQ(cupGate(1, 2, 16), c.spectators);
        // This has to stop the test on a mismatch, because the next line reads the first entry of
        // the log.
        ASSERT_EQ(randomLog().size(), static_cast<std::size_t>(c.draws));
        EXPECT_EQ(randomLog()[0].range, 2000);
        EXPECT_EQ(home.money, c.spectators * 10);  // 13 falls to 10
        // Outside the final the home club keeps all the receipts, and the visitors get neither
        // money nor a gate record.
        EXPECT_EQ(game.teams[2].money, 0);
        const GateRecord& gate = home.gateHistory[5];
        EXPECT_EQ(nameOf(gate.opponentName), "Serrazul");
        EXPECT_EQ(gate.matchKind, 0);
        EXPECT_EQ(gate.spectators, c.spectators);
        EXPECT_EQ(gate.receipts, c.spectators * 10);
        EXPECT_EQ(gate.ticketPrice, 10);
        EXPECT_EQ(game.teams[2].gateHistory[5].receipts, 0);
    }
}

// The averages must be rounded before they enter the formula: 19.5 and 29.5 used as they are would
// give about 25028, and truncated to 19 and 29 about 25063, instead of 25000.
TEST_F(GateTest, CupGateRoundsTheSquadAverages) {
    game.currentRound = 2;
    addPlayer(1, "gr", 19);
    addPlayer(1, "df", 20);  // 19.5 rounds to 20
    addPlayer(2, "gr", 29);
    addPlayer(2, "av", 30);  // 29.5 rounds to 30
    game.teams[1].supporters = 10000;
    game.teams[1].standCount = 10;
    // A first leg takes a single number, so one queued value is enough.
    randomQueueValues({1000});
    // q = 1.5 and aA / 50 = 0.4, as for 20 against 30.
    EXPECT_EQ(cupGate(1, 2, 16), 25000);
}

TEST_F(GateTest, TheCupFinalSharesTheReceiptsAndBothClubsRecordTheCrowd) {
    game.currentRound = 14;
    // 40 / sqrt(6) is 16.33, which rounds to 16 and falls to 15.
    game.economyFactor = 6.0;  // a ticket of 15, so the takings can be odd
    addPlayer(1, "gr", 20);
    addPlayer(2, "gr", 30);
    setText(game.teams[1].name, "Ribamar");
    setText(game.teams[2].name, "Serrazul");
    game.teams[1].supporters = 10000;
    game.teams[1].standCount = 10;
    game.teams[1].money = 100;
    game.teams[2].money = -50;
    game.teams[2].supporters = 60000;  // the visitors' supporters play no part
    // One more than in the other cup tests, which makes the crowd 25001. An odd crowd at an odd
    // price gives odd takings, so the halving has a remainder to drop.
    randomQueueValues({1001});
    EXPECT_EQ(cupGate(1, 2, 1), 25001);
    // 15 x 25001 = 375015, of which each club gets 187507.
    EXPECT_EQ(game.teams[1].money, 100 + 187507);
    // The visitors' share is added to their debt, and the odd unit of the 375015 goes to neither
    // club.
    EXPECT_EQ(game.teams[2].money, -50 + 187507);
    const GateRecord& homeGate = game.teams[1].gateHistory[5];
    const GateRecord& awayGate = game.teams[2].gateHistory[5];
    EXPECT_EQ(nameOf(homeGate.opponentName), "Serrazul");
    EXPECT_EQ(nameOf(awayGate.opponentName), "Ribamar");
    for (const GateRecord* gate : {&homeGate, &awayGate}) {
        EXPECT_EQ(gate->matchKind, 0);
        EXPECT_EQ(gate->spectators, 25001);
        // Each club's record holds its own half of the takings, though the crowd beside it is the
        // whole one, so receipts here are not spectators x ticket price.
        EXPECT_EQ(gate->receipts, 187507);
        EXPECT_EQ(gate->ticketPrice, 15);
    }
}

}  // namespace
