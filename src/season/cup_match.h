// The live cup match of a cup day: the rules of the ties (cup/ties) called in the order the
// match is played, each followed by the piece of the tie list that shows it. Called by the cup
// days (season/cup_day); calls the ties and the screen toolkit.
#pragma once

#include "cup/ties.h"

// The 90 minutes of a first leg; afterwards every club keeps its firstLegGoals and the two slots
// of every tie change places, so that the second leg is played at the other ground.
void playFirstLegLive();
// The 90 minutes of a second leg (or the final), then extra time and the shoot-out while ties
// stay level; ends with cupStatus 1 for the clubs through and 0 for the others. atHalfTime says
// whether the computer's tables built before kick-off still stand at half time.
void playSecondLegLive(ComputerTables atHalfTime = ComputerTables::rebuild);
