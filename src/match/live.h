// The live screen of a league round: all 16 matches minute by minute.
#pragma once

// With firstDraw the gates are computed (and stored as lastAttendance); otherwise the current
// scores are written and the stored gates shown.
void drawLiveScreen(int round, bool firstDraw);
// "0" at the score columns of all 16 rows.
void showLeagueZeroScores();
// The 90 minutes, half time included.
void playLeagueLive();
