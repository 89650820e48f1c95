// The transfer auction: refusals, the asking price and minimum salary, the sale screen, who is
// asked, computer and human offers, the outcome and the list of the last transfers.
#include "club/auction.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/rules.h"
#include "market_league.h"
#include "test_presenter.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

using namespace market_league;

class AuctionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        build();
    }
};

// The draws of a sale in their order: the divisor of the price, the club whose rate sets the
// price, the reference club of the minimum, then the clubs asked (first the ones given, then
// the others in ascending order).
void queueSale(double divisor, int rateDraw, int referenceDraw, const std::vector<int>& firstAsked = {}) {
    std::vector<double> draws = {divisor, static_cast<double>(rateDraw), static_cast<double>(referenceDraw)};
    std::vector<bool> listed(kTeamCount + 1, false);
    for (int club : firstAsked) {
        draws.push_back(club - 1);
        listed[club] = true;
    }
    for (int club = 1; club <= kTeamCount; ++club)
        if (!listed[club]) draws.push_back(club - 1);
    randomQueueValues(draws);
}

void setSalaries(int team, int salary) {
    for (int k = 1; k <= game.teams[team].squadCount; ++k)
        game.players[playerAt(team, k)].salary = static_cast<std::uint16_t>(salary);
}

void emptyEveryPurseBut(std::vector<int> keep) {
    for (int t = 1; t <= kTeamCount; ++t) {
        bool kept = false;
        for (int k : keep) kept = kept || k == t;
        if (!kept) game.teams[t].money = 0;
    }
}

TEST_F(AuctionTest, TheLastGoalkeeperAndSquadsOfFourteenAreNeverSold) {
    struct Case {
        int squadCount;      // players of the seller
        bool secondKeeper;   // the second goalkeeper still plays in goal
        int place;           // squad place of the player offered
    };
    const Case cases[] = {
        {16, false, 1},  // the only goalkeeper
        {14, true, 2},   // a defender of a 14-man squad
        {14, true, 1},   // a goalkeeper of a 14-man squad
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        if (!c.secondKeeper) sample_league::setAscii(game.players[playerAt(1, 16)].position, "df");
        shrinkSquad(1, c.squadCount);
        int player = playerAt(1, c.place);
        randomStartLog();
        auctionPlayer(1, player, 0);
        EXPECT_TRUE(randomLog().empty()) << c.place;
        EXPECT_EQ(game.teams[1].squadCount, c.squadCount);
        EXPECT_EQ(game.players[player].lockRounds, 0);
        EXPECT_EQ(screenText(3), std::string(80, ' '));
    }
}

TEST_F(AuctionTest, TheSaleScreenShowsThePlayerThePriceAndTheMinimum) {
    makeHuman(1, "Ana");
    emptyEveryPurseBut({1});
    sample_league::setAscii(game.players[playerAt(1, 7)].nationality, "ESP");
    queueSale(0.0, 0, 0);
    randomStartLog();
    auctionPlayer(1, playerAt(1, 7), 0);
    // The divisor is drawn before the rate club, then the reference club, then the clubs asked.
    ASSERT_GE(randomLog().size(), 3u + 32u);
    EXPECT_EQ(randomLog()[0].range, -1);
    EXPECT_EQ(randomLog()[1].range, 8);
    EXPECT_EQ(randomLog()[2].range, 8);
    for (std::size_t k = 3; k < randomLog().size(); ++k) EXPECT_EQ(randomLog()[k].range, 32);

    EXPECT_EQ(screenText(3, 22, 57), "VENDA PELA MELHOR OFERTA DE ORDENADO");
    EXPECT_EQ(charAt(2, 2), 218);
    EXPECT_EQ(charAt(79, 14), 217);
    std::string name = sample_league::nameOf(playerAt(1, 7));
    EXPECT_EQ(screenText(7, 3, 3 + 9 + static_cast<int>(name.size()) + 6), " JOGADOR  " + name + "   ESP");
    EXPECT_EQ(screenText(8, 3, 17), " POSIÇÄO  Medio");
    EXPECT_EQ(screenText(9, 3, 15), " FORÇA    25 ");
    EXPECT_EQ(screenText(10, 3, 24), " EQUIPA   Vila Serrana");
    EXPECT_EQ(screenText(11, 3, 18), " PREÇO    25000 ");
    EXPECT_EQ(screenText(12, 3, 78), std::string(76, ' '));
    EXPECT_EQ(screenText(13, 3, 24), "ORDENADO MïNIMO: 1700 ");
    EXPECT_EQ(foreAt(3, 7), game.teams[1].foreColour);
    EXPECT_EQ(backAt(3, 7), game.teams[1].backColour % 8);
    EXPECT_EQ(screenText(19, 4, 21), "NÄO HOUVE OFERTAS ");
    EXPECT_EQ(foreAt(4, 19), 14);
    EXPECT_EQ(backAt(4, 19), 4);
    EXPECT_EQ(game.players[playerAt(1, 7)].lockRounds, 5);
    EXPECT_EQ(clubOf(playerAt(1, 7)), 1);
}

