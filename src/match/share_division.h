// The scorer table's shares: each player's 100 * weight / (pitchWeight + 1) of the hundred
// entries, for the weights of one eleven, by one reciprocal and a multiplication for each
// instead of a division for each. Called by buildScorerTable (match/lineup.cpp); calls nothing.
#pragma once

#include <algorithm>
#include <cstdint>

// The entries a share is counted in. A share of weights that are at least 0 and sum to the
// pitch weight is below it; only a damaged record's weights of mixed signs give more, and the
// table has no more to give.
inline constexpr int kWholeShare = 100;

// Weights and a pitch weight under this take the multiplication; anything else (a damaged
// record's negative or huge strength) takes the plain division.
inline constexpr std::uint32_t kExactShareLimit = 1u << 16;
inline constexpr int kShareShift = 40;

// One table's divisor, pitchWeight + 1, and the multiplier that stands in for it.
struct ShareDivision {
    std::int64_t divisor = 1;      // pitchWeight + 1, in 64 bits so that no damaged sum overflows
    std::uint64_t multiplier = 0;  // ceil(100 * 2^40 / divisor); 0 when each share is divided
};

// spread: the pitch weight and every weight of the table or-ed together (as unsigned numbers,
// so that a negative one sets the top bit), which tells whether all are in the exact range.
inline ShareDivision shareDivisionOf(std::int32_t pitchWeight, std::uint32_t spread) {
    ShareDivision division;
    division.divisor = std::int64_t{pitchWeight} + 1;
    if (spread < kExactShareLimit) {
        const auto divisor = static_cast<std::uint64_t>(division.divisor);
        division.multiplier = ((std::uint64_t{kWholeShare} << kShareShift) - 1) / divisor + 1;
    }
    return division;
}

// The share of a weight of the spread, when the division has a multiplier.
inline int exactShareOf(const ShareDivision& division, std::int32_t weight) {
    // With w < 2^16, d <= 2^16, m = ceil(100 2^40 / d) = (100 2^40 + e) / d, 0 <= e < d: w m / 2^40 is
    // 100 w / d + w e / (d 2^40), w e < 2^32, so less than 1/d over 100 w / d: the same floor.
    return static_cast<int>(static_cast<std::uint64_t>(weight) * division.multiplier >> kShareShift);
}

// The share of any weight by the division itself, kept within 0..kWholeShare; a divisor of 0
// (weights that cancel out) gives 0.
inline int dividedShareOf(const ShareDivision& division, std::int32_t weight) {
    if (division.divisor == 0) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(kWholeShare * std::int64_t{weight} / division.divisor, 0, kWholeShare));
}

// 100 * weight / (pitchWeight + 1), truncated toward zero, at least 0 and, for weights that
// sum to the pitch weight, at most kWholeShare; for a weight of the division's spread.
inline int shareOf(const ShareDivision& division, std::int32_t weight) {
    return division.multiplier != 0 ? exactShareOf(division, weight) : dividedShareOf(division, weight);
}
