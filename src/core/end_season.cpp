// The end of a season. Its rules come with the end-of-season work; until then one season
// follows the next with the same divisions.
#include "core/end_season.h"

void endSeason() {}
