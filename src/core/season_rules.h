// The season rules on the records that several parts of the game use. Called by the season
// loop, the league round and the cup days.
#pragma once

// The money of a new game: 610000 less 10000 for every slot, so club 1 gets 600000.
void giveStartingMoney();
// The season-start reset of the table counters, cup flags and season goals.
void startSeason();
// Recomputes the top-scorer list and every player's rank in it.
void rebuildScorerList();
// One round of stand ageing: worn-out stands are pulled down, at least one always stays.
void ageStands();
// Recomputes the economic index from the cash of the computer-run clubs.
void updateEconomyFactor();
// Pulls the average strength of all players back to 28 at the end of a season.
void recentreStrengths();
