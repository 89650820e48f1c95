// The three kinds of cup day played between league rounds: a first leg, a second leg (which
// closes the round and draws the next), and the final. Only the clubs still in the cup take
// part: their turns (the office for a human coach, the computer's moves otherwise), their wages,
// their ties; afterwards clubs in debt may have to sell. Called by the season loop; calls the
// clubs' turns and the forced sales (season/match_day), the cup (cup/), the condition and the
// scorer tables (match/) and the season rules (core/).
#pragma once

#include "club/squad_sums.h"

// The draw of the round of cupSize ties, then its reveal on the draw screen.
void playCupDraw();
// The book holds the squads as the last day's forced sales left them (or nothing): the turns go
// on with it, and the day's own forced sales leave it for the next day. Without one, the day
// keeps a book of its own.
// ties: the number of ties of the round, 16, 8, 4 or 2.
void playCupFirstLeg(int ties, SquadBook& book);
void playCupSecondLeg(int ties, SquadBook& book);
void playCupFirstLeg(int ties);
void playCupSecondLeg(int ties);
// ties: always 1.
void playCupFinal(int ties, SquadBook& book);
void playCupFinal(int ties);
