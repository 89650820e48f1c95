// What a player who listens is told at a pause of the game: the screens shown only while the
// game waits and never at a key request (the round table after a match day, the cup draw, the
// computer clubs' auctions, the sackings, the season's prizes) are said once, when they are
// shown, by the reader's rule of platform/changed_lines; during a live match only its
// announcements are said, and the screen it leaves counts as told, so that its clock, its gates
// and its scores are never read out after it.
// Called by the web presenter and the plain presenter (their beforeWait); calls the changed
// lines and the announcements.
#pragma once

#include <string>
#include <vector>

#include "platform/changed_lines.h"

// The shortest pause that shows a screen to be read: a drawn tie of the cup, the note after a
// sale, a walk-out in the salary talks wait a second. The live matches' own clocks wait less (a
// league minute 300 ms twice, a cup minute 50 ms and 900 ms more with a human coach in play),
// and the title's outline a few milliseconds a step.
inline constexpr long kShownPauseMs = 1000;

// At a pause of ms game milliseconds. One of 0 ms (a box's opening step) says nothing and
// leaves told as it was. While a live match is shown (liveMatchShown), nothing is said and told
// then holds the screen as it is. Otherwise a pause of kShownPauseMs or more says the pieces
// changed since told, by changedLines without a focus (nobody is asked anything during a pause,
// so the next key request says where the player is), told then holding the screen as it is; a
// shorter one says nothing and leaves told as it was.
std::vector<std::string> linesAtPause(ToldScreen& told, long ms);
