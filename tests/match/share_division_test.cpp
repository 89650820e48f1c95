// The scorer table's shares by reciprocal: the same as the plain division for the weights of any
// table, at the last exact ones, the damaged ones that keep the division, and over a sweep.
#include "match/share_division.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "test_support.h"

namespace {

using ShareDivisionTest = GameTest;

// The plain form: a division for each share, kept within the table's hundred entries.
int plainShare(std::int32_t weight, std::int32_t pitchWeight) {
    const std::int64_t divisor = std::int64_t{pitchWeight} + 1;
    if (divisor == 0) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(100 * std::int64_t{weight} / divisor, 0, 100));
}

// A table of weights summed and divided as the scorer table does: one weight out of the exact
// range sends all to the division.
void expectPlainShares(const std::vector<std::int32_t>& weights) {
    const std::int32_t pitchWeight = std::accumulate(weights.begin(), weights.end(), std::int32_t{0});
    std::uint32_t spread = static_cast<std::uint32_t>(pitchWeight);
    for (const std::int32_t weight : weights) spread |= static_cast<std::uint32_t>(weight);
    const ShareDivision division = shareDivisionOf(pitchWeight, spread);
    for (const std::int32_t weight : weights)
        ASSERT_EQ(shareOf(division, weight), plainShare(weight, pitchWeight)) << "weight " << weight << " of " << pitchWeight;
}

TEST_F(ShareDivisionTest, SharesOfAnElevenAreThePlainQuotients) {
    // 144000 / 1701, 24000 / 1701, 2000 / 1701, and a player without finishing.
    const ShareDivision division = shareDivisionOf(1700, 1440 | 240 | 20 | 1700);
    EXPECT_NE(division.multiplier, 0u);
    EXPECT_EQ(shareOf(division, 1440), 84);
    EXPECT_EQ(shareOf(division, 240), 14);
    EXPECT_EQ(shareOf(division, 20), 1);
    EXPECT_EQ(shareOf(division, 0), 0);
}

TEST_F(ShareDivisionTest, ExtremeTablesGiveThePlainQuotients) {
    constexpr std::int32_t kTopWeight = 12 * 32767 * 5;  // a forward of the highest strength a record holds
    const std::vector<std::int32_t> tables[] = {
        {},                                  // nobody on the pitch
        {0},                                 // nobody who scores: a divisor of 1
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1},                                 // 100 / 2
        {3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 0},  // the strongest eleven
        {65535},                             // the last exact table: 6553500 / 65536
        {65534, 1},
        {65535, 1},                          // a pitch weight of 65536 takes the division
        {32768, 32767},
        {65536},
        {kTopWeight, 3000, 12},              // a damaged record's strength
        {kTopWeight, kTopWeight, kTopWeight, kTopWeight, kTopWeight, kTopWeight, kTopWeight, kTopWeight,
         kTopWeight, kTopWeight, kTopWeight},
        {-1},                                // a negative strength: a divisor of 0, no shares
        {-12, 11},
        {-2},
        {3000, -2999},                       // shares of more than the whole table
        {-kTopWeight, 3000, 3000},
        {-kTopWeight, -kTopWeight, -kTopWeight, -kTopWeight, -kTopWeight, -kTopWeight, -kTopWeight, -kTopWeight,
         -kTopWeight, -kTopWeight, -kTopWeight},
    };
    for (const auto& table : tables) expectPlainShares(table);
    // The largest exact divisor and weight do take the multiplication.
    EXPECT_NE(shareDivisionOf(65535, 65535).multiplier, 0u);
    EXPECT_EQ(shareDivisionOf(65536, 65536).multiplier, 0u);
}

TEST_F(ShareDivisionTest, SweepOfPitchWeightsMatchesAtEveryQuotientsEdge) {
    // For each pitch weight, the weights on both sides of every quotient's first numerator
    // (100 w just under and at q (pitchWeight + 1)), each with the rest of the pitch weight.
    for (std::int32_t pitchWeight = 0; pitchWeight <= 70000; pitchWeight += pitchWeight < 3000 ? 1 : 7) {
        const std::int64_t divisor = std::int64_t{pitchWeight} + 1;
        for (std::int64_t q = 0; q <= 100; ++q) {
            const auto first = static_cast<std::int32_t>((q * divisor + 99) / 100);
            for (const std::int32_t weight : {first - 1, first})
                if (weight >= 0 && weight <= pitchWeight) expectPlainShares({weight, pitchWeight - weight});
        }
    }
}

}  // namespace
