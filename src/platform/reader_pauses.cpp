// The reader's rule at a pause: a shown screen is said once, a live match's pauses never.
#include "platform/reader_pauses.h"

#include <algorithm>

#include "platform/announcements.h"
#include "platform/console.h"

namespace {

// The screen as it is now becomes the one told, without a focus.
void tellNow(ToldScreen& told) {
    const ConsoleCell* now = consoleCells();
    std::copy(now, now + kScreenWidth * kScreenHeight, told.cells);
    told.focus = -1;
    told.any = true;
}

}  // namespace

std::vector<std::string> linesAtPause(ToldScreen& told, long ms) {
    // A box's opening steps wait no time: the box they open (the substitutions' at half time)
    // is still to be said at the question it asks.
    if (ms < 1) return {};
    if (liveMatchIsShown()) {
        tellNow(told);
        return {};
    }
    if (ms < kShownPauseMs) return {};
    std::vector<std::string> lines = changedLines(told.any ? told.cells : nullptr, told.focus, consoleCells(), -1);
    tellNow(told);
    return lines;
}
