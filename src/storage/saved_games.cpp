// Saved games. This build has no saved-game reader yet, so no game is ever loaded: the start
// goes on to the entry of the coaches, as it does when the load dialog is abandoned.
#include "storage/saved_games.h"

bool loadGame() { return false; }
