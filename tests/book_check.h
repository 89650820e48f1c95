// Test support: a book of squad sums held against a fresh walk over every squad it holds.
#pragma once

#include <gtest/gtest.h>

#include "club/squad_sums.h"
#include "core/game_state.h"

// Every sum the book gives when asked (its strengths summed again where a match made them old)
// is what a fresh walk over the squad gives now. Returns how many clubs the book holds, so that
// a test can tell a book that was checked from an empty one.
inline int expectBookIsTrue(SquadBook& book) {
    int summed = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (!book.summed[t]) continue;
        ++summed;
        const SquadSums fresh = sumSquad(t);
        const SquadSums& kept = sumsOf(book, t);
        EXPECT_EQ(kept.wages, fresh.wages) << t;
        EXPECT_EQ(kept.strengths, fresh.strengths) << t;
        EXPECT_EQ(kept.foreigners, fresh.foreigners) << t;
        for (int i = 0; i < kPositionCount; ++i) {
            EXPECT_EQ(kept.counts[i], fresh.counts[i]) << t << " " << i;
            EXPECT_EQ(kept.strengthSums[i], fresh.strengthSums[i]) << t << " " << i;
        }
    }
    return summed;
}