TEST_F(AuctionTest, PriceAndMinimumFollowTheSellerAndTheDraws) {
    struct Case {
        int seller;
        bool human;
        bool inDebt;
        std::int32_t askingPrice;
        double divisor;     // Random, the price divisor less 1
        int rateDraw;       // Random(8): the rate club is the division's last club less this
        int referenceDraw;  // Random(8 x division): the reference club is this less 7, at least 1
        int price;          // shown after " PREÇO    "
        int minimum;        // shown after "ORDENADO MïNIMO: "
    };
    // Rates a point of strength: 100 everywhere, 200 at clubs 3 and 5, 4 at club 4.
    const Case cases[] = {
        {1, true, false, 0, 0.0, 0, 0, 25000, 1700},      // 25 x 100 x 10.01 = 25025
        {1, true, true, 0, 0.0, 0, 0, 25000, 1700},       // a human seller in debt asks the same
        {1, true, false, 7500, 0.0, 0, 0, 7000, 1700},    // the coach's price, in thousands
        {1, false, false, 0, 0.0, 0, 0, 38000, 1700},     // 25 x 100 x 15.5 = 38750
        {1, false, false, 50000, 0.0, 0, 0, 50000, 1700}, // a higher price of its own stands
        {1, false, false, 12000, 0.0, 0, 0, 38000, 1700}, // a lower one is raised
        {1, false, true, 0, 0.0, 0, 0, 19000, 1100},      // in debt: half the price, two thirds of 1700
        {1, true, false, 0, 0.5, 0, 0, 16000, 1700},      // Round(100 / 1.5) = 67: 16766.75
        {1, true, false, 0, 0.0, 3, 0, 50000, 1700},      // club 5's rate: 50050
        {9, true, false, 0, 0.0, 0, 10, 25000, 3500},     // reference club 3
        {9, true, false, 0, 0.0, 0, 5, 25000, 1700},      // 5 - 7 is raised to club 1
        {9, true, false, 0, 0.0, 0, 11, 25000, 100},      // club 4: 4 x 25 x 0.7 = 70, at least 100
        {9, true, false, 0, 0.0, 0, 9, 25000, 7600},      // club 2: 440 x 25 x 0.7 = 7699.99... in reals
        {9, true, false, 0, 0.0, 0, 14, 25000, 1400},     // club 7: 80 x 25 x 0.7 = 1400 exactly
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        setSalaries(3, 5000);
        setSalaries(5, 5000);
        setSalaries(4, 100);
        setSalaries(2, 11000);
        setSalaries(7, 2000);
        if (c.human) makeHuman(c.seller, "Ana");
        emptyEveryPurseBut({});
        game.teams[c.seller].money = c.inDebt ? -5000 : 0;
        queueSale(c.divisor, c.rateDraw, c.referenceDraw);
        auctionPlayer(c.seller, playerAt(c.seller, 2), c.askingPrice);
        EXPECT_EQ(screenText(11, 13, 22), std::to_string(c.price) + std::string(10 - std::to_string(c.price).size(), ' '))
            << c.seller << " " << c.askingPrice << " " << c.rateDraw;
        EXPECT_EQ(screenText(13, 20, 25), std::to_string(c.minimum) + std::string(6 - std::to_string(c.minimum).size(), ' '))
            << c.seller << " " << c.referenceDraw;
    }
}

