// The live screen of a league round: all 16 matches minute by minute.
// Called by the league round and the cup ties; calls the condition, the fixtures, the waits and
// the screen toolkit.
#pragma once

#include "match/goals.h"

// Every piece here only paints (and waits): the season conductor takes the gates and scores the
// goals (match/goals) before the piece that shows them.

// The 16 matches with the gates taken before (takeLeagueGates); without firstDraw the current
// scores too. Only paints.
void drawLiveScreen(int round, bool firstDraw);
// "0" at the score columns of all 16 rows.
void showLeagueZeroScores();
// The minutes first..last of a half as the screen shows them: the time bar drawn full, then each
// minute's goals (scored before by scoreLeagueHalf) and its tick, a pause of its own.
void showLeagueHalf(int first, int last, const LeagueGoal goals[], int count);
// "INTERVALO" on the time bar's row, and the whistle; a listener is told it is half time.
void showHalfTimeWhistle();
// The final whistle; a listener is told the results, the human coaches' matches first.
void showFullTimeWhistle();
// The screen again for the second half, with the half-time scores.
void showSecondHalfScreen();
// What a player who listens is told (platform/announcements), by the league's and the cup's live
// screens: a goal as "23' GOLO Quarvense SC 1, Juv. Pinhelvo 0", the scoring club first with
// its score; a result as "Home 1, Away 0", from the clubs' matchGoals.
void announceGoal(int minute, int club, int score, int other, int otherScore);
void announceResult(int home, int away);
// The scorer of the club's goal in that minute (scoreGoal drew him): his name, a blank and the
// minute ("Name 23'") at the scorer column of the row in the club's colours; nothing for scorer
// 0. Leaves role -2 set. The league's live screen and the cup's (cup/ties) write their scorers
// through it.
void showScorer(int club, int row, int minute, int scorer);
