// Line-ups: the strongest eleven, the formation search, the bench, the strength formula and the
// order by key that the eleven and the bench are chosen by.
#include "match/lineup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/rules.h"
#include "core/short_string.h"
#include "platform/random.h"
#include "squad_builder.h"
#include "test_support.h"

namespace {

using LineupTest = GameTest;

// Squad places of the club's players with onPitch = 1, in squad order.
std::vector<int> placesOnPitch(int team) {
    std::vector<int> places;
    for (int place = 1; place <= game.teams[team].squadCount; ++place)
        if (atPlace(team, place).onPitch == 1) places.push_back(place);
    return places;
}

std::vector<int> benchPlaces(int team) {
    std::vector<int> places;
    for (int i = 1; i <= 5; ++i) places.push_back(game.teams[team].bench[i]);
    return places;
}

// Six strong foreigners among the outfield players, and a weaker second goalkeeper.
void buildSquadWithSixForeigners(bool foreignGoalkeeper) {
    addPlayer(1, "gr", 30, foreignGoalkeeper);  // 1
    addPlayer(1, "df", 40, true);               // 2
    addPlayer(1, "md", 20);                     // 3
    addPlayer(1, "av", 45, true);               // 4
    addPlayer(1, "md", 44, true);               // 5
    addPlayer(1, "df", 19);                     // 6
    addPlayer(1, "av", 43, true);               // 7
    addPlayer(1, "md", 42, true);               // 8
    addPlayer(1, "df", 41, true);               // 9
    addPlayer(1, "df", 18);                     // 10
    addPlayer(1, "md", 17);                     // 11
    addPlayer(1, "av", 16);                     // 12
    addPlayer(1, "df", 15);                     // 13
    addPlayer(1, "md", 14);                     // 14
    addPlayer(1, "av", 13);                     // 15
    addPlayer(1, "df", 12);                     // 16
    addPlayer(1, "gr", 10);                     // 17
}

TEST_F(LineupTest, StrongestElevenKeepsToFourForeigners) {
    buildSquadWithSixForeigners(false);
    selectStrongestEleven(1);
    // The four strongest foreigners (45, 44, 43, 42), then the six strongest home players.
    EXPECT_EQ(placesOnPitch(1), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}));
    EXPECT_EQ(game.teams[1].defence, 191);  // 3x30 + 0.9x52 + 0.4x123 + 0.05x104 = 191.2
    EXPECT_EQ(game.teams[1].attack, 177);   // 0.1x52 + 0.6x123 + 0.95x104 = 177.8
}

// The computer's turn reads the squad once for both choices; it must choose as the two calls
// do, a player whose flag was left on (one bought after his old club had fielded him) included.
TEST_F(LineupTest, StrongestElevenAndBenchTogetherChooseAsTheTwoCallsDo) {
    struct Result {
        std::vector<int> pitch, bench;
        int attack, defence, substitutions;
    };
    auto choose = [](bool together) {
        resetGameState();
        buildSquadWithSixForeigners(true);
        atPlace(1, 16).onPitch = 1;  // left on: not among the strongest
        if (together) {
            selectStrongestElevenAndBench(1);
        } else {
            selectStrongestEleven(1);
            selectBench(1);
        }
        return Result{placesOnPitch(1), benchPlaces(1), game.teams[1].attack, game.teams[1].defence,
                      game.teams[1].substitutionsLeft};
    };
    const Result apart = choose(false);
    const Result together = choose(true);
    EXPECT_EQ(together.pitch, apart.pitch);
    EXPECT_EQ(together.bench, apart.bench);
    EXPECT_EQ(together.attack, apart.attack);
    EXPECT_EQ(together.defence, apart.defence);
    EXPECT_EQ(together.substitutions, apart.substitutions);
    EXPECT_EQ(apart.pitch.size(), 12u);  // the flag left on counts in the sums and keeps him off the bench
}

TEST_F(LineupTest, StrongestElevenWithAForeignGoalkeeperTakesThreeForeignOutfielders) {
    buildSquadWithSixForeigners(true);
    selectStrongestEleven(1);
    EXPECT_EQ(placesOnPitch(1), (std::vector<int>{1, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14}));
    EXPECT_EQ(game.teams[1].defence, 180);
    EXPECT_EQ(game.teams[1].attack, 161);
}

