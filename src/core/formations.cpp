// The formation table and the check that a squad can field a formation.
#include "core/formations.h"

#include "core/game_state.h"
#include "core/rules.h"

const Formation kFormations[kFormationCount] = {
    {"3-4-3"_pt, 3, 4, 3}, {"4-3-3"_pt, 4, 3, 3}, {"4-4-2"_pt, 4, 4, 2}, {"4-5-1"_pt, 4, 5, 1},
    {"5-2-3"_pt, 5, 2, 3}, {"5-3-2"_pt, 5, 3, 2}, {"5-4-1"_pt, 5, 4, 1}, {"5-5-0"_pt, 5, 5, 0},
    {"6-3-1"_pt, 6, 3, 1}, {"6-4-0"_pt, 6, 4, 0},
};

namespace {

constexpr int kGroupCount = 4;
const char* const kGroups[kGroupCount] = {kGoalkeeper, kDefender, kMidfielder, kForward};

// One walk over the squad, group by group, over the national players (foreign = false) or the
// foreign ones; a foreigner lowers a need only while fewer than four have been taken.
void takePlayers(int club, bool foreign, int need[kGroupCount], int& foreignersTaken) {
    const Team& team = game.teams[club];
    for (int g = 0; g < kGroupCount; ++g) {
        for (int k = 1; k <= team.squadCount; ++k) {
            int player = team.squad[k];
            if (!playsAs(player, kGroups[g]) || isForeigner(player, club) != foreign) continue;
            if (need[g] == 0) continue;
            if (foreign && foreignersTaken >= kMaxForeigners) continue;
            --need[g];
            if (foreign) ++foreignersTaken;
        }
    }
}

}  // namespace

bool formationAvailable(int club, int goalkeepers, int defenders, int midfielders, int forwards) {
    int need[kGroupCount] = {goalkeepers, defenders, midfielders, forwards};
    int foreignersTaken = 0;
    takePlayers(club, false, need, foreignersTaken);
    takePlayers(club, true, need, foreignersTaken);
    for (int n : need)
        if (n > 0) return false;
    return true;
}

bool anyFormationAvailable(int club) {
    for (const Formation& f : kFormations)
        if (formationAvailable(club, 1, f.defenders, f.midfielders, f.forwards)) return true;
    return false;
}
