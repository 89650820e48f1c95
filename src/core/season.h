// The program's main sequence and the season loop with its between-round rules.
#pragma once

void mainSequence();
void startSeason();
void rebuildScorerList();
void ageStands();
void updateEconomyFactor();
void recentreStrengths();