TEST_F(LineupTest, StrongestElevenFieldsTheFirstGoalkeeperOfTheHighestStrength) {
    // Defenders of 20 at every place but the goalkeepers'; a goalkeeper below strength 1 never
    // plays, whatever the place or the others around him.
    struct Keeper {
        int place, strength;
    };
    struct Case {
        int squadSize;
        std::vector<Keeper> keepers;
        int expectedPlace;  // 0: no goalkeeper on the pitch
    };
    const Case cases[] = {
        {14, {{1, 20}, {5, 30}, {9, 30}}, 5},
        {14, {{3, 30}, {14, 29}}, 3},
        {14, {{2, 0}, {7, -5}}, 0},
        {14, {{2, -5}, {7, 7}}, 7},
        {12, {}, 0},
        {kMaxSquad, {{19, 30}, {20, 40}, {21, 40}}, 20},
        {kMaxSquad, {{1, 32767}, {21, 50}}, 1},  // a damaged record's strength
    };
    for (const Case& c : cases) {
        resetGameState();
        int keeperStrength = 0;
        for (int place = 1; place <= c.squadSize; ++place) {
            const auto keeper = std::find_if(c.keepers.begin(), c.keepers.end(), [&](const Keeper& k) { return k.place == place; });
            if (keeper == c.keepers.end()) {
                addPlayer(1, "df", 20);
                continue;
            }
            addPlayer(1, "gr", keeper->strength);
            if (place == c.expectedPlace) keeperStrength = keeper->strength;
        }
        selectStrongestEleven(1);
        std::vector<int> keepersOnPitch;
        for (const int place : placesOnPitch(1))
            if (atPlace(1, place).position.chars[0] == 'g') keepersOnPitch.push_back(place);
        EXPECT_EQ(keepersOnPitch, c.expectedPlace == 0 ? std::vector<int>{} : std::vector<int>{c.expectedPlace})
            << "squad of " << c.squadSize;
        // Ten defenders with a goalkeeper, eleven without; the club's record keeps 16 bits.
        const int defenders = c.expectedPlace == 0 ? 11 : 10;
        EXPECT_EQ(game.teams[1].defence, static_cast<std::int16_t>(elevenDefence(keeperStrength, 20 * defenders, 0, 0)))
            << "squad of " << c.squadSize;
    }
}

TEST_F(LineupTest, ElevenStrengthFormulaTruncatesTheSums) {
    struct Case {
        int g, df, md, av, defence, attack;
    };
    const Case cases[] = {
        {17, 113, 97, 71, 195, 136},  // 195.05 and 136.95
        {20, 120, 100, 80, 212, 148},
        {0, 0, 0, 0, 0, 0},
        {0, 1, 1, 1, 1, 1},           // 1.35 and 1.65
        {0, 0, 1, 12, 1, 12},         // exactly 1.0 and 12.0, which doubles make 11.999...
        {0, 10, 0, 20, 10, 20},       // exactly 10.0 and 20.0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(elevenDefence(c.g, c.df, c.md, c.av), c.defence) << c.g << " " << c.df << " " << c.md << " " << c.av;
        EXPECT_EQ(elevenAttack(c.df, c.md, c.av), c.attack) << c.df << " " << c.md << " " << c.av;
    }
}

TEST_F(LineupTest, AverageStrengthTruncatesAndIgnoresOtherPositions) {
    addPlayer(2, "df", 10);
    addPlayer(2, "df", 11);
    addPlayer(2, "av", 30);
    EXPECT_EQ(averageStrength(2, "df"), 10);
    EXPECT_EQ(averageStrength(2, "av"), 30);
    EXPECT_EQ(averageStrength(2, "gr"), 0);
    EXPECT_EQ(averageStrength(33, "df"), 0);
}

