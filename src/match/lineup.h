// Line-ups: the formation search, the computer's strongest eleven, the bench and the strength
// of an eleven. Called by the office (the coach's formation), the computer clubs' turn, the
// substitutions, the simulation and the cup ties; calls core/ only.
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
