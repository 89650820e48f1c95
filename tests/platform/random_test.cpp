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

// A run of draws held by the caller draws exactly what the generator would, a draw "when" only
// when asked, and leaves the generator where those draws would; with values queued, the run
// takes them as randomInt does.
TEST_F(RandomTest, ARunOfDrawsIsTheGeneratorsOwnDraws) {
    randomSeed(5);
    std::vector<int> plain;
    for (int i = 0; i < 12; ++i) plain.push_back(i % 3 != 0 ? randomInt(i + 1) : i % 2 == 0 ? randomInt(7) : 0);
    const int after = randomInt(1000);

    randomSeed(5);
    RandomRun run = beginRandomRun();
    std::vector<int> inRun;
    for (int i = 0; i < 12; ++i)
        inRun.push_back(i % 3 != 0 ? runRandomInt(run, i + 1) : runRandomIntWhen(run, i % 2 == 0, 7));
    EXPECT_EQ(runRandomInt(run, 0), 0);  // no range: nothing drawn
    EXPECT_EQ(runRandomIntWhen(run, true, 0), 0);
    endRandomRun(run);
    EXPECT_EQ(inRun, plain);
    EXPECT_EQ(randomInt(1000), after);

    // The unwatched form draws the same; what it gives when it does not draw is not read.
    randomSeed(5);
    RandomRun unwatched = beginRandomRun();
    ASSERT_FALSE(unwatched.watched);
    std::vector<int> inUnwatchedRun;
    for (int i = 0; i < 12; ++i) {
        const int value = unwatchedRandomIntIf(unwatched, i % 3 != 0 || i % 2 == 0, i % 3 != 0 ? i + 1 : 7);
        inUnwatchedRun.push_back(i % 3 != 0 || i % 2 == 0 ? value : 0);
    }
    endRandomRun(unwatched);
    EXPECT_EQ(inUnwatchedRun, plain);
    EXPECT_EQ(randomInt(1000), after);

    // Outputs worked out in one go give the same draws, whatever the range, and leave the
    // generator where the draws would.
    randomSeed(5);
    std::vector<int> oneByOne;
    for (int i = 0; i < 12; ++i) oneByOne.push_back(randomInt(i % 4 == 0 ? 512 : i + 1));
    const int afterOutputs = randomInt(1000);
    randomSeed(5);
    RandomRun batch = beginRandomRun();
    std::uint32_t outputs[12];
    unwatchedRandomOutputs(batch, outputs);
    endRandomRun(batch);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(scaleOutput(outputs[i], i % 4 == 0 ? 512 : i + 1), oneByOne[i]) << "draw " << i;
    EXPECT_EQ(randomInt(1000), afterOutputs);

    randomStartLog();
    randomQueueValues({4, 1});
    RandomRun watched = beginRandomRun();
    EXPECT_EQ(runRandomIntWhen(watched, false, 9), 0);
    EXPECT_EQ(runRandomInt(watched, 9), 4);
    EXPECT_EQ(runRandomIntWhen(watched, true, 9), 1);
    endRandomRun(watched);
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
