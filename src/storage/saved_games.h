// Saved games: the load dialog offered at program start and the save dialog of the office.
#pragma once

// The load dialog; true when a game was loaded into the state.
bool loadGame();
