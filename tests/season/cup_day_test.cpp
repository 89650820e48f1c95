// Cup days: only the clubs still in the cup take turns, pay wages and play; the history counters,
// the next draw, the final's rest for the players left out, and the forced sales with their guards.
#include "season/cup_day.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "book_check.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "cup/draw.h"
#include "match/sample_league.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

using sample_league::playerOf;

class CupDayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
    }

    // The clubs of the list are in the cup and drawn into ties for a round of that size.
    static void drawRound(const std::vector<int>& clubs, int ties) {
        for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = 0;
        for (int t : clubs) game.teams[t].cupStatus = 1;
        game.cupSize = static_cast<std::int16_t>(ties);
        drawCup();
    }

    // Keeps the clubs' own market out of a test: squads of 15 home players (the second goalkeeper
    // kept, a forward left out) never sell one in their turn, and players on hold are never
    // reviewed, so salaries, squads and money stay as the cup leaves them.
    static void holdTheMarket() {
        for (int t = 1; t <= kTeamCount; ++t) {
            Team& team = game.teams[t];
            team.squad[15] = team.squad[16];
            team.squadCount = 15;
            for (int k = 1; k <= 16; ++k) game.players[playerOf(t, k)].holdCount = 1;
        }
    }

    static std::int32_t wagesOf(int team) {
        std::int32_t sum = 0;
        for (int k = 1; k <= game.teams[team].squadCount; ++k) sum += game.players[game.teams[team].squad[k]].salary;
        return sum;
    }

    static bool fieldsAnEleven(int team) {
        for (int k = 1; k <= game.teams[team].squadCount; ++k)
            if (game.players[game.teams[team].squad[k]].onPitch != 0) return true;
        return false;
    }

    static std::vector<int> oddClubs() {
        std::vector<int> clubs;
        for (int t = 1; t <= kTeamCount; t += 2) clubs.push_back(t);
        return clubs;
    }
};

TEST_F(CupDayTest, AFirstLegIsPlayedByTheClubsInTheCupAlone) {
    holdTheMarket();
    drawRound(oddClubs(), 8);
    game.coaches[2].human = 1;  // a human coach knocked out in the first round: no turn on cup days
    game.currentRound = 5;
    std::vector<std::int32_t> before(kTeamCount + 1);
    for (int t = 1; t <= kTeamCount; ++t) before[t] = game.teams[t].money;
    std::vector<int> opponents(kTeamCount + 1);
    for (int t = 1; t <= kTeamCount; t += 2) opponents[t] = cupOpponentOf(t);
    std::vector<int> homeClubs;
    for (int k = 1; k <= 8; ++k) homeClubs.push_back(game.cupDraw[2 * k - 1]);

    std::string heading;
    onWait([&](long ms) {
        if (ms == 2000) heading = screenText(3, 28, 51);  // the pause after the final whistle
    });
    playCupFirstLeg(8);

    EXPECT_EQ(heading, "2ª ELIMINATORIA (1ª MAO)");
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = game.teams[t];
        bool inTheCup = t % 2 == 1;
        EXPECT_EQ(team.cupHistory[8], inTheCup ? 1 : 0) << t;
        EXPECT_EQ(fieldsAnEleven(t), inTheCup) << t;
        EXPECT_EQ(game.coaches[t].gamesCoached, inTheCup ? 1 : 0) << t;
        if (!inTheCup) {
            EXPECT_EQ(team.money, before[t]) << t;
            EXPECT_EQ(team.cupOpponent[2], 0) << t;
            continue;
        }
        EXPECT_EQ(team.cupOpponent[2], opponents[t]) << t;
        bool home = std::find(homeClubs.begin(), homeClubs.end(), t) != homeClubs.end();
        std::int32_t gate = home ? team.gateHistory[5].receipts : 0;
        EXPECT_EQ(team.money, before[t] - wagesOf(t) + gate) << t;
        // the first leg is kept and the clubs have changed ends for the second
        EXPECT_EQ(team.firstLegGoals, team.matchGoals) << t;
        EXPECT_EQ(cupOpponentOf(t), opponents[t]) << t;
    }
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(game.cupDraw[2 * k], homeClubs[static_cast<std::size_t>(k - 1)]) << k;
}

TEST_F(CupDayTest, TheFirstRoundIsNotCountedInTheHistory) {
    std::vector<int> all;
    for (int t = 1; t <= kTeamCount; ++t) all.push_back(t);
    drawRound(all, 16);
    game.currentRound = 2;
    playCupFirstLeg(16);
    for (int t = 1; t <= kTeamCount; ++t) {
        for (int n = 1; n <= 18; ++n) EXPECT_EQ(game.teams[t].cupHistory[n], 0) << t << " " << n;
        EXPECT_EQ(game.teams[t].cupOpponent[1], cupOpponentOf(t)) << t;
    }
}

