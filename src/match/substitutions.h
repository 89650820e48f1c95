// The half-time substitution screen of a club with a human coach.
#pragma once

// The whole screen; returns at once unless the club has a human coach with substitutions left.
void showSubstitutions(int club, int opponent);
