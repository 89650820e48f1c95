// The live screen of a league round: the 16 matches of the four divisions counted up minute by
// minute, with the scorers, the gates, the time bar and the half-time break.
#include "match/live.h"

#include "core/game_state.h"
#include "core/rules.h"
#include "match/condition.h"
#include "match/fixtures.h"
#include "match/gate.h"
#include "match/scorer_table.h"
#include "match/simulation.h"
#include "match/substitutions.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kHomeNameColumn = 3;
constexpr int kHomeScoreColumn = 20;
constexpr int kAwayNameColumn = 23;
constexpr int kAwayScoreColumn = 40;
constexpr int kScorerColumn = 50;
constexpr int kGateColumn = 72;
constexpr int kTimeBarRow = 25;
constexpr int kTimeBarLength = 44;
constexpr int kHalfTime = 45;
constexpr int kFullTime = 90;
constexpr int kMinuteWaitMs = 300;  // each minute waits twice

// Match k of division d in listing order: rows 5-8, 10-13, 15-18, 20-23.
int matchRow(int division, int match) { return 5 * (division - 1) + match + 4; }

// The home club's gate of a match, taken when the live screen first lists the round.
void takeGate(int division, int match) {
    const int home = homeClubOf(division, match);
    game.teams[home].lastAttendance = leagueGate(home, awayClubOf(division, match));
}

void drawMatchRow(int division, int match, bool firstDraw) {
    int row = matchRow(division, match);
    int home = homeClubOf(division, match);
    int away = awayClubOf(division, match);
    setColour(home);
    writeAt(kHomeNameColumn, row, game.teams[home].name.view());
    setColour(away);
    writeAt(kAwayNameColumn, row, game.teams[away].name.view());
    setColour(kRoleHighlight);
    if (firstDraw) {
        takeGate(division, match);
    } else {
        writeNumberAt(kHomeScoreColumn, row, game.teams[home].matchGoals);
        writeNumberAt(kAwayScoreColumn, row, game.teams[away].matchGoals);
    }
    writeNumberAt(kGateColumn, row, game.teams[home].lastAttendance, 6);
}

// The separators are drawn last, so the cursor ends beside the frame, never on it.
void drawDivisionSeparators() {
    setColour(kRoleMatch);
    for (int row = 9; row <= 19; row += 5) {
        gotoXY(1, row);
        writeText(" ├"_cp);
        for (int x = 3; x <= 78; ++x) writeText("─"_cp);
        writeText("┤"_cp);
    }
}

// A goal of the club in minute m, shown in the match row at the club's score column.
void showGoal(int club, int row, int scoreColumn, int minute) {
    Team& team = game.teams[club];
    ++team.matchGoals;
    writeNumberAt(scoreColumn, row, team.matchGoals);
    showScorer(club, row, minute);
}

// A goal of the half, in the order the screen shows them: minute by minute, the divisions in
// order within a minute.
struct LeagueGoal {
    int minute;    // 1..90
    int division;  // the division whose block the goal came from
    int slot;      // the scoring club's slot in it, 1..8
};

// The goals of minutes first..last. A division has at most one goal a minute, and most minutes
// none: every minute of every division is written and only the count keeps the goals, so the
// walk asks no branch on where the goals fell.
int listLeagueGoals(int first, int last, LeagueGoal goals[]) {
    int before[kDivisionCount + 1];  // by division: the team index just before its first club
    for (int d = 1; d <= kDivisionCount; ++d) before[d] = firstTeamOf(d) - 1;
    int count = 0;
    for (int minute = first; minute <= last; ++minute)
        for (int d = 1; d <= kDivisionCount; ++d) {
            const int slot = game.goalMinute[kFullTime * (d - 1) + minute] - before[d];
            goals[count] = {minute, d, slot};
            count += (slot >= 1) & (slot <= kClubsPerDivision);
        }
    return count;
}

// The scoring club's match and side follow from its place in the round's fixtures.
void showLeagueGoal(const LeagueGoal& goal) {
    const int position = fixturePosition(goal.slot);
    const int club = firstTeamOf(goal.division) + goal.slot - 1;
    const int scoreColumn = position % 2 == 1 ? kHomeScoreColumn : kAwayScoreColumn;
    showGoal(club, matchRow(goal.division, (position + 1) / 2), scoreColumn, goal.minute);
}