// Eleven players on the pitch (places 1..11), then the given players off it.
void fieldEleven(int team, int foreignersOnPitch) {
    addPlayer(team, "gr", 20);
    for (int i = 2; i <= 11; ++i) addPlayer(team, "md", 20, i <= foreignersOnPitch + 1);
    for (int place = 1; place <= 11; ++place) atPlace(team, place).onPitch = 1;
}

TEST_F(LineupTest, BenchGoesByStrengthThenDefendersMidfieldersForwardsGoalkeepers) {
    fieldEleven(1, 0);
    addPlayer(1, "av", 30);  // 12
    addPlayer(1, "gr", 30);  // 13
    addPlayer(1, "md", 30);  // 14
    addPlayer(1, "df", 30);  // 15
    addPlayer(1, "df", 25);  // 16: no room left
    addPlayer(1, "av", 35);  // 17
    selectBench(1);
    EXPECT_EQ(benchPlaces(1), (std::vector<int>{17, 15, 14, 12, 13}));
    EXPECT_EQ(game.teams[1].substitutionsLeft, 2);
}

// A player who is not a candidate leaves nothing behind in the ordering, whatever his record
// holds: here an eleven's player with a damaged strength, the squad's last.
TEST_F(LineupTest, BenchOrderIgnoresPlayersWhoAreNoCandidatesWhateverTheirStrength) {
    fieldEleven(1, 0);
    addPlayer(1, "av", 30);  // 12
    addPlayer(1, "df", 35);  // 13
    addPlayer(1, "md", 20);  // 14
    addPlayer(1, "md", 25);  // 15
    addPlayer(1, "md", 20000);  // 16: on the pitch
    atPlace(1, 16).onPitch = 1;
    selectBench(1);
    EXPECT_EQ(benchPlaces(1), (std::vector<int>{13, 12, 15, 14, 0}));
}

TEST_F(LineupTest, BenchCountsTheForeignersOnThePitchFirst) {
    fieldEleven(1, 3);
    addPlayer(1, "df", 40, true);  // 12: the fourth foreigner
    addPlayer(1, "md", 39, true);  // 13: a fifth is not allowed
    addPlayer(1, "av", 38);        // 14
    selectBench(1);
    EXPECT_EQ(benchPlaces(1), (std::vector<int>{12, 14, 0, 0, 0}));
}

TEST_F(LineupTest, SubstitutionsLeftIsTheBenchButAtMostTwo) {
    const int benchSizes[][2] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& c : benchSizes) {
        resetEverything();
        fieldEleven(1, 0);
        for (int i = 0; i < c[0]; ++i) addPlayer(1, "df", 10);
        game.teams[1].bench[5] = 9;  // a stale entry from the last match must go
        selectBench(1);
        EXPECT_EQ(game.teams[1].substitutionsLeft, c[1]) << c[0] << " on the bench";
        if (c[0] < 5) {
            EXPECT_EQ(game.teams[1].bench[5], 0);
        }
    }
}

// Goalkeeper, weak defender, strong defender: the formation 1-1-0-0 has two possible elevens.
TEST_F(LineupTest, FormationSearchRestoresTheBestTrialWithoutDrawingAgain) {
    addPlayer(1, "gr", 20);  // 1
    addPlayer(1, "df", 10);  // 2
    addPlayer(1, "df", 40);  // 3
    std::vector<double> draws;
    for (int trial = 1; trial <= 80; ++trial) {
        if (trial == 2) {
            draws.insert(draws.end(), {2, 0});  // strong defender, goalkeeper: 96 + 4
        } else if (trial == 3) {
            draws.insert(draws.end(), {1, 1, 0});  // a place already tried is drawn again
        } else {
            draws.insert(draws.end(), {1, 0});  // weak defender, goalkeeper: 69 + 1
        }
    }
    randomQueueValues(draws);
    randomStartLog();
    selectBestEleven(1, 1, 1, 0, 0);
    EXPECT_EQ(randomLog().size(), draws.size());  // one attempt; the bench draws nothing
    for (const RandomDraw& d : randomLog()) EXPECT_EQ(d.range, 3);
    EXPECT_EQ(placesOnPitch(1), (std::vector<int>{1, 3}));
    EXPECT_EQ(game.teams[1].defence, 96);
    EXPECT_EQ(game.teams[1].attack, 4);
    EXPECT_EQ(game.teams[1].lineupCount, 2);
    EXPECT_EQ(benchPlaces(1), (std::vector<int>{2, 0, 0, 0, 0}));
    EXPECT_EQ(game.teams[1].substitutionsLeft, 1);
}

