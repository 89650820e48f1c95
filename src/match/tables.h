// The league tables: the round table of all four divisions and one division's home/away table.
// Called by the league round and the office; calls the fixtures and the screen toolkit.
#pragma once

void showRoundTable();
// The table of the club's division; mode 'c' a league week, 't' a cup week. Sets currentRound
// to roundToRestore before it returns.
void showHomeAwayTable(int club, int roundToRestore, char mode);
