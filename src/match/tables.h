// The league tables: the round table of all four divisions and one division's home/away table.
// Called by the league round and the office; calls the fixtures and the screen toolkit.
#pragma once

void showRoundTable();
// The table of the club's division with each club's home and away games of the rounds played;
// mode 'c' a league week, 't' a cup week. Waits for the space bar.
void showHomeAwayTable(int club, char mode);