TEST_F(CupDayTest, ASecondLegLeavesHalfTheClubsInTheCupWithTheNextRoundDrawn) {
    drawRound(oddClubs(), 8);
    game.currentRound = 5;
    playCupFirstLeg(8);
    game.currentRound = 6;
    playCupSecondLeg(8);
    std::vector<int> through;
    for (int t = 1; t <= kTeamCount; ++t) {
        EXPECT_TRUE(game.teams[t].cupStatus == 0 || game.teams[t].cupStatus == 1) << t;
        if (game.teams[t].cupStatus == 1) through.push_back(t);
    }
    ASSERT_EQ(through.size(), 8u);
    for (int t : through) EXPECT_EQ(t % 2, 1) << t;
    EXPECT_EQ(game.cupSize, 4);
    std::vector<int> drawn;
    for (int s = 1; s <= 8; ++s) drawn.push_back(game.cupDraw[s]);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, through);
    // one of each tie went through
    for (int t : through) EXPECT_EQ(game.teams[game.teams[t].cupOpponent[2]].cupStatus, 0) << t;
}

TEST_F(CupDayTest, ForcedSalesAfterACupDayFollowTheGuardOfTheDay) {
    // Club 3 is in debt with 12 players, club 5 with 15; the others are well off.
    for (bool secondLeg : {false, true}) {
        for (double economy : {0.5, 1.0}) {
            SCOPED_TRACE(std::string(secondLeg ? "second leg" : "first leg") + " at " + std::to_string(economy));
            sample_league::build();
            drawRound(oddClubs(), 8);
            game.teams[3].squadCount = 12;
            game.teams[5].squadCount = 15;
            for (int t : {3, 5}) game.teams[t].money = -1000000;
            game.economyFactor = economy;
            game.currentRound = static_cast<std::int16_t>(secondLeg ? 6 : 5);
            std::size_t drawsBeforeTheSales = 0;
            randomStartLog();
            onWait([&](long ms) {
                if (ms == (secondLeg ? 10000 : 5000)) drawsBeforeTheSales = randomLog().size();
            });
            if (secondLeg) {
                playCupSecondLeg(8);
            } else {
                playCupFirstLeg(8);
            }
            std::vector<int> ranges;
            for (std::size_t i = drawsBeforeTheSales; i < randomLog().size(); ++i) ranges.push_back(randomLog()[i].range);
            bool sells = secondLeg && economy >= 1.0;
            // the club of 12 is offered to the auction, which cannot spare any of its players
            EXPECT_EQ(game.teams[3].squadCount, 12);
            if (sells) {
                ASSERT_FALSE(ranges.empty());
                EXPECT_EQ(ranges.front(), 12);
                EXPECT_NE(std::find(ranges.begin(), ranges.end(), 15), ranges.end());
            } else {
                EXPECT_TRUE(ranges.empty());
            }
            randomStopScript();
            onWait({});  // the hook holds this pass's counter, which ends here
        }
    }
}

// The book a cup day leaves for the next day's turns: every squad it holds as the ties and the
// forced sales left it, never the sums the turns took before the matches changed the strengths.
// It comes to the day holding every club, those out of the cup too, whose sums stand.
TEST_F(CupDayTest, TheBookLeftForTheNextDayHoldsTheSquadsAsTheyStand) {
    drawRound(oddClubs(), 8);
    game.teams[5].squadCount = 15;
    game.teams[5].money = -1000000;  // sells one after the second leg
    game.economyFactor = 1.0;
    game.currentRound = 6;
    SquadBook book;
    for (int t = 1; t <= kTeamCount; ++t) sumsOf(book, t);
    playCupSecondLeg(8, book);
    // The seller and the buyer of the forced sale are summed again when next asked for.
    EXPECT_EQ(expectBookIsTrue(book), kTeamCount - 2);
    EXPECT_FALSE(book.summed[5]);
    EXPECT_LT(game.teams[5].squadCount, 15) << "the forced sale took place";
}