// A human coach of club 2 is the only possible buyer; he offers 6000 when he is asked.
TEST_F(AuctionTest, OnlyClubsWithRoomMoneyAndForeignPlacesAreAsked) {
    struct Case {
        int buyerSquad;        // players of club 2
        int buyerForeigners;   // foreigners among them
        bool foreignPlayer;    // the player offered is a foreigner to club 2
        bool asked;
    };
    const Case cases[] = {
        {16, 0, false, true},
        {17, 0, false, true},
        {18, 0, false, false},  // 18 players: no room
        {16, 6, true, false},   // six foreigners already
        {16, 6, false, true},   // ... but a home player is welcome
        {16, 5, true, true},
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        makeHuman(2, "Rui");
        emptyEveryPurseBut({2});
        for (int k = 17; k <= c.buyerSquad; ++k) {
            game.teams[2].squad[k] = static_cast<std::int16_t>(400 + k);
            game.teams[2].squadCount = static_cast<std::int16_t>(k);
        }
        for (int k = 1; k <= c.buyerForeigners; ++k) makeForeign(playerAt(2, k));
        int player = playerAt(1, 3);
        if (c.foreignPlayer) makeForeign(player);
        queueSale(0.0, 0, 0, {2});
        answerKeys({"6000", "<Enter>"});
        auctionPlayer(1, player, 10000);
        EXPECT_EQ(clubOf(player), c.asked ? 2 : 1) << c.buyerSquad << " " << c.buyerForeigners;
    }
}

// Two human bidders: club 3 is asked first and offers 5000; club 2 is asked only when its money
// is above that, and then its 6000 wins.
TEST_F(AuctionTest, AClubWithNoMoreMoneyThanTheBestOfferIsNotAsked) {
    const std::int32_t purses[] = {5000, 5001};
    for (std::int32_t purse : purses) {
        resetEverything();
        build();
        makeHuman(1, "Ana");
        makeHuman(2, "Rui");
        makeHuman(3, "Eva");
        emptyEveryPurseBut({2, 3});
        game.teams[2].money = purse;
        int player = playerAt(1, 3);
        queueSale(0.0, 0, 0, {3, 2});
        answerKeys({"5000", "<Enter>", "6000", "<Enter>"});
        auctionPlayer(1, player, 1000);
        EXPECT_EQ(clubOf(player), purse > 5000 ? 2 : 3);
    }
}

TEST_F(AuctionTest, AHumanBidderTypesHisOfferUnderTheSaleScreen) {
    makeHuman(1, "Ana");
    makeHuman(2, "Rui");
    emptyEveryPurseBut({2});
    int player = playerAt(1, 3);
    queueSale(0.0, 0, 0, {2});
    std::string prompt;
    int promptFore = -1;
    bool first = true;
    testSetKeySource([&]() {
        if (!first) return false;
        first = false;
        prompt = screenText(23, 4, 8);
        promptFore = foreAt(4, 23);
        typeText("5050");
        pressKey("<Enter>");
        return true;
    });
    auctionPlayer(1, player, 10000);
    EXPECT_EQ(prompt, "Rui: ");
    EXPECT_EQ(promptFore, game.teams[2].foreColour);
    EXPECT_EQ(screenText(23, 2, 79), std::string(78, ' '));  // the prompt is cleared
    EXPECT_EQ(backAt(4, 23), 1);
    EXPECT_EQ(clubOf(player), 2);
    EXPECT_EQ(game.players[player].salary, 5000);  // typed offers go down to hundreds
    EXPECT_EQ(screenText(19, 4, 33), "TRANSFERIDO PARA O Porto Alvim");
    EXPECT_EQ(screenText(20, 4, 24), "NOVO ORDENADO : 5000 ");
    EXPECT_EQ(foreAt(4, 19), game.teams[2].foreColour);
    EXPECT_EQ(game.teams[2].money, 1000000 - 10000);
    EXPECT_EQ(game.teams[1].money, 10000);
}

