// The scorer tables: the hundred entries from which a club's goal scorers are drawn. Called by
// the league round and the cup days (built before a match and again at half time), the live
// screens and the cup ties; calls core/ and the random generator.
#pragma once

#include <cstdint>

// What a player's goals weigh in his club's table: 12 for a forward, 6 for a midfielder, 1 for
// a defender, 0 for a goalkeeper, times his strength and his whole finishing.
std::int32_t scoringWeight(int player);
// The scoring weights of the club's eleven, summed.
std::int32_t pitchScoringWeight(int team);
// The player's share of the hundred entries: 100 x weight / (pitch weight + 1), truncated.
int scorerShare(int player, int team);
// The table of the club's eleven: the shares (entries 1..90 at most), four tickets for every
// outfield player behind them, and perhaps a goalkeeper at entry 99.
void buildScorerTable(int team);
// Draws the goalkeeper's entry of a built table again, as buildScorerTable would, and leaves
// the rest: for a table whose eleven, strengths and finishing are as they were when it was built.
void redrawGoalkeeperScorer(int team);
// A player index drawn from the club's scorer table; 0 when the table is empty.
int drawScorer(int team);
