// Line-ups: the formation search, the computer's strongest eleven, the bench, the strength of
// an eleven, the scorer tables and the players' condition after each half.
#pragma once

#include <cstdint>

#include "core/rules.h"

// Sum of strength of the squad players with that position over their number, truncated; 0
// when there are none or the club index is above 32.
int averageStrength(int team, const char* position);
// What a result is weighed by for the coach's merit: the goalkeepers', defenders' and
// midfielders' averageStrength, plus a quarter of the forwards', in one walk over the squad.
double squadStrength(int team);
// The strongest eleven that fits the formation (counts per position); sets attack, defence and
// every squad player's onPitch, then the bench.
void selectBestEleven(int team, int goalkeepers, int defenders, int midfielders, int forwards);
// The best goalkeeper and the ten strongest outfield players; expects onPitch cleared.
void selectStrongestEleven(int team);
// Fills bench and substitutionsLeft.
void selectBench(int team);
// selectStrongestEleven, then selectBench, reading the squad once (the computer clubs' turns).
void selectStrongestElevenAndBench(int team);
// The order of n entries by key, highest first, entries of equal keys in the order they came:
// order[r] is the entry in place r; keys are taken within 0..65535. For n of 0..kMaxSquad.
void orderByKey(const int keys[kMaxSquad], int n, int order[]);
// attack and defence of the club from the strengths of its squad players on the pitch.
void computeElevenStrength(int team);
// The same formula on position sums (defence from G, Df, Md, Av; attack from Df, Md, Av).
int elevenDefence(int g, int df, int md, int av);
int elevenAttack(int df, int md, int av);

std::int32_t scoringWeight(int player);
std::int32_t pitchScoringWeight(int team);
int scorerShare(int player, int team);
void buildScorerTable(int team);
// Draws the goalkeeper's entry of a built table again, as buildScorerTable would, and leaves
// the rest: for a table whose eleven, strengths and finishing are as they were when it was built.
void redrawGoalkeeperScorer(int team);
// A player index drawn from the club's scorer table; 0 when the table is empty.
int drawScorer(int team);
// Strength falls with play and recovers with rest; then 30 finishing drifts over all players.
void updateCondition(int team);
