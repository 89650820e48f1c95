// The 32-bit money arithmetic of the records: every change of a club's cash goes through it.
// Called by the auction, the stadium, the cup draw, the gates, the end of the season, the match
// day's wages and the office's sale; calls nothing.
#pragma once

#include <cstdint>

// value + amount and value - amount, kept inside the signed 32-bit field: a sum past either
// bound stops there (over thousands of seasons a rich club would otherwise wrap into debt).
// The amount rounded down (towards zero) to a multiple of 100, as salaries are offered, and to
// a multiple of 1000, as a coach's asking price for a player is.
std::int32_t roundDownToHundreds(std::int64_t amount);
std::int32_t roundDownToThousands(std::int64_t amount);
void addLongint(std::int32_t& value, std::int32_t amount);
void subtractLongint(std::int32_t& value, std::int32_t amount);
