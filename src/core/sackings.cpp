// Coach sackings. The sacking rules come with their own work; until then no coach is sacked.
#include "core/sackings.h"

void coachSackings() {}
