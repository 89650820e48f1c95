// What must hold of the game state between rounds of a game this program plays, whatever the
// seed, the data files or the keys: the checker the soak test, the fuzzers and any test can run
// after a round. Called by tests and fuzzers; reads the records only. A saved game is not held
// to it when it loads (storage/save_image refuses only what would make the game misbehave): a
// file of another faithful copy may hold values this game never produces.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

// Every broken rule, one line each ("team 3: squadCount 22 outside 14..21"); empty when the
// state is sound. It checks
//   - the 32 clubs hold 32 different coaches, each an index 1..36; at most five are human;
//   - every player 1..512 stands in exactly one squad; squads hold 14..21 players;
//   - strength 1..50, finishing 0..5.0, stands 1..30 with lives 0..70 in ascending order (the one stand a club keeps
//     when its last ran out may fall below 0),
//     supporters 4000..63999 (the drift's targets), table places a permutation of 1..8;
//   - per division: wins equal defeats, goals for equal goals against, every club's points are
//     twice its wins plus its draws, every club has played as many league games;
//   - no counter negative that cannot be: games coached, the six table counters, the round
//     goals, seasons and titles per division, cup history, transfer protection, season goals,
//     attendances, gates; scorer ranks 0..99, cup status 0..4, the economy index 0.05..6.0.
std::vector<std::string> invariantFaults();
// The same checks on another state: a saved game read into a copy before it replaces the game.
std::vector<std::string> invariantFaults(const GameState& state);
