// The live screen of a league round: all 16 matches minute by minute.
// Called by the league round and the cup ties; calls the simulation, the gates, the scorer tables,
// the condition, the substitutions and the screen toolkit.
#pragma once

// With firstDraw the gates are computed (and stored as lastAttendance); otherwise the current
// scores are written and the stored gates shown.
void drawLiveScreen(int round, bool firstDraw);
// "0" at the score columns of all 16 rows.
void showLeagueZeroScores();
// The 90 minutes, half time included.
void playLeagueLive();
// The scorer of the club's goal in that minute, drawn from its scorer table: his name, a blank
// and the minute ("Name 23'") at the scorer column of the row in the club's colours, and his
// goal counted; nothing when the table is empty. Leaves role -2 set. The league's live screen
// and the cup's (cup/ties) write their scorers through it.
void showScorer(int club, int row, int minute);
