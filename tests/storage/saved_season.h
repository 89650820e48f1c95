// A game in the middle of a season for the saved-game tests: the sample league with a drawn
// cup, scorers, honours, transfers and coaches with merit, so every slice of the file carries
// something.
#pragma once

#include <string>

#include "core/game_state.h"
#include "match/sample_league.h"

namespace saved_season {

inline void build() {
    sample_league::build();
    game.currentRound = 7;
    game.economyFactor = 1.375;
    // Round 7 comes before the quarter-finals: four ties of the last eight clubs, still in the cup.
    for (int k = 1; k <= 8; ++k) {
        game.cupDraw[k] = static_cast<std::int16_t>(33 - k);
        game.teams[33 - k].cupStatus = 1;
    }
    for (int k = 1; k <= 20; ++k) game.scorerList[k] = static_cast<std::int16_t>(k * 25);
    for (int c = 1; c <= kCoachCount; ++c) {
        sample_league::setAscii(game.coaches[c].name, "Coach " + std::to_string(c));
        game.coaches[c].merit = 0.25 * c;
        game.coaches[c].gamesCoached = static_cast<std::int16_t>(c + 3);
    }
    game.coaches[30].human = 1;
    for (int k = 1; k <= kTransferCount; ++k) {
        game.transfers[k].player = static_cast<std::int16_t>(k * 30);
        game.transfers[k].price = 1000 * k;
        sample_league::setAscii(game.transfers[k].fromTeam, "From " + std::to_string(k));
    }
    for (int k = 1; k <= kHonourCount; ++k) {
        sample_league::setAscii(game.leagueChampions[k].teamName, "Champion " + std::to_string(k));
        game.leagueChampions[k].coach = static_cast<std::int16_t>(k);
        sample_league::setAscii(game.cupWinners[k].teamName, "Cup " + std::to_string(k));
        game.cupWinners[k].coach = static_cast<std::int16_t>(k + 10);
    }
    game.teams[5].money = -12345;
    game.teams[5].name.chars[13] = 0xEE;  // a byte past the text, kept as it stands
}

}  // namespace saved_season
