// The live screen of a league round: the 16 matches of the four divisions counted up minute by
// minute, with the scorers, the gates, the time bar and the half-time break.
#include "match/live.h"

#include <string>

#include "core/game_state.h"
#include "core/rules.h"
#include "match/condition.h"
#include "match/fixtures.h"
#include "platform/announcements.h"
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
constexpr int kMinuteWaitMs = 300;  // each minute waits twice

// Match k of division d in listing order: rows 5-8, 10-13, 15-18, 20-23.
int matchRow(int division, int match) { return 5 * (division - 1) + match + 4; }

void drawMatchRow(int division, int match, int round, bool firstDraw) {
    int row = matchRow(division, match);
    int home = homeClubOf(division, match, round);
    int away = awayClubOf(division, match, round);
    setColour(home);
    writeAt(kHomeNameColumn, row, game.teams[home].name.view());
    setColour(away);
    writeAt(kAwayNameColumn, row, game.teams[away].name.view());
    setColour(kRoleHighlight);
    if (!firstDraw) {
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

// A goal where the match row shows it: the club's score at its side, then the scorer.
void showLeagueGoal(const LeagueGoal& goal) {
    const int position = fixturePosition(goal.slot, game.currentRound);
    const int scoreColumn = position % 2 == 1 ? kHomeScoreColumn : kAwayScoreColumn;
    const int row = matchRow(goal.division, (position + 1) / 2);
    writeNumberAt(scoreColumn, row, goal.score);
    showScorer(goal.club, row, goal.minute, goal.scorer);
}

// The bar loses one block per minute from the right; the marker blinks where it ends.
void tickTimeMarker(int minute) {
    int column = minute < kLeagueHalfTime ? 46 - minute : 91 - minute;
    gotoXY(column, kTimeBarRow);
    writeText("▌"_cp);
    waitMs(kMinuteWaitMs);
    gotoXY(column, kTimeBarRow);
    writeText(" "_cp);
    gotoXY(1, kTimeBarRow);
    waitMs(kMinuteWaitMs);
}

// ----- what a player who listens is told (platform/announcements): the goals, half time and
// full time, from the round's own goals and scores, never the clock or the gates

std::string clubName(int club) { return textOf(game.teams[club].name.trimmed()); }

// "Home 1, Away 0"
std::string scoreLine(int home, int homeGoals, int away, int awayGoals) {
    return clubName(home) + " " + std::to_string(homeGoals) + ", " + clubName(away) + " " + std::to_string(awayGoals);
}

// A club's score when goals[index] falls: that goal's own count, the club's last goal before it
// in this half, or what it had when the half began (its goals now less this half's).
int scoreAtGoal(int club, const LeagueGoal goals[], int index, int count) {
    for (int j = index; j >= 0; --j)
        if (goals[j].club == club) return goals[j].score;
    int inHalf = 0;
    for (int j = 0; j < count; ++j) inHalf += goals[j].club == club;
    return game.teams[club].matchGoals - inHalf;
}

void announceLeagueGoal(const LeagueGoal goals[], int index, int count) {
    const LeagueGoal& goal = goals[index];
    const int match = (fixturePosition(goal.slot, game.currentRound) + 1) / 2;
    const int home = homeClubOf(goal.division, match, game.currentRound),
              away = awayClubOf(goal.division, match, game.currentRound);
    const int other = goal.club == home ? away : home;
    announceGoal(goal.minute, goal.club, goal.score, other, scoreAtGoal(other, goals, index, count));
}

// The results, a line each: the human coaches' matches first, then the others as the screen
// lists them.
void announceLeagueResults() {
    for (const bool humans : {true, false})
        for (int d = 1; d <= kDivisionCount; ++d)
            for (int k = 1; k <= kMatchesPerDivision; ++k) {
                const int home = homeClubOf(d, k, game.currentRound), away = awayClubOf(d, k, game.currentRound);
                if ((isHuman(home) || isHuman(away)) == humans) announceResult(home, away);
            }
}

}  // namespace

void announceGoal(int minute, int club, int score, int other, int otherScore) {
    announce(std::to_string(minute) + "' " + textOf("GOLO"_cp) + " " + scoreLine(club, score, other, otherScore));
}

void announceResult(int home, int away) {
    announce(scoreLine(home, game.teams[home].matchGoals, away, game.teams[away].matchGoals));
}

void showScorer(int club, int row, int minute, int scorer) {
    if (scorer == 0) return;  // an empty scorer table: the goal counts without a name
    setColour(club);
    writeAt(kScorerColumn, row, game.players[scorer].name.view());
    writeText(" "_cp);
    writeNumber(minute, 2);
    writeText("'"_cp);
    setColour(kRoleHighlight);
}

void drawLiveScreen(int round, bool firstDraw) {
    setColour(kRoleMatch);
    clearWindow();
    drawSingleBox(2, 2, 79, 24);
    gotoXY(34, 3);
    writeOrdinal(round, "ª JORNADA"_cp);
    for (int d = 1; d <= kDivisionCount; ++d)
        for (int k = 1; k <= kMatchesPerDivision; ++k) drawMatchRow(d, k, round, firstDraw);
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

void showLeagueHalf(int first, int last, const LeagueGoal goals[], int count) {
    setColour(kRoleHighlight);
    gotoXY(1, kTimeBarRow);
    for (int i = 0; i < kTimeBarLength; ++i) writeText("█"_cp);
    int next = 0;
    for (int minute = first; minute <= last; ++minute) {
        setColour(kRoleHighlight);
        for (; next < count && goals[next].minute == minute; ++next) {
            showLeagueGoal(goals[next]);
            announceLeagueGoal(goals, next, count);
        }
        tickTimeMarker(minute);
    }
}

void showHalfTimeWhistle() {
    writeAt(1, kTimeBarRow, "INTERVALO"_cp);
    beep();
    announce(textOf("INTERVALO"_cp));  // the coach's own score follows on the substitutions' screen
}

void showFullTimeWhistle() {
    beep();
    announce(textOf("FIM DO JOGO"_cp));
    announceLeagueResults();
}

void showSecondHalfScreen() {
    setColour(kRoleMatch);
    clearWindow();
    drawLiveScreen(game.currentRound, false);
    clearToEndOfLine();
    gotoXY(1, kTimeBarRow);
    clearToEndOfLine();
}
