// Coach sackings: clubs in poor form part with their coaches, in one league round of two.
// Called by the league round; calls the simulation (the merit of a result), the random
// generator and the screen toolkit.
#pragma once

#include "core/game_state.h"
#include "core/one_based.h"

// A sacking round's judgement of every coach at a club, by coach index: his merit weighted by
// the division and spread over his matches at the club, or 99.0 when he is out of danger.
using CoachScores = OneBased<double, kCoachCount, "coach scores">;

// findSuccessor's answer when no coach is lured: none fits, or a human coach said no.
inline constexpr int kNoSuccessor = 99;

// Whether this league round brings the sackings: one round in two, a roll of 0..4 of ten.
bool rollForSackings();
// Up to four sacking rounds in a row, each announced on "CHICOTADAS PSICOLOGICAS".
void coachSackings();
// The club whose coach is offered the post of the sacking club, or kNoSuccessor. A human
// coach is asked on row 25 and may refuse; a computer coach always moves.
int findSuccessor(int club, const CoachScores& scores);