// Asked, he offers 5000; not asked, he is given no key, and asking would fail the test.
TEST_F(AuctionTest, AHumanBidderWhoCannotPayThePriceIsNotAsked) {
    const std::int32_t purses[] = {9999, 10000, 0, -20000};
    for (std::int32_t purse : purses) {
        resetEverything();
        build();
        makeHuman(1, "Ana");
        makeHuman(2, "Rui");
        emptyEveryPurseBut({2});
        game.teams[2].money = purse;
        queueSale(0.0, 0, 0, {2});
        if (purse >= 10000) answerKeys({"5000", "<Enter>"});
        int player = playerAt(1, 3);
        auctionPlayer(1, player, 10000);
        EXPECT_EQ(clubOf(player), purse >= 10000 ? 2 : 1) << purse;
    }
}

// The clubs in the order asking each in turn gives: a club drawn again is drawn once more.
std::vector<int> orderOfPlainRound(const std::function<int()>& drawClub) {
    std::vector<bool> asked(kTeamCount + 1, false);
    std::vector<int> order;
    while (static_cast<int>(order.size()) < kTeamCount) {
        int club;
        do {
            club = drawClub() + 1;
        } while (asked[club]);
        asked[club] = true;
        order.push_back(club);
    }
    return order;
}

// Every other club has a human coach, who types 0 when asked: all 31 are asked but for three
// that cannot bid (no money, less than the price, a full squad), and the order of the prompts is
// the order of the round. It must be the plain round's, with the same draws left behind, both
// with values queued (clubs drawn again and again) and with the generator itself.
TEST_F(AuctionTest, TheClubsAreAskedInTheOrderOfTheirDraws) {
    const int cannotBid[] = {5, 17, 9};
    for (const bool queued : {true, false}) {
        resetEverything();
        build();
        for (int t = 2; t <= kTeamCount; ++t) makeHuman(t, "C" + std::to_string(t));
        game.teams[5].money = 0;
        game.teams[17].money = 999;
        for (int k = 17; k <= kFullSquadForBuying; ++k) {
            game.teams[9].squad[k] = static_cast<std::int16_t>(400 + k);
            game.teams[9].squadCount = static_cast<std::int16_t>(k);
        }
        std::vector<int> expected;
        std::size_t drawsOfRound = 0;
        int nextDraw = -1;  // the generator's next draw after the round
        if (queued) {
            std::vector<double> values;
            for (int k = 0; k < 40; ++k) values.push_back((k * 7) % 13);
            values.push_back(31);
            for (int club = 0; club < kTeamCount; ++club) values.push_back(club);
            std::size_t next = 0;
            expected = orderOfPlainRound([&]() { return static_cast<int>(values[next++]); });
            drawsOfRound = next;
            values.insert(values.begin(), {0.0, 0, 0});
            randomQueueValues(values);
            randomStartLog();
        } else {
            randomSeed(99);
            randomReal();
            randomInt(kClubsPerDivision);
            randomInt(kClubsPerDivision);
            expected = orderOfPlainRound([]() { return randomInt(kTeamCount); });
            nextDraw = randomInt(1000);
            randomSeed(99);
        }
        expected.erase(std::find(expected.begin(), expected.end(), 1));
        for (int club : cannotBid) expected.erase(std::find(expected.begin(), expected.end(), club));
        std::vector<int> prompted;
        testSetKeySource([&]() {
            std::string prompt = screenText(23, 4, 8);
            prompted.push_back(std::stoi(prompt.substr(1, prompt.find(':') - 1)));
            typeText("0");
            pressKey("<Enter>");
            return true;
        });
        auctionPlayer(1, playerAt(1, 3), 1000);
        EXPECT_EQ(prompted, expected) << queued;
        EXPECT_EQ(game.players[playerAt(1, 3)].lockRounds, 5);
        if (queued) {
            ASSERT_EQ(randomLog().size(), 3 + drawsOfRound);
            for (std::size_t k = 3; k < randomLog().size(); ++k) EXPECT_EQ(randomLog()[k].range, kTeamCount);
            randomStopScript();
        } else {
            EXPECT_EQ(randomInt(1000), nextDraw);
        }
    }
}

