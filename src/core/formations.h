// The ten formations a coach may choose (always one goalkeeper), their names, and whether a
// squad can field one. Called by the office (which formations to offer), its help panel (the
// names) and the data-file check (a squad that can field none); calls only the club rules of
// core/.
#pragma once

#include "platform/codepage.h"

inline constexpr int kFormationCount = 10;        // F1..F10

// One formation: one goalkeeper and these outfield counts.
struct Formation {
    TextView name;     // as the help page shows it after its key, "3-4-3"
    int defenders;     // "df" players needed
    int midfielders;   // "md" players needed
    int forwards;      // "av" players needed
};

// F1..F10 in key order (index 0 is F1).
extern const Formation kFormations[kFormationCount];

// Whether the club's squad holds the players of the formation: national players first, then at
// most four foreigners; strength, locks and goals do not matter.
bool formationAvailable(int club, int goalkeepers, int defenders, int midfielders, int forwards);
// Whether the squad can field at least one of the ten formations.
bool anyFormationAvailable(int club);
