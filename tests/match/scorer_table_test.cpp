// The scorer tables: the scoring weights, the shares and tickets of a built table, the
// goalkeeper's entry and the draw of a scorer.
#include "match/scorer_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/rules.h"
#include "core/short_string.h"
#include "platform/random.h"
#include "squad_builder.h"
#include "test_support.h"

namespace {

using ScorerTableTest = GameTest;

TEST_F(ScorerTableTest, ScoringWeightsFollowPositionStrengthAndWholeFinishing) {
    int av = addPlayer(1, "av", 40, false, 3.7);
    int md = addPlayer(1, "md", 30, false, 2.0);
    int df = addPlayer(1, "df", 20, false, 1.9);
    int gk = addPlayer(1, "gr", 30, false, 5.0);
    int weak = addPlayer(1, "av", 50, false, 0.99);
    EXPECT_EQ(scoringWeight(av), 1440);
    EXPECT_EQ(scoringWeight(md), 360);
    EXPECT_EQ(scoringWeight(df), 20);
    EXPECT_EQ(scoringWeight(gk), 0);
    EXPECT_EQ(scoringWeight(weak), 0);
    for (int place = 1; place <= 4; ++place) atPlace(1, place).onPitch = 1;
    EXPECT_EQ(pitchScoringWeight(1), 1820);
    EXPECT_EQ(scorerShare(av, 1), 79);  // 144000 / 1821
    EXPECT_EQ(scorerShare(md, 1), 19);
    EXPECT_EQ(scorerShare(df, 1), 1);
}

// A goalkeeper at place 1 and ten outfield players at places 2..11 on the pitch.
void fieldScorers(double forwardFinishing) {
    addPlayer(1, "gr", 30, false, 5.0);
    for (int i = 2; i <= 10; ++i) addPlayer(1, "df", 20, false, 0.5);
    addPlayer(1, "av", 40, false, forwardFinishing);  // 11
    addPlayer(1, "av", 50, false, 5.0);               // 12: not playing
    addPlayer(1, "gr", 40);                           // 13: not playing, draws nothing
    for (int place = 1; place <= 11; ++place) atPlace(1, place).onPitch = 1;
}

TEST_F(ScorerTableTest, ScorerTableWithoutFinishersHoldsFourEntriesPerOutfieldPlayer) {
    // No finishing, or a damaged record's negative strength that cancels the other weights out
    // (-12 + 11: a divisor of 0): no shares, only the tickets.
    for (const bool damaged : {false, true}) {
        resetEverything();
        fieldScorers(damaged ? 1.0 : 0.0);
        if (damaged) {
            atPlace(1, 11).strength = -1;
            atPlace(1, 2).strength = 11;
            atPlace(1, 2).finishing = 1.0;
        }
        randomQueueValues({0});  // the goalkeeper's Random(10) gives him entry 99
        randomStartLog();
        buildScorerTable(1);
        ASSERT_EQ(randomLog().size(), 1u);
        EXPECT_EQ(randomLog()[0].range, 10);
        const Team& club = game.teams[1];
        for (int i = 1; i <= 100; ++i) {
            int expected = 0;
            if (i <= 40) expected = club.squad[2 + (i - 1) / 4];
            if (i == 99) expected = club.squad[1];
            EXPECT_EQ(club.scorerTable[i], expected) << "entry " << i << (damaged ? " of the damaged squad" : "");
        }
    }
}

TEST_F(ScorerTableTest, ScorerTableGivesTheFrontEntriesByShareUpToNinety) {
    fieldScorers(3.7);
    atPlace(1, 6).position.chars[0] = 'm';  // place 6: a midfielder of weight 6 x 20 x 2
    atPlace(1, 6).position.chars[1] = 'd';
    atPlace(1, 6).finishing = 2.0;
    atPlace(1, 2).finishing = 1.0;  // place 2: a defender of weight 20
    randomQueueValues({3});         // no entry 99 for the goalkeeper
    buildScorerTable(1);
    // Weights 1440, 240, 20 of 1700: shares 84 (place 11), 14 (place 6), 1 (place 2); the last
    // two reach past entry 90 and are cut there, so entry 99 stays free for a goalkeeper.
    const Team& club = game.teams[1];
    for (int i = 1; i <= 100; ++i) {
        int expected = 0;
        if (i <= 84) expected = club.squad[11];
        else if (i <= 90) expected = club.squad[6];
        EXPECT_EQ(club.scorerTable[i], expected) << "entry " << i;
    }
}

TEST_F(ScorerTableTest, RedrawnGoalkeeperEntryIsTheEntryARebuildGives) {
    // Two goalkeepers on the pitch (places 1 and 12), one on the bench (13): the draws go in
    // squad order and the last 0 wins; no 0 leaves the entry blank, whoever held it before.
    fieldScorers(3.7);
    atPlace(1, 12).position.chars[0] = 'g';
    atPlace(1, 12).position.chars[1] = 'r';
    atPlace(1, 12).onPitch = 1;
    const int first = game.teams[1].squad[1];
    const int second = game.teams[1].squad[12];
    const struct {
        double firstDraw, secondDraw;
        int expected;
    } cases[] = {{0, 0, second}, {0, 4, first}, {7, 0, second}, {3, 9, 0}};
    for (const auto& c : cases) {
        randomQueueValues({c.firstDraw, c.secondDraw});
        buildScorerTable(1);
        const auto rebuilt = game.teams[1].scorerTable;
        game.teams[1].scorerTable[99] = 55;  // the goalkeeper entry, as an earlier draw left it
        randomQueueValues({c.firstDraw, c.secondDraw});
        randomStartLog();
        redrawGoalkeeperScorer(1);
        ASSERT_EQ(randomLog().size(), 2u);
        EXPECT_EQ(randomLog()[0].range, 10);
        EXPECT_EQ(game.teams[1].scorerTable[99], c.expected);
        for (int i = 1; i <= 100; ++i) EXPECT_EQ(game.teams[1].scorerTable[i], rebuilt[i]) << "entry " << i;
    }
}

TEST_F(ScorerTableTest, DrawScorerRedrawsEmptyEntriesAndGivesNobodyForAnEmptyTable) {
    EXPECT_EQ(drawScorer(1), 0);
    game.teams[1].scorerTable[99] = 77;
    randomQueueValues({4, 98});  // entry 5 is empty, entry 99 holds the goalkeeper
    randomStartLog();
    EXPECT_EQ(drawScorer(1), 77);
    EXPECT_EQ(randomLog().size(), 2u);
}

TEST_F(ScorerTableTest, DrawScorerFindsAnEntryAwayFromTheFrontAndTheGoalkeeper) {
    game.teams[1].scorerTable[50] = 66;  // neither entry 1 nor entry 99: a table loaded as it was
    randomQueueValues({0, 49});
    randomStartLog();
    EXPECT_EQ(drawScorer(1), 66);
    EXPECT_EQ(randomLog().size(), 2u);
}

}  // namespace
