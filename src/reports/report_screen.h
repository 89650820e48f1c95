// What the season reports share: the screen's heading (screen/heading), the last round played
// and the clubs of a round's fixtures. Called by the season reports (reports/); calls the
// fixtures and the screen toolkit.
#pragma once

#include "core/game_state.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/heading.h"
#include "screen/text.h"

// The last round whose results the records hold: in a cup week the league round of this week
// is already played.
inline int lastPlayedRound(int weekRound, char matchKind) { return matchKind == kCupDay ? weekRound : weekRound - 1; }

// The team index of the club at a fixture position of its division in the round.
inline int clubAtPosition(int division, int position, int round) {
    return firstTeamOf(division) + slotAtPosition(position, round) - 1;
}
