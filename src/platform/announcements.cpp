// The queue of a live match's announcements between the painter that makes one and the
// presenter that says it.
#include "platform/announcements.h"

#include <utility>

namespace {

struct AnnouncementState {
    bool wanted = false;               // a presenter says them (announcementsWanted)
    std::vector<std::string> pending;  // said since the last take, UTF-8
    bool live = false;                 // a live match is on the screen (liveMatchShown)
} announcements;

}  // namespace

void announcementsWanted(bool wanted) {
    announcements.wanted = wanted;
    announcements.pending.clear();
}

void announce(const std::string& cp437) {
    if (!announcements.wanted) return;
    announcements.pending.push_back(
        cp437ToDisplayUtf8(reinterpret_cast<const std::uint8_t*>(cp437.data()), static_cast<int>(cp437.size())));
}

std::vector<std::string> takeAnnouncements() { return std::exchange(announcements.pending, {}); }

void liveMatchShown(bool shown) { announcements.live = shown; }

bool liveMatchIsShown() { return announcements.live; }