TEST_F(CupDayTest, TheFinalConcernsTheFinalistsAndRestsThePlayersLeftOut) {
    holdTheMarket();
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 4 || t == 21 ? 1 : 0;
    game.currentRound = 14;
    game.players[playerOf(4, 16)].strength = 30;  // the second goalkeeper sits out the final
    std::vector<std::int32_t> before(kTeamCount + 1);
    for (int t = 1; t <= kTeamCount; ++t) before[t] = game.teams[t].money;
    std::vector<std::int16_t> strengthBefore(kPlayerCount + 1);
    for (int p = 1; p <= kPlayerCount; ++p) strengthBefore[p] = game.players[p].strength;

    playCupFinal(1);

    int winner = game.teams[4].cupStatus == 1 ? 4 : 21;
    int loser = winner == 4 ? 21 : 4;
    EXPECT_EQ(game.teams[loser].cupStatus, 0);
    for (int t = 1; t <= kTeamCount; ++t) {
        bool finalist = t == 4 || t == 21;
        EXPECT_EQ(game.teams[t].cupHistory[1], finalist ? 1 : 0) << t;
        EXPECT_EQ(game.teams[t].cupHistory[17], t == winner ? 1 : 0) << t;
        EXPECT_EQ(fieldsAnEleven(t), finalist) << t;
        if (!finalist) {
            EXPECT_EQ(game.teams[t].money, before[t]) << t;
        }
    }
    EXPECT_EQ(game.cupDraw[1], winner);
    EXPECT_EQ(game.cupSize, 0);
    EXPECT_EQ(game.cupWinners[1].coach, winner);
    // Both finalists share the gate; the winner also takes the prize.
    std::int32_t share = game.teams[4].gateHistory[5].receipts;
    EXPECT_EQ(game.teams[21].gateHistory[5].receipts, share);
    EXPECT_EQ(game.teams[loser].money, before[loser] - wagesOf(loser) + share);
    EXPECT_EQ(game.teams[winner].money, before[winner] - wagesOf(winner) + share + 500000);
    // Left out of the final: an outfield player below 50 gains 1; the eleven is not touched.
    for (int t : {4, 21}) {
        for (int k = 1; k <= game.teams[t].squadCount; ++k) {
            int p = game.teams[t].squad[k];
            const Player& player = game.players[p];
            bool keeper = playsAs(p, kGoalkeeper);
            if (player.onPitch != 0) {
                EXPECT_EQ(player.strength, strengthBefore[p]) << p;
            } else if (!keeper && strengthBefore[p] < 50) {
                EXPECT_EQ(player.strength, strengthBefore[p] + 1) << p;
            } else {
                EXPECT_LE(std::abs(player.strength - strengthBefore[p]), 1) << p;
            }
        }
    }
}

// The players left out of the final at either end of the strength range stay within it: an
// outfield player at the top may only lose a point, a goalkeeper at the bottom may only gain one.
// Every player of the finalists starts at the top in one final and at the bottom in the next.
TEST_F(CupDayTest, TheRestOfThePlayersLeftOutOfTheFinalKeepsTheirStrengthWithinTheRange) {
    int seen[2][2] = {};  // [goalkeeper][at the top]: players left out at that end
    for (unsigned seed = 1; seed <= 12; ++seed) {
        resetEverything();
        sample_league::build();
        holdTheMarket();
        randomSetFixedSeed(seed);
        for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 4 || t == 21 ? 1 : 0;
        game.currentRound = 14;
        std::vector<std::int16_t> before(kPlayerCount + 1);
        for (int t : {4, 21})
            for (int k = 1; k <= game.teams[t].squadCount; ++k) {
                const int p = game.teams[t].squad[k];
                game.players[p].strength = static_cast<std::int16_t>(seed % 2 == 0 ? kHighestStrength : kLowestStrength);
                before[p] = game.players[p].strength;
            }
        playCupFinal(1);
        for (int t : {4, 21})
            for (int k = 1; k <= game.teams[t].squadCount; ++k) {
                const int p = game.teams[t].squad[k];
                if (game.players[p].onPitch != 0) continue;
                const int after = game.players[p].strength;
                EXPECT_GE(after, kLowestStrength) << p;
                EXPECT_LE(after, kHighestStrength) << p;
                EXPECT_LE(std::abs(after - before[p]), 1) << p;
                ++seen[playsAs(p, kGoalkeeper)][before[p] == kHighestStrength];
            }
    }
    for (int keeper : {0, 1})
        for (int top : {0, 1}) EXPECT_GT(seen[keeper][top], 0) << "goalkeeper " << keeper << ", at the top " << top;
}

TEST_F(CupDayTest, AFinalPlayedBeforeTheLastRoundIsNotCountedAsACupWon) {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 4 || t == 21 ? 1 : 0;
    game.currentRound = 7;
    playCupFinal(1);
    EXPECT_EQ(game.teams[4].cupHistory[17] + game.teams[21].cupHistory[17], 0);
    EXPECT_EQ(game.teams[4].cupHistory[1] + game.teams[21].cupHistory[1], 2);
}

}  // namespace
