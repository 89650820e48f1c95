// The cup's calendar: which league rounds a cup day follows, its round, leg and ties, and the
// lookups the gates, the office and the cup days make in it.
#include "core/cup_calendar.h"

#include <string>

#include "test_support.h"

namespace {

std::string text(TextView view) { return fromCp437(std::string(reinterpret_cast<const char*>(view.bytes), view.length)); }

TEST(CupCalendarTest, EveryLeagueRoundHasItsCupDayOrNone) {
    struct Case {
        int afterRound;
        int ties;  // 0: no cup day
        int leg;
        bool secondLeg;
    };
    const Case cases[] = {
        {1, 0, 0, false},  {2, 16, 1, false}, {3, 16, 2, true},  {4, 0, 0, false}, {5, 8, 1, false},
        {6, 8, 2, true},   {7, 0, 0, false},  {8, 4, 1, false},  {9, 4, 2, true},  {10, 0, 0, false},
        {11, 2, 1, false}, {12, 2, 2, true},  {13, 0, 0, false}, {14, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterRound);
        const CupDate* date = cupDateAfter(c.afterRound);
        EXPECT_EQ(isSecondLegRound(c.afterRound), c.secondLeg);
        if (c.ties == 0) {
            EXPECT_EQ(date, nullptr);
            continue;
        }
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(tiesOf(*date), c.ties);
        EXPECT_EQ(date->leg, c.leg);
        EXPECT_EQ(isFinal(*date), c.ties == 1);
    }
}

TEST(CupCalendarTest, TheRoundsHalveTheTiesAndAreFoundByThem) {
    const char* names[] = {"1ª ELIMINATORIA", "2ª ELIMINATORIA", "QUARTOS DE FINAL", "MEIAS FINAIS", "FINAL"};
    ASSERT_EQ(kCupRoundCount, 5);
    for (int r = 1; r <= kCupRoundCount; ++r) {
        EXPECT_EQ(cupRoundAt(r).ties, 16 >> (r - 1)) << r;
        EXPECT_EQ(cupRoundOf(16 >> (r - 1)), r) << r;
        EXPECT_EQ(text(cupRoundAt(r).name), names[r - 1]) << r;
    }
    for (int ties : {0, 3, 32}) EXPECT_EQ(cupRoundOf(ties), 0) << ties;
}

}  // namespace