// Four foreign defenders, a foreign midfielder and a home defender for 1-4-1-0: a trial that
// picks the four foreign defenders first cannot field the midfielder and falls short.
TEST_F(LineupTest, FormationSearchTriesAgainOnlyWhileNoTrialCompletedAndKeepsTheEarlierOfEqualTrials) {
    addPlayer(1, "gr", 20);                                     // 1
    for (int i = 0; i < 4; ++i) addPlayer(1, "df", 30, true);  // 2..5
    addPlayer(1, "df", 10);                                     // 6
    addPlayer(1, "md", 20, true);                               // 7
    std::vector<double> draws;
    for (int trial = 1; trial <= 80; ++trial) draws.insert(draws.end(), {1, 2, 3, 4, 6, 0, 5});  // all short
    draws.insert(draws.end(), {5, 1, 2, 3, 6, 0});  // second attempt, trial 1: places 6, 2, 3, 4, 7, 1
    for (int trial = 2; trial <= 80; ++trial) draws.insert(draws.end(), {5, 2, 3, 4, 6, 0});  // the same total
    randomQueueValues(draws);
    randomStartLog();
    selectBestEleven(1, 1, 4, 1, 0);
    EXPECT_EQ(randomLog().size(), draws.size());  // two attempts, no third
    EXPECT_EQ(placesOnPitch(1), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(game.teams[1].defence, 158);  // 3x20 + 0.9x100 + 0.4x20
    EXPECT_EQ(game.teams[1].attack, 22);    // 0.1x100 + 0.6x20
    EXPECT_EQ(game.teams[1].lineupCount, 6);
    EXPECT_EQ(benchPlaces(1), (std::vector<int>{0, 0, 0, 0, 0}));  // the fifth foreigner stays out
}

TEST_F(LineupTest, StrongestElevenTakesTheFirstOfEqualPlayersAndNeedsNoGoalkeeper) {
    // No goalkeeper: eleven outfield players, the 26 first, then squad order among the 25s.
    const char* positions[] = {"df", "df", "df", "df", "md", "md", "md", "md", "av", "av", "av", "av"};
    for (int i = 0; i < 12; ++i) addPlayer(1, positions[i], i == 11 ? 26 : 25);
    selectStrongestEleven(1);
    EXPECT_EQ(placesOnPitch(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(game.teams[1].defence, 133);  // 0.9x100 + 0.4x100 + 0.05x76
    EXPECT_EQ(game.teams[1].attack, 142);   // 0.1x100 + 0.6x100 + 0.95x76

    // Two goalkeepers of the top strength: the one listed first plays.
    resetEverything();
    addPlayer(2, "gr", 28);
    addPlayer(2, "gr", 30);
    addPlayer(2, "gr", 30);
    for (int i = 0; i < 10; ++i) addPlayer(2, "df", 20);
    selectStrongestEleven(2);
    EXPECT_EQ(placesOnPitch(2), (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(game.teams[2].defence, 270);  // 3x30 + 0.9x200
}

TEST_F(LineupTest, FormationSearchFieldsTheFormationWithinTheForeignerLimit) {
    const char* positions[] = {"gr", "gr", "df", "df", "df", "df", "df", "df", "md", "md",
                               "md", "md", "md", "md", "av", "av", "av", "av"};
    // Six foreigners, each stronger than any home player, so the best eleven wants them all.
    for (int i = 0; i < 18; ++i) addPlayer(1, positions[i], 10 + i + (i % 3 == 0 ? 20 : 0), i % 3 == 0);
    randomSeed(11);
    selectBestEleven(1, 1, 4, 4, 2);
    int counts[4] = {};
    int foreigners = 0;
    for (int place : placesOnPitch(1)) {
        int player = game.teams[1].squad[place];
        const char* codes[] = {"gr", "df", "md", "av"};
        for (int k = 0; k < 4; ++k)
            if (playsAs(player, codes[k])) ++counts[k];
        if (isForeigner(player, 1)) ++foreigners;
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 4);
    EXPECT_EQ(counts[2], 4);
    EXPECT_EQ(counts[3], 2);
    EXPECT_LE(foreigners, 4);
    // The stored strengths are those of the eleven on the pitch.
    int attack = game.teams[1].attack;
    int defence = game.teams[1].defence;
    computeElevenStrength(1);
    EXPECT_EQ(game.teams[1].attack, attack);
    EXPECT_EQ(game.teams[1].defence, defence);
    EXPECT_EQ(game.teams[1].substitutionsLeft, 2);
}

TEST_F(LineupTest, AnImpossibleFormationFieldsTheStrongestElevenInstead) {
    // 1-4-4-2 needs the foreign goalkeeper and all four foreign defenders: five foreigners.
    addPlayer(1, "gr", 30, true);
    for (int i = 0; i < 4; ++i) addPlayer(1, "df", 40 - i, true);  // 2..5
    for (int i = 0; i < 4; ++i) addPlayer(1, "md", 20 + i);        // 6..9
    addPlayer(1, "av", 25);                                         // 10
    addPlayer(1, "av", 24);                                         // 11
    for (int place = 1; place <= 11; ++place) atPlace(1, place).onPitch = 1;  // left from a cup leg
    selectBestEleven(1, 1, 4, 4, 2);
    // The goalkeeper and the three strongest defenders are the four foreigners allowed.
    EXPECT_EQ(placesOnPitch(1), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(game.teams[1].defence, elevenDefence(30, 40 + 39 + 38, 20 + 21 + 22 + 23, 25 + 24));
    EXPECT_EQ(game.teams[1].attack, elevenAttack(40 + 39 + 38, 20 + 21 + 22 + 23, 25 + 24));
    EXPECT_EQ(benchPlaces(1), (std::vector<int>{0, 0, 0, 0, 0}));  // no room for a fifth foreigner
    EXPECT_EQ(game.teams[1].substitutionsLeft, 0);
}
TEST_F(LineupTest, SquadStrengthAddsThreeAveragesAndAQuarterOfTheForwards) {
    addPlayer(1, "gr", 21);
    addPlayer(1, "df", 10);
    addPlayer(1, "df", 13);  // the defenders' average truncates 11.5 to 11
    addPlayer(1, "xx", 50);  // a player of no known position counts nowhere
    addPlayer(1, "av", 9);
    addPlayer(1, "av", 10);  // the forwards' 9.5 truncates to 9, a quarter is 2.25
    EXPECT_DOUBLE_EQ(squadStrength(1), 21 + 11 + 0 + 2.25);  // no midfielders: 0
    EXPECT_DOUBLE_EQ(squadStrength(2), 0.0);                 // nobody in the squad
    EXPECT_DOUBLE_EQ(squadStrength(kTeamCount + 1), 0.0);
}
// The order of the strongest eleven and the bench, by counting, is the plain stable sort from
// the highest key on random keys (ties, keys out of range, every count up to a full squad).
TEST_F(LineupTest, OrderByKeyIsTheStableSortFromTheHighestKey) {
    randomSeed(9);
    for (int round = 0; round < 500; ++round) {
        const int n = randomInt(kMaxSquad + 1);
        int keys[kMaxSquad];
        for (int j = 0; j < n; ++j) keys[j] = round % 5 == 0 ? randomInt(70000) - 1000 : randomInt(8) * 4 + randomInt(4);
        int order[kMaxSquad];
        orderByKey(keys, n, order);

        std::vector<int> plain(n);
        for (int j = 0; j < n; ++j) plain[j] = j;
        auto keyOf = [&](int j) { return std::clamp(keys[j], 0, (1 << 16) - 1); };
        std::stable_sort(plain.begin(), plain.end(), [&](int a, int b) { return keyOf(a) > keyOf(b); });
        ASSERT_EQ(std::vector<int>(order, order + n), plain) << "round " << round << ", " << n << " keys";
    }
}
}  // namespace
