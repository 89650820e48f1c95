// One league round for all four divisions: club turns, wages, the matches, the table, the
// housekeeping of the round.
// Called by the season loop (season/season); calls the clubs' turns, the live screen, the
// simulation, the scorer tables, the tables, the sackings and the saved games.
#pragma once

#include "club/squad_sums.h"

// The book holds the squads as the last day's forced sales left them (or nothing): the turns go
// on with it, and the round's own forced sales leave it for the next day.
void playLeagueRound(int round, SquadBook& book);
// The same with a book of its own.
void playLeagueRound(int round);
// The 90 minutes of the round's matches on the live screen: each half's goals scored, then
// shown; at half time the coaches substitute and the second half is drawn again.
void playLeagueLive();