// The bar loses one block per minute from the right; the marker blinks where it ends.
void tickTimeMarker(int minute) {
    int column = minute < kHalfTime ? 46 - minute : 91 - minute;
    gotoXY(column, kTimeBarRow);
    writeText("▌"_cp);
    waitMs(kMinuteWaitMs);
    gotoXY(column, kTimeBarRow);
    writeText(" "_cp);
    gotoXY(1, kTimeBarRow);
    waitMs(kMinuteWaitMs);
}

// Minutes first..last of a half: the time bar drawn full, then each minute's goals and its tick.
// When nobody watches there is no clock to keep: the goals are shown one after the other.
void playLeagueHalf(int first, int last) {
    LeagueGoal goals[kDivisionCount * kFullTime];
    const int count = listLeagueGoals(first, last, goals);
    if (nobodyWatches()) {
        for (int i = 0; i < count; ++i) showLeagueGoal(goals[i]);
        return;
    }
    setColour(kRoleHighlight);
    gotoXY(1, kTimeBarRow);
    for (int i = 0; i < kTimeBarLength; ++i) writeText("█"_cp);
    int next = 0;
    for (int minute = first; minute <= last; ++minute) {
        setColour(kRoleHighlight);
        for (; next < count && goals[next].minute == minute; ++next) showLeagueGoal(goals[next]);
        tickTimeMarker(minute);
    }
}

void updateAllConditions() {
    for (int t = 1; t <= kTeamCount; ++t) updateCondition(t);
}

// Half time: substitutions, then the second half drawn again from the changed line-ups while
// the half-time scores stand.
void playHalfTime() {
    writeAt(1, kTimeBarRow, "INTERVALO"_cp);
    beep();
    updateAllConditions();
    std::int16_t halfTimeGoals[kTeamCount + 1];
    for (int t = 1; t <= kTeamCount; ++t) halfTimeGoals[t] = game.teams[t].matchGoals;
    // The computer never substitutes: the opponent is looked up for a human coach alone.
    for (int t = 1; t <= kTeamCount; ++t)
        if (isHuman(t)) showSubstitutions(t, opponentOf(t));
    for (int t = 1; t <= kTeamCount; ++t) buildScorerTable(t);
    simulateRoundGoals();
    spreadGoalMinutes();
    setColour(kRoleMatch);
    clearWindow();
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].matchGoals = halfTimeGoals[t];
    drawLiveScreen(game.currentRound, false);
    clearToEndOfLine();
    gotoXY(1, kTimeBarRow);
    clearToEndOfLine();
}

}  // namespace

void showScorer(int club, int row, int minute) {
    int scorer = drawScorer(club);
    if (scorer == 0) return;  // an empty scorer table: the goal counts without a name
    // Asked once here: a simulation scores some eight hundred goals a season that nobody reads.
    if (!nobodyWatches()) {
        setColour(club);
        writeAt(kScorerColumn, row, game.players[scorer].name.view());
        writeText(" "_cp);
        writeNumber(minute, 2);
        writeText("'"_cp);
        setColour(kRoleHighlight);
    }
    ++game.players[scorer].seasonGoals;
}

void drawLiveScreen(int round, bool firstDraw) {
    if (nobodyWatches()) {
        // Only the gates, which the first drawing takes match by match in the same order.
        if (firstDraw)
            for (int d = 1; d <= kDivisionCount; ++d)
                for (int k = 1; k <= kMatchesPerDivision; ++k) takeGate(d, k);
        return;
    }
    setColour(kRoleMatch);
    clearWindow();
    drawSingleBox(2, 2, 79, 24);
    gotoXY(34, 3);
    writeNumber(round);
    writeText("ª JORNADA"_cp);
    for (int d = 1; d <= kDivisionCount; ++d)
        for (int k = 1; k <= kMatchesPerDivision; ++k) drawMatchRow(d, k, firstDraw);
    drawDivisionSeparators();
}

void showLeagueZeroScores() {
    setColour(kRoleHighlight);
    for (int d = 1; d <= kDivisionCount; ++d)
        for (int k = 1; k <= kMatchesPerDivision; ++k) {
            writeAt(kHomeScoreColumn, matchRow(d, k), "0"_cp);
            writeAt(kAwayScoreColumn, matchRow(d, k), "0"_cp);
        }
}

void playLeagueLive() {
    playLeagueHalf(1, kHalfTime);
    playHalfTime();
    playLeagueHalf(kHalfTime + 1, kFullTime);
    updateAllConditions();
    beep();
}
