// The live screen of a league round: all 16 matches minute by minute.
#pragma once

// The 16 matches with the gates taken before (takeLeagueGates); without firstDraw the current
// scores too. Only paints.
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