// The minimum is 1700; an offer of 1400 reaches 80% of it (1360).
TEST_F(AuctionTest, AComputerSellerTakesEightyPerCentOfTheMinimumAsTheMinimum) {
    struct Case {
        bool humanSeller;
        const char* offer;
        int buyer;        // where the player ends
        int salary;       // his salary then
    };
    const Case cases[] = {
        {false, "1400", 2, 1700},
        {false, "1300", 1, 2500},
        {true, "1400", 1, 2500},
        {true, "1700", 2, 1700},
    };
    for (const Case& c : cases) {
        resetEverything();
        build();
        makeHuman(2, "Rui");
        if (c.humanSeller) makeHuman(1, "Ana");
        emptyEveryPurseBut({2});
        int player = playerAt(1, 3);
        queueSale(0.0, 0, 0, {2});
        answerKeys({c.offer, "<Enter>"});
        auctionPlayer(1, player, 10000);
        EXPECT_EQ(clubOf(player), c.buyer) << c.offer;
        EXPECT_EQ(game.players[player].salary, c.salary) << c.offer;
    }
}

TEST_F(AuctionTest, OfTwoEqualBestOffersTheFirstAskedWins) {
    makeHuman(2, "Rui");
    makeHuman(3, "Eva");
    emptyEveryPurseBut({2, 3});
    int player = playerAt(1, 3);
    queueSale(0.0, 0, 0, {3, 2});
    answerKeys({"5000", "<Enter>", "5000", "<Enter>"});
    auctionPlayer(1, player, 1000);
    EXPECT_EQ(clubOf(player), 3);
}

// Club 10 (second division, so its factor is its own at 16 players) bids for a midfielder of
// strength 35 against its own 25s: need 2 + 3 + 2 + 1 = 8, room 6 - 5 = 1, factor
// 1/8 x (60/50)^2 + 1 = 1.18; rate 40000 / 400 = 100, so 35 x 118 = 4130, x 1.2 at home.
TEST_F(AuctionTest, AComputerClubOffersByNeedStrengthAndMoney) {
    struct Case {
        std::int32_t money;
        std::int32_t price;
        bool foreign;
        int offer;
    };
    const Case cases[] = {
        {1000000, 10000, false, 4900},  // 4956
        {1000000, 10000, true, 4100},   // 4130 for a foreigner
        {1000000, 495700, false, 0},    // price above 100 x 4956
        {1000000, 495500, false, 4900},
        {99000, 10000, false, 4500},    // 2 x (40000 + 4956) above 89000: 44500 - 40000
        {99913, 10000, false, 4900},    // 2 x (40000 + 4956) can be paid
        {90000, 10000, false, 0},       // 40000 - 40000
        {9999, 10000, false, 0},        // cannot pay the price
    };
    int player = playerAt(1, 7);
    game.players[player].strength = 35;
    for (const Case& c : cases) {
        game.teams[10].money = c.money;
        sample_league::setAscii(game.players[player].nationality, c.foreign ? "ESP" : "POR");
        EXPECT_EQ(computeOffer(10, player, c.price), c.offer) << c.money << " " << c.price;
    }
}

TEST_F(AuctionTest, SquadSizeSetsTheFactorOfAComputerBidder) {
    struct Case {
        int bidder;
        int squadCount;
        int offer;
    };
    // A home midfielder of 25 against 25s: rate 100 for every squad size here.
    const Case cases[] = {
        {10, 14, 6000},  // 2.0 x 100 x 25 x 1.2
        {2, 14, 6000},
        {10, 15, 4500},  // 1.5
        {2, 16, 4800},   // 1.6 in the first division
        {10, 16, 3300},  // its own: need 8, room 1: 1.125 -> 3375
        {2, 17, 3600},   // 1.2 in the first division
        {10, 17, 3400},  // its own: need 7, room 1: 8/7 -> 3428
        {2, 13, 3200},   // its own below 14: need 11, room 1: 12/11 -> 3272
        {2, 18, 3500},   // and above 17 (asked directly): need 6, room 1: 7/6 -> 3500
    };
    int player = playerAt(1, 7);
    for (const Case& c : cases) {
        resetEverything();
        build();
        for (int k = 17; k <= c.squadCount; ++k) {
            int extra = 400 + k;
            game.players[extra] = game.players[playerAt(c.bidder, 2)];
            game.teams[c.bidder].squad[k] = static_cast<std::int16_t>(extra);
        }
        game.teams[c.bidder].squadCount = static_cast<std::int16_t>(c.squadCount);
        EXPECT_EQ(computeOffer(c.bidder, player, 10000), c.offer) << c.bidder << " " << c.squadCount;
    }
}

