// The 32-bit money arithmetic of the records.
#include "core/money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The sum held in 64 bits, then kept inside the 32-bit field.
std::int32_t saturated(std::int64_t sum) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(sum, kLowest, kHighest));
}

}  // namespace

void addLongint(std::int32_t& value, std::int32_t amount) { value = saturated(std::int64_t{value} + amount); }

void subtractLongint(std::int32_t& value, std::int32_t amount) { value = saturated(std::int64_t{value} - amount); }

std::int32_t roundDownToHundreds(std::int64_t amount) { return static_cast<std::int32_t>(amount / 100 * 100); }
std::int32_t roundDownToThousands(std::int64_t amount) { return static_cast<std::int32_t>(amount / 1000 * 1000); }
