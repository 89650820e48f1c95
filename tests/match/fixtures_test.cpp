// The fixed schedule: pairings, grounds and the mirror of the second half.
#include "match/fixtures.h"

#include <array>

#include "core/game_state.h"
#include "core/rules.h"
#include "test_support.h"

namespace {

using FixturesTest = GameTest;

// Home slot and away slot of the four matches of each round, in listing order.
struct RoundPairs {
    int round;
    std::array<std::array<int, 2>, 4> matches;
};

const RoundPairs kSchedule[] = {
    {1, {{{4, 2}, {1, 8}, {7, 5}, {3, 6}}}},   {2, {{{3, 4}, {5, 8}, {6, 1}, {2, 7}}}},
    {3, {{{4, 7}, {5, 6}, {8, 2}, {1, 3}}}},   {4, {{{1, 4}, {2, 6}, {3, 5}, {7, 8}}}},
    {5, {{{4, 8}, {2, 3}, {6, 7}, {5, 1}}}},   {6, {{{5, 4}, {7, 3}, {1, 2}, {8, 6}}}},
    {7, {{{4, 6}, {7, 1}, {3, 8}, {2, 5}}}},   {8, {{{2, 4}, {8, 1}, {5, 7}, {6, 3}}}},
    {9, {{{4, 3}, {8, 5}, {1, 6}, {7, 2}}}},   {10, {{{7, 4}, {6, 5}, {2, 8}, {3, 1}}}},
    {11, {{{4, 1}, {6, 2}, {5, 3}, {8, 7}}}},  {12, {{{8, 4}, {3, 2}, {7, 6}, {1, 5}}}},
    {13, {{{4, 5}, {3, 7}, {2, 1}, {6, 8}}}},  {14, {{{6, 4}, {1, 7}, {8, 3}, {5, 2}}}},
};

// The division's matches as callers walk them: positions 1, 3, 5, 7, plus the division offset.
std::array<std::array<int, 2>, 4> matchesOf(int division, int round) {
    std::array<std::array<int, 2>, 4> result{};
    for (int k = 0; k < 4; ++k) {
        int p = 2 * k + 1;
        result[k] = {slotAtPosition(p, round) + 8 * (division - 1), slotAtPosition(p + 1, round) + 8 * (division - 1)};
    }
    return result;
}

TEST_F(FixturesTest, EveryRoundListsTheScheduleInOrder) {
    for (const RoundPairs& r : kSchedule) {
        for (int d = 1; d <= 4; ++d) {
            auto matches = matchesOf(d, r.round);
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(testing::Message() << "round " << r.round << " division " << d << " match " << k + 1);
                EXPECT_EQ(matches[k][0], r.matches[k][0] + 8 * (d - 1));
                EXPECT_EQ(matches[k][1], r.matches[k][1] + 8 * (d - 1));
                EXPECT_EQ(homeClubOf(d, k + 1, r.round), matches[k][0]);
                EXPECT_EQ(awayClubOf(d, k + 1, r.round), matches[k][1]);
                EXPECT_TRUE(playsAtHome(matches[k][0], r.round));
                EXPECT_FALSE(playsAtHome(matches[k][1], r.round));
            }
        }
    }
}

TEST_F(FixturesTest, RoundOneInDivisionsOneAndThree) {
    game.currentRound = 5;  // the round being played is not the one asked about
    using M = std::array<std::array<int, 2>, 4>;
    EXPECT_EQ(matchesOf(1, 1), (M{{{4, 2}, {1, 8}, {7, 5}, {3, 6}}}));
    EXPECT_EQ(matchesOf(3, 1), (M{{{20, 18}, {17, 24}, {23, 21}, {19, 22}}}));
    EXPECT_EQ(opponentOf(9, 1), 16);
    EXPECT_EQ(opponentOf(16, 1), 9);
    EXPECT_EQ(matchesOf(1, 8), (M{{{2, 4}, {8, 1}, {5, 7}, {6, 3}}}));
    EXPECT_EQ(game.currentRound, 5);
}

TEST_F(FixturesTest, OpponentOfTheOpponentIsTheClubItself) {
    for (int round = 1; round <= 14; ++round) {
        for (int team = 1; team <= 32; ++team) {
            int other = opponentOf(team, round);
            EXPECT_NE(other, team);
            EXPECT_EQ(divisionOf(other), divisionOf(team));
            EXPECT_EQ(opponentOf(other, round), team) << "round " << round << " team " << team;
            EXPECT_NE(playsAtHome(team, round), playsAtHome(other, round));
        }
    }
}

TEST_F(FixturesTest, EachPairMeetsOnceAtEachGroundAndHomeGamesAreUneven) {
    int meetings[9][9] = {};  // [home slot][away slot]
    int homeFirstHalf[9] = {};
    for (int round = 1; round <= 14; ++round) {
        for (auto m : matchesOf(1, round)) {
            ++meetings[m[0]][m[1]];
            if (round <= 7) ++homeFirstHalf[m[0]];
        }
    }
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) EXPECT_EQ(meetings[a][b], a == b ? 0 : 1) << a << " v " << b;
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(homeFirstHalf[s], (s == 6 || s == 8) ? 2 : 4) << "slot " << s;
}

}  // namespace