// Ten midfielders of 10 and a midfielder of 50 offered: room 6 - 10 = -4 over a need of 11,
// times (90/50)^2 = 3.24, plus 1: below 0, so nothing.
TEST_F(AuctionTest, AClubCrowdedInThePlayersPositionOffersNothing) {
    const char* positions[] = {"gr", "gr", "df", "df", "md", "md", "md", "md", "md", "md", "md", "md", "md", "md", "av", "av"};
    for (int k = 1; k <= 16; ++k) {
        Player& p = game.players[playerAt(10, k)];
        sample_league::setAscii(p.position, positions[k - 1]);
        p.strength = 10;
    }
    int player = playerAt(1, 7);
    game.players[player].strength = 50;
    EXPECT_EQ(computeOffer(10, player, 1000), 0);
    game.players[player].strength = 20;  // diff 10: -4/11 x 1.44 + 1 = 0.48
    EXPECT_GT(computeOffer(10, player, 1000), 0);
}

TEST_F(AuctionTest, SalaryPerStrengthTruncatesAndIsZeroForAStrengthlessSquad) {
    EXPECT_EQ(salaryPerStrength(1), 100);
    game.players[playerAt(1, 1)].salary = 2899;  // 40399 / 400
    EXPECT_EQ(salaryPerStrength(1), 100);
    game.players[playerAt(1, 1)].salary = 2900;
    EXPECT_EQ(salaryPerStrength(1), 101);
    for (int k = 1; k <= 16; ++k) game.players[playerAt(2, k)].strength = 0;
    EXPECT_EQ(salaryPerStrength(2), 0);
    game.teams[3].squadCount = 0;
    EXPECT_EQ(salaryPerStrength(3), 0);
}

TEST_F(AuctionTest, ATransferMovesThePlayerAndTheMoneyAndIsLogged) {
    int player = playerAt(1, 5);
    int after = playerAt(1, 6);
    game.players[player].strength = 31;
    EXPECT_TRUE(completeTransfer(1, 2, player, 40000, 3200));
    EXPECT_EQ(game.teams[1].squadCount, 15);
    EXPECT_EQ(game.teams[1].squad[5], after);  // the later players move up
    EXPECT_EQ(game.teams[2].squadCount, 17);
    EXPECT_EQ(game.teams[2].squad[17], player);
    EXPECT_EQ(game.teams[1].money, 1040000);
    EXPECT_EQ(game.teams[2].money, 960000);
    EXPECT_EQ(game.players[player].salary, 3200);
    EXPECT_EQ(game.players[player].lockRounds, 10);
    const TransferRecord& record = game.transfers[1];
    EXPECT_EQ(record.player, player);
    EXPECT_EQ(record.strength, 31);
    EXPECT_TRUE(sameText(record.fromTeam, game.teams[1].name));
    EXPECT_TRUE(sameText(record.toTeam, game.teams[2].name));
    EXPECT_EQ(record.price, 3200);
    EXPECT_EQ(game.transfers[2].player, 0);
}

TEST_F(AuctionTest, TheSixteenthTransferPushesTheOldestOut) {
    for (int n = 1; n <= 16; ++n) {
        int seller = n % 2 == 1 ? 1 : 2;
        completeTransfer(seller, 3 - seller, playerAt(seller, 2), 1000, 100 * n);
    }
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(game.transfers[k].price, 100 * (k + 1)) << k;
}

}  // namespace
