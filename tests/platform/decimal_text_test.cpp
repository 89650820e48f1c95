// Reals as decimal text, as std::from_chars and std::to_chars give them.
#include "platform/decimal_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include "test_support.h"

namespace {

// Expected numbers and texts come from the standard library at run time, so parseDecimal and
// formatFixed are held to its results. The refused list adds that the whole text must be used:
// std::from_chars alone would read 1 from "1,5" and stop.
TEST(DecimalText, ReadsWhatFromCharsReadsAndNothingElse) {
    const char* const accepted[] = {"1", "0.01", "1000", ".5", "2.", "1e1", "1E-2", "0.1", "4.000000000000001",
                                    "123456789012345678901234567890", "-3", "inf", "nan"};
    for (const char* text : accepted) {
        double got = 0, expected = 0;
        ASSERT_TRUE(parseDecimal(text, got)) << text;
        std::string s = text;
        std::from_chars(s.data(), s.data() + s.size(), expected);
        // NaN is unequal even to itself, so EXPECT_EQ would fail here.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << text;
        } else {
            EXPECT_EQ(got, expected) << text;  // the same double, bit for bit
        }
    }
    const char* const refused[] = {"", " 1", "1 ", "+1", "0x10", "1,5", "1..2", "e1", "1e", "abc", "1e999", "--1"};
    for (const char* text : refused) {
        // A value no refused text could leave by chance, showing that failure does not touch the
        // output.
        double got = 7;
        EXPECT_FALSE(parseDecimal(text, got)) << text;
        EXPECT_EQ(got, 7) << text;
    }
}

TEST(DecimalText, FormatsAsToCharsFixed) {
    // Includes exact ties, where 2.5 to 0 decimals gives "2", and a negative that rounds to
    // "-0.000".
    const double values[] = {0.0, 0.5, 1.5, 2.5, 0.125, 1.0005, 320.4999, 1e15, 3.14159265, -0.0004};
    for (int decimals : {0, 1, 3}) {
        for (double value : values) {
            char text[64];
            auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
            ASSERT_EQ(error, std::errc{});
            EXPECT_EQ(formatFixed(value, decimals), std::string(text, end)) << value << " to " << decimals;
        }
    }
    // This value has 301 digits before the point; the answer is "?", not a shortened number.
    EXPECT_EQ(formatFixed(1e300, 3), "?");
}

}  // namespace
