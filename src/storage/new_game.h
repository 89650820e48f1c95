// Program start: the title, the two data files, every value of a new game, the question
// whether to continue a saved game, and the names of the human coaches.
// Called by the season loop; calls the data files, the saved games, the title and the screen
// toolkit.
#pragma once

// Builds a new game (or loads one); ends the program with status 1 when a data file is
// missing or unreadable.
void startGame();
// The coach entry screen: up to five names, each given a free club of slots 28..32.
void enterHumanCoaches();
