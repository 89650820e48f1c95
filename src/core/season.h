// The program's main sequence and the season loop with its between-round rules.
#pragma once

// The program's entry: a new or loaded game, its starting money, then season after season.
void mainSequence();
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

// Ends mainSequence after this many whole seasons (--simulate); 0 plays for ever.
void setSeasonLimit(int seasons);
// Whole seasons played since mainSequence began.
int seasonsPlayed();
