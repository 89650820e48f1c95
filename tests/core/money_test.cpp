// The 32-bit money arithmetic of the records.
#include "core/money.h"

#include <climits>

#include "test_support.h"

namespace {

class MoneyTest : public GameTest {};

TEST_F(MoneyTest, LongintArithmeticStopsAtThe32BitBounds) {
    std::int32_t money = 1000;
    addLongint(money, -2500);
    EXPECT_EQ(money, -1500);
    subtractLongint(money, 500);
    EXPECT_EQ(money, -2000);
    struct Case {
        std::int32_t value, amount, added, subtracted;
    };
    const Case cases[] = {
        {INT32_MAX, 1, INT32_MAX, INT32_MAX - 1},
        {INT32_MAX - 5, 1000000, INT32_MAX, INT32_MAX - 5 - 1000000},
        {INT32_MIN, -1, INT32_MIN, INT32_MIN + 1},
        {INT32_MIN, 1, INT32_MIN + 1, INT32_MIN},
        {0, INT32_MIN, INT32_MIN, INT32_MAX},  // -INT32_MIN does not fit: the top is the nearest
        {-1, INT32_MIN, INT32_MIN, INT32_MAX},
    };
    for (const Case& c : cases) {
        std::int32_t sum = c.value, difference = c.value;
        addLongint(sum, c.amount);
        subtractLongint(difference, c.amount);
        EXPECT_EQ(sum, c.added) << c.value << " + " << c.amount;
        EXPECT_EQ(difference, c.subtracted) << c.value << " - " << c.amount;
    }
}

TEST_F(MoneyTest, AmountsAreRoundedDownToHundredsTowardsZero) {
    const std::int64_t cases[][2] = {{0, 0}, {99, 0}, {100, 100}, {64099, 64000}, {-150, -100}, {INT32_MAX, 2147483600}};
    for (const auto& c : cases) EXPECT_EQ(roundDownToHundreds(c[0]), c[1]) << c[0];
}

}  // namespace
