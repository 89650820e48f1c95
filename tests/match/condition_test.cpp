// The players' condition after a half: strength with play and rest, the finishing drifts, and
// the branchless update held against the plain one.
#include "match/condition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/rules.h"
#include "core/short_string.h"
#include "platform/random.h"
#include "squad_builder.h"
#include "test_support.h"

namespace {

using ConditionTest = GameTest;

TEST_F(ConditionTest, ConditionFallsWithPlayRisesWithRestAndFinishingDrifts) {
    struct Case {
        const char* position;
        bool onPitch;
        int strength;
        int draw;       // the Random(10) the player takes, -1 for none
        int expected;
    };
    const Case cases[] = {
        {"df", true, 1, 0, 1},       // never below 1
        {"md", true, 20, 3, 19},
        {"av", true, 20, 4, 20},
        {"df", false, 50, -1, 50},   // never above 50
        {"av", false, 30, -1, 31},   // rest always helps an outfield player
        {"gr", true, 10, 2, 9},
        {"gr", false, 49, 3, 50},    // a resting goalkeeper only four times in ten
        {"gr", false, 20, 4, 20},
        {"gr", false, 50, -1, 50},
    };
    std::vector<double> draws;
    for (const Case& c : cases) {
        addPlayer(1, c.position, c.strength);
        atPlace(1, game.teams[1].squadCount).onPitch = c.onPitch ? 1 : 0;
        if (c.draw >= 0) draws.push_back(c.draw);
    }
    game.players[300].finishing = 5.0;
    game.players[301].finishing = 0.0;
    game.players[302].finishing = 2.5;
    game.players[512].finishing = 1.5;
    const double drifts[][2] = {{299, 0}, {300, 2}, {301, 1}, {301, 0}};  // player - 1, r
    for (const auto& d : drifts) draws.insert(draws.end(), {d[0], d[1]});
    for (int i = 4; i < 30; ++i) draws.insert(draws.end(), {511, 1});  // player 512, no change
    randomQueueValues(draws);
    randomStartLog();
    updateCondition(1);

    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(atPlace(1, static_cast<int>(i) + 1).strength, cases[i].expected) << "case " << i;
    EXPECT_DOUBLE_EQ(game.players[300].finishing, 5.0);
    EXPECT_DOUBLE_EQ(game.players[301].finishing, 0.0);
    EXPECT_FALSE(std::signbit(game.players[301].finishing));  // +0.0, as a saved game holds it
    EXPECT_DOUBLE_EQ(game.players[302].finishing, 3.5);
    EXPECT_DOUBLE_EQ(game.players[512].finishing, 1.5);
    const auto& log = randomLog();
    ASSERT_EQ(log.size(), draws.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        std::size_t afterStrength = i < 6 ? 0 : i - 6;
        int expectedRange = i < 6 ? 10 : (afterStrength % 2 == 0 ? 512 : 3);
        EXPECT_EQ(log[i].range, expectedRange) << "draw " << i;
    }
}

// The condition update as the rules say it, one player at a time with plain ifs: the
// reference the branchless update is held against.
void plainUpdateCondition(int team) {
    for (int place = 1; place <= game.teams[team].squadCount; ++place) {
        Player& p = atPlace(team, place);
        if (p.onPitch == 1) {
            if (randomInt(10) <= 3 && p.strength > 1) --p.strength;
        } else if (p.position.equals("gr"_cp)) {
            if (p.strength < 50 && randomInt(10) <= 3) ++p.strength;
        } else if (p.strength < 50) {
            ++p.strength;
        }
    }
    for (int i = 0; i < 30; ++i) {
        Player& p = game.players[randomInt(kPlayerCount) + 1];
        p.finishing = std::clamp(p.finishing + 1 - randomInt(3), 0.0, 5.0);
    }
}

// On random squads (any mix of positions, strengths from a damaged 0 to beyond 50, any eleven,
// any finishing), the update leaves the strengths and finishing the plain one leaves and the
// generator where it leaves it, watched (the draws logged) or not.
TEST_F(ConditionTest, ConditionIsThePlainUpdateOnRandomSquads) {
    const char* positions[] = {"gr", "df", "md", "av", "xx"};
    const int edges[] = {0, 1, 2, 49, 50, 51};  // strengths where the rules turn
    for (int round = 0; round < 200; ++round) {
        resetEverything();
        randomSeed(100 + round);
        const int size = 1 + randomInt(kMaxSquad);
        for (int i = 0; i < size; ++i) {
            const int strength = randomInt(2) == 0 ? edges[randomInt(6)] : randomInt(52);
            addPlayer(1, positions[randomInt(5)], strength);
            atPlace(1, i + 1).onPitch = static_cast<std::uint8_t>(randomInt(3) == 0 ? 0 : 1);
        }
        for (int p = 1; p <= kPlayerCount; ++p) game.players[p].finishing = randomInt(11) * 0.5;
        const GameState before = game;
        for (const bool watched : {false, true}) {
            SCOPED_TRACE(watched ? "watched" : "unwatched");
            game = before;
            randomSeed(round);
            plainUpdateCondition(1);
            const GameState plain = game;
            const int next = randomInt(1000);

            game = before;
            randomSeed(round);
            if (watched) randomStartLog();
            updateCondition(1);
            randomStopScript();
            for (int p = 1; p <= kPlayerCount; ++p) {
                ASSERT_EQ(game.players[p].strength, plain.players[p].strength) << "round " << round << " player " << p;
                ASSERT_EQ(game.players[p].finishing, plain.players[p].finishing) << "round " << round << " player " << p;
            }
            ASSERT_EQ(randomInt(1000), next) << "round " << round;
        }
    }
}

}  // namespace
