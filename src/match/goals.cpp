// The goals of a match as it is played, and the league's second draw at half time.
#include "match/goals.h"

#include <cstdint>

#include "core/rules.h"
#include "match/condition.h"
#include "match/fixtures.h"
#include "match/lineup.h"
#include "match/scorer_table.h"
#include "match/simulation.h"
#include "match/substitutions.h"

namespace {

// The goals of minutes first..last. A division has at most one goal a minute, and most minutes
// none: every minute of every division is written and only the count keeps the goals, so the
// walk asks no branch on where the goals fell.
int listLeagueGoals(int first, int last, LeagueGoal goals[]) {
    int before[kDivisionCount + 1];  // by division: the team index just before its first club
    for (int d = 1; d <= kDivisionCount; ++d) before[d] = firstTeamOf(d) - 1;
    int count = 0;
    for (int minute = first; minute <= last; ++minute)
        for (int d = 1; d <= kDivisionCount; ++d) {
            const int slot = game.goalMinute[kLeagueFullTime * (d - 1) + minute] - before[d];
            goals[count] = {minute, d, slot, 0, 0, 0};
            count += (slot >= 1) & (slot <= kClubsPerDivision);
        }
    return count;
}

}  // namespace

int scoreGoal(int club) {
    Team& team = game.teams[club];
    ++team.matchGoals;
    const int scorer = drawScorer(club);
    if (scorer != 0) ++game.players[scorer].seasonGoals;
    return scorer;
}

int scoreLeagueHalf(int first, int last, LeagueGoal goals[]) {
    const int count = listLeagueGoals(first, last, goals);
    for (int i = 0; i < count; ++i) {
        LeagueGoal& goal = goals[i];
        goal.club = firstTeamOf(goal.division) + goal.slot - 1;
        goal.scorer = scoreGoal(goal.club);
        goal.score = game.teams[goal.club].matchGoals;
    }
    return count;
}

void updateLeagueConditions() {
    for (int t = 1; t <= kTeamCount; ++t) updateCondition(t);
}

void redrawLeagueAtHalfTime() {
    updateLeagueConditions();
    std::int16_t halfTimeGoals[kTeamCount + 1];
    for (int t = 1; t <= kTeamCount; ++t) halfTimeGoals[t] = game.teams[t].matchGoals;
    // The computer never substitutes: the opponent is looked up for a human coach alone.
    for (int t = 1; t <= kTeamCount; ++t)
        if (isHuman(t)) showSubstitutions(t, opponentOf(t, game.currentRound));
    for (int t = 1; t <= kTeamCount; ++t) buildScorerTable(t);
    simulateRoundGoals();
    spreadGoalMinutes();
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].matchGoals = halfTimeGoals[t];
}
