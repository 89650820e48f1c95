// Timed waits on the time-of-day clock.
#include "screen/waits.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/sleep.h"
#include "screen/text.h"

void waitMs(std::int32_t ms) {
    const long start = clockHundredths();
    const long target = ms / 10;  // the wait ends once more hundredths than this have passed
    announceWait(ms);
    for (;;) {
        long passed = clockHundredths() - start;
        if (passed < 0) passed += kHundredthsPerDay;  // the clock went past midnight
        if (passed > target) return;
        sleepMs(std::max(10L, (target + 1 - passed) * 10));
    }
}
