// The random generator: ranges, the fixed start-up state, seeding, the scripted mode.
#include "platform/random.h"

#include <cstdint>

#include "test_support.h"

namespace {

class RandomTest : public GameTest {};

TEST_F(RandomTest, DrawsStayInTheirRangesAndCoverThem) {
    EXPECT_EQ(randomInt(0), 0);
    bool seen[6] = {};
    for (int i = 0; i < 600; ++i) {
        int v = randomInt(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        seen[v] = true;
        double r = randomReal();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(RandomTest, TheStartUpStateRepeatsAndAFixedSeedSeedsOnce) {
    std::vector<int> first, again;
    for (int i = 0; i < 20; ++i) first.push_back(randomInt(1000));
    randomResetToStartState();
    for (int i = 0; i < 20; ++i) again.push_back(randomInt(1000));
    EXPECT_EQ(first, again);

    randomSetFixedSeed(7);
    randomSeedFromClock();
    std::vector<int> seeded;
    for (int i = 0; i < 40; ++i) seeded.push_back(randomInt(1000));
    EXPECT_NE(seeded, first);
    // The same seed gives the same draws again; a second seeding in the same run goes on from
    // the generator's state, so the season loop does not replay the new game's draws.
    randomSetFixedSeed(7);
    randomSeedFromClock();
    std::vector<int> again7;
    for (int i = 0; i < 20; ++i) again7.push_back(randomInt(1000));
    randomSeedFromClock();
    for (int i = 20; i < 40; ++i) again7.push_back(randomInt(1000));
    EXPECT_EQ(again7, seeded);
}

// A draw "when" draws exactly what randomInt would when asked to, nothing otherwise, and
// leaves the generator where those draws would; with values queued it takes them as randomInt
// does.
TEST_F(RandomTest, ADrawWhenAskedIsTheGeneratorsOwnDraw) {
    randomSeed(5);
    std::vector<int> plain;
    for (int i = 0; i < 12; ++i) plain.push_back(i % 2 == 0 ? randomInt(i + 1) : 0);
    const int after = randomInt(1000);

    randomSeed(5);
    std::vector<int> when;
    for (int i = 0; i < 12; ++i) when.push_back(randomIntWhen(i % 2 == 0, i + 1));
    EXPECT_EQ(randomIntWhen(true, 0), 0);  // no range: nothing drawn
    EXPECT_EQ(when, plain);
    EXPECT_EQ(randomInt(1000), after);

    randomStartLog();
    randomQueueValues({4, 1});
    EXPECT_EQ(randomIntWhen(false, 9), 0);
    EXPECT_EQ(randomInt(9), 4);
    EXPECT_EQ(randomIntWhen(true, 9), 1);
    ASSERT_EQ(randomLog().size(), 2u);
    EXPECT_EQ(randomLog()[1].range, 9);
}

TEST_F(RandomTest, ScriptedValuesAreReturnedAndEveryDrawIsLogged) {
    randomStartLog();
    randomQueueValues({2, 9, 0.25});
    EXPECT_EQ(randomInt(3), 2);
    EXPECT_EQ(randomInt(5), 4);  // clamped into its range
    EXPECT_DOUBLE_EQ(randomReal(), 0.25);
    randomInt(0);  // draws nothing, still logged as asked
    ASSERT_EQ(randomLog().size(), 4u);
    EXPECT_EQ(randomLog()[0].range, 3);
    EXPECT_EQ(randomLog()[1].range, 5);
    EXPECT_EQ(randomLog()[2].range, -1);
    EXPECT_EQ(randomLog()[3].range, 0);
}

// Once the queued values are used up, the draws are the generator's again, exactly as if
// nothing had been queued; and with the log stopped they are no longer logged.
TEST_F(RandomTest, AfterTheQueueTheGeneratorGoesOnWhereItWas) {
    randomSeed(5);
    std::vector<int> plain;
    for (int i = 0; i < 5; ++i) plain.push_back(randomInt(100));
    randomSeed(5);
    randomQueueValues({7, 8});
    EXPECT_EQ(randomInt(100), 7);
    EXPECT_EQ(randomInt(100), 8);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(randomInt(100), plain[i]) << i;
    randomStartLog();
    randomInt(10);
    randomStopScript();
    randomInt(10);
    EXPECT_TRUE(randomLog().empty());
}

}  // namespace
