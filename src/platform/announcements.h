// What a live match day says to a player who listens, decided from the match's own events (a
// goal, half time, full time) rather than read off the screen, so that the clock and the gates
// that change every minute are never said. The painters of the live screens call announce() as
// they show the event (it only reports what they show); the presenters that speak (the page's
// reader mode, --plain) take the announcements when they next show the screen.
// Called by match/live, the cup ties, the league round, the live cup match, the reader's pauses
// and those presenters; calls the code page only.
#pragma once

#include <string>
#include <vector>

#include "platform/codepage.h"

// Whether a presenter takes announcements; set by it at start. Until then announce() keeps
// nothing, so a game nobody listens to never piles them up.
void announcementsWanted(bool wanted);
// One line (CP437), said once.
void announce(const std::string& cp437);
// The lines announced since the last take, as UTF-8 through the display table, oldest first.
std::vector<std::string> takeAnnouncements();
// A live match is on the screen (true from its first screen to the end of its results, false
// after): its pauses then say nothing but its announcements (platform/reader_pauses). Set by
// the league round and the live cup match around their matches; changes nothing in the game.
void liveMatchShown(bool shown);
bool liveMatchIsShown();
