// The goals of a match as it is played: each goal counted for its club when it falls and its
// scorer drawn from the club's scorer table, and the league's half time, where the coaches
// substitute and the second half is drawn again. The league's halves are scored here whole
// before the live screen (match/live) shows them minute by minute; the cup (cup/ties) scores its
// goals through scoreGoal. Called by the season conductor and cup/ties; calls the fixtures, the
// line-ups and scorer tables, the substitutions and the league's result model.
#pragma once

#include "core/game_state.h"

inline constexpr int kLeagueHalfTime = 45;  // the last minute of the first half
inline constexpr int kLeagueFullTime = 90;

// A goal of a league half, in the order the live screen shows them: minute by minute, the
// divisions in order within a minute. Written by scoreLeagueHalf.
struct LeagueGoal {
    int minute;    // 1..90
    int division;  // the division whose block the goal came from
    int slot;      // the scoring club's slot in it, 1..8
    int club;      // the scoring club
    int score;     // the club's matchGoals with this goal
    int scorer;    // the player who scored it; 0 for an empty scorer table
};
// Room for every minute of every division.
inline constexpr int kMostLeagueGoals = kDivisionCount * kLeagueFullTime;

// One goal of the club: its matchGoals counted, then the scorer drawn from its scorer table and
// his seasonGoals counted. Returns the scorer, 0 (the goal counts without a name) for an empty
// table.
int scoreGoal(int club);
// The goals of minutes first..last of the round's draw (goalMinute), each scored in the order
// the screen shows them; returns how many.
int scoreLeagueHalf(int first, int last, LeagueGoal goals[]);
// Every club's players' condition, at half time and at full time.
void updateLeagueConditions();
// Half time: the conditions, the human coaches' substitutions, every scorer table built again
// and the round drawn again from the changed line-ups; the half-time scores stand.
void redrawLeagueAtHalfTime();
