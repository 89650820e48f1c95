// Cup ties: a cup match is drawn in one step from the two elevens, its goals are given minutes
// 1..120, and the tie list reveals them minute by minute. A second leg settles each tie on
// points, aggregate and away goals, then by extra time and a shoot-out; the final only on its
// own goals.
#include "cup/ties.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/counters.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "cup/draw.h"
#include "match/lineup.h"
#include "match/goals.h"
#include "match/live.h"
#include "match/scorer_table.h"
#include "match/substitutions.h"
#include "platform/announcements.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kMaxCupGoals = 20;       // a club never scores more in one cup match
constexpr int kHomeScoreColumn = 19;   // scores right-aligned in 2 columns
constexpr int kAwayScoreColumn = 39;
constexpr int kHomeZeroColumn = 20;    // the first "0" stands where a score's last digit will
constexpr int kAwayZeroColumn = 40;
constexpr int kStatusRow = 25;         // the minute, "INTERVALO", the penalties
constexpr int kRowEnd = 79;            // a settled tie is blanked up to the frame
constexpr int kMinuteMs = 50;
constexpr int kHumanMinuteMs = 900;    // more with a human coach in play, so he can follow it
constexpr int kHalfTimeMs = 1000;
constexpr int kHumanHalfTimeMs = 4000;

int tieCount() { return game.cupSize; }

// Goals a side can expect from its attack against the other's defence; never negative.
int expectedCupGoals(int attacker, int defender, double divisor) {
    double e = (2.5 * club(attacker).attack - club(defender).defence) / divisor;
    int goals = static_cast<int>(e);
    return goals < 0 ? 0 : goals;
}

// Each expected goal survives two times in five.
int thinOut(int expected) {
    int goals = 0;
    for (int i = 0; i < expected; ++i) goals += randomInt(5) < 2;
    return goals;
}

std::int16_t clampGoals(int goals) {
    if (goals < 0) goals = 0;
    if (goals > kMaxCupGoals) goals = kMaxCupGoals;
    return static_cast<std::int16_t>(goals);
}

void simulateTie(int tie) {
    int home = cupHomeOf(tie);
    int away = cupAwayOf(tie);
    if (home == 0 || away == 0) return;  // an empty slot plays nobody
    int expectedHome = expectedCupGoals(home, away, 60.0);
    int expectedAway = expectedCupGoals(away, home, 70.0);
    // The extra goals are counted, not branched on: they follow the dice.
    int homeGoals = thinOut(expectedHome);
    int awayGoals = thinOut(expectedAway);
    homeGoals += randomInt(5) == 0;
    homeGoals += randomInt(5) == 0;
    awayGoals += randomInt(8) == 0;
    const int firstBoth = randomInt(8) < 2;
    homeGoals += firstBoth;
    awayGoals += firstBoth;
    const int secondBoth = randomInt(8) < 2;
    homeGoals += secondBoth;
    awayGoals += secondBoth;
    club(home).matchGoals = clampGoals(homeGoals);
    club(away).matchGoals = clampGoals(awayGoals);
}

// The goals of minutes first..last, minute by minute and tie by tie, of the ties in play: in
// extra time only those still level after 90 minutes. When both clubs have a goal in the same
// minute only the home goal counts. Every minute of every tie in play is written and only the count
// keeps the goals: where they fell follows the dice, which no branch could foresee.
int listCupGoals(int first, int last, bool extraTime, CupGoal goals[]) {
    // The ties in play, with their clubs' minute flags (minute m at [m - 1]).
    int playing[kMaxTies];
    const std::uint8_t* homeMinutes[kMaxTies];
    const std::uint8_t* awayMinutes[kMaxTies];
    int inPlay = 0;
    for (int k = 1, ties = std::min(tieCount(), kMaxTies); k <= ties; ++k) {
        const int home = cupHomeOf(k);
        const int away = cupAwayOf(k);
        if (home == 0 || away == 0) continue;
        if (extraTime && club(home).cupStatus != kAfterNinetyMinutes) continue;
        playing[inPlay] = k;
        homeMinutes[inPlay] = club(home).cupGoalMinute.items;
        awayMinutes[inPlay] = club(away).cupGoalMinute.items;
        ++inPlay;
    }
    int count = 0;
    for (int minute = first; minute <= last; ++minute)
        for (int i = 0; i < inPlay; ++i) {
            const bool homeScores = homeMinutes[i][minute - 1] == 1;
            const bool awayScores = !homeScores & (awayMinutes[i][minute - 1] == 1);
            goals[count] = {minute, playing[i], homeScores, 0, 0, 0};
            count += homeScores | awayScores;
        }
    return count;
}

void goesThrough(int winner, int loser) {
    club(winner).cupStatus = 1;
    club(loser).cupStatus = 0;
}

// 2 points for a win and 1 each for a draw.
int legPoints(int own, int other) { return own > other ? 2 : own == other ? 1 : 0; }

// Points, then the aggregate, then goals scored away; still level: both keep the stage.
void applyTwoLeggedRule(int home, int away, int stage) {
    const Team& h = club(home);
    const Team& a = club(away);
    int homePoints = legPoints(h.firstLegGoals, a.firstLegGoals) + legPoints(h.matchGoals, a.matchGoals);
    int awayPoints = legPoints(a.firstLegGoals, h.firstLegGoals) + legPoints(a.matchGoals, h.matchGoals);
    int homeAggregate = h.firstLegGoals + h.matchGoals;
    int awayAggregate = a.firstLegGoals + a.matchGoals;
    // the home club of the second leg played the first one away
    int homeAwayGoals = h.firstLegGoals;
    int awayAwayGoals = a.matchGoals;
    if (homePoints != awayPoints) {
        homePoints > awayPoints ? goesThrough(home, away) : goesThrough(away, home);
    } else if (homeAggregate != awayAggregate) {
        homeAggregate > awayAggregate ? goesThrough(home, away) : goesThrough(away, home);
    } else if (homeAwayGoals != awayAwayGoals) {
        homeAwayGoals > awayAwayGoals ? goesThrough(home, away) : goesThrough(away, home);
    } else {
        club(home).cupStatus = club(away).cupStatus = static_cast<std::int16_t>(stage);
    }
}

void applyFinalRule(int home, int away) {
    int h = club(home).matchGoals;
    int a = club(away).matchGoals;
    if (h != a) {
        h > a ? goesThrough(home, away) : goesThrough(away, home);
        return;
    }
    club(home).cupStatus = club(away).cupStatus = kFinalRule;
}

// After kick s (stage 10 + s) a side is through once the other cannot catch up with the kicks
// it has left: five each, then one pair at a time.
void applyShootOutRule(int home, int away, int stage) {
    if (stage >= kAfterPenaltyKick + kLastPenaltyKick) {
        club(home).matchGoals >= club(away).matchGoals ? goesThrough(home, away) : goesThrough(away, home);
        return;
    }
    int homeKicksLeft = stage <= 20 ? (20 - stage) / 2 : 0;
    int awayKicksLeft = stage <= 20 ? (21 - stage) / 2 : stage % 2;
    int h = club(home).matchGoals;
    int a = club(away).matchGoals;
    if (h > a + awayKicksLeft) goesThrough(home, away);
    else if (h + homeKicksLeft < a) goesThrough(away, home);
}

// The goal where the tie list shows it: the score, then the scorer with the minute.
void showCupGoal(const CupGoal& goal) {
    setColour(kRoleHighlight);
    writeNumberAt(goal.home ? kHomeScoreColumn : kAwayScoreColumn, cupTieRow(goal.tie), goal.score, 2);
    showScorer(goal.team, cupTieRow(goal.tie), goal.minute, goal.scorer);
}

// A listener is told the goal with the score as it then stands: the other club's count is its
// last goal's before this one in the stretch, else what it had when the stretch began.
void announceCupGoal(const CupGoal goals[], int index, int count) {
    const CupGoal& goal = goals[index];
    const int other = goal.home ? cupAwayOf(goal.tie) : cupHomeOf(goal.tie);
    int otherScore = -1, inStretch = 0;
    for (int j = 0; j < count; ++j) {
        if (goals[j].team != other) continue;
        ++inStretch;
        if (j < index) otherScore = goals[j].score;
    }
    if (otherScore < 0) otherScore = club(other).matchGoals - inStretch;
    announceGoal(goal.minute, goal.team, goal.score, other, otherScore);
}

// The minute shown, and its pause, are only for the eye.
void tickMinute(int minute, bool human) {
    setColour(kRoleHighlight);
    writeNumberAt(1, kStatusRow, minute);
    waitMs(kMinuteMs);
    if (human) waitMs(kHumanMinuteMs);
}

}  // namespace

bool humanInPlay(int minStatus) {
    for (int t = 1; t <= kTeamCount; ++t)
        if (club(t).cupStatus >= minStatus && isHuman(t)) return true;
    return false;
}

void startCupMatch() {
    for (int t = 1; t <= kTeamCount; ++t)
        if (club(t).cupStatus > 0) countUp(game.coaches[club(t).coach].gamesCoached);
    for (int t = 1; t <= kTeamCount; ++t) club(t).matchGoals = 0;
}

int scoreCupMinutes(int first, int last, bool extraTime, CupGoal goals[]) {
    const int count = listCupGoals(first, last, extraTime, goals);
    for (int i = 0; i < count; ++i) {
        CupGoal& goal = goals[i];
        goal.team = goal.home ? cupHomeOf(goal.tie) : cupAwayOf(goal.tie);
        goal.scorer = scoreGoal(goal.team);
        goal.score = club(goal.team).matchGoals;
    }
    return count;
}

void showCupMinutes(int first, int last, bool human, const CupGoal goals[], int count) {
    int next = 0;
    for (int minute = first; minute <= last; ++minute) {
        for (; next < count && goals[next].minute == minute; ++next) {
            showCupGoal(goals[next]);
            announceCupGoal(goals, next, count);
        }
        tickMinute(minute, human);
    }
}

void showCupStatus(TextView text) { writeAt(1, kStatusRow, text); }

void showCupPause(TextView text) {
    showCupStatus(text);
    announce(textOf(text));
}

void announceCupResults() {
    announce(textOf("FIM DO JOGO"_cp));
    for (const bool humans : {true, false})
        for (int k = 1; k <= tieCount(); ++k) {
            const int home = cupHomeOf(k), away = cupAwayOf(k);
            if (home != 0 && away != 0 && (isHuman(home) || isHuman(away)) == humans) announceResult(home, away);
        }
}

void blankCupStatus(int count) {
    gotoXY(1, kStatusRow);
    for (int i = 0; i < count; ++i) writeText(" "_cp);
}

void pauseAtHalfTime(bool human) {
    waitMs(kHalfTimeMs);
    if (human) waitMs(kHumanHalfTimeMs);
}

void redrawCupMatch(int minStatus, ComputerTables tables) {
    std::int16_t keptGoals[kTeamCount + 1];
    for (int t = 1; t <= kTeamCount; ++t) keptGoals[t] = club(t).matchGoals;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus < minStatus) continue;
        // The computer never substitutes: the opponent is looked up for a human coach alone.
        if (isHuman(t)) {
            showSubstitutions(t, cupOpponentOf(t));
            buildScorerTable(t);
        } else if (tables == ComputerTables::stand) {
            redrawGoalkeeperScorer(t);
        } else {
            buildScorerTable(t);
        }
    }
    simulateCupLeg();
    spreadCupGoalMinutes();
    for (int t = 1; t <= kTeamCount; ++t) club(t).matchGoals = keptGoals[t];
}

void showRedrawnTies(int leg) {
    setColour(kRoleMatch);
    clearWindow();
    showCupTies(leg, CupTiesMode::results);
}

void keepFirstLegAndChangeEnds() {
    for (int slot = 1; slot <= 2 * tieCount(); ++slot) {
        int team = game.cupDraw[slot];
        if (team != 0) club(team).firstLegGoals = club(team).matchGoals;
    }
    for (int k = 1; k <= tieCount(); ++k) {
        std::int16_t home = game.cupDraw[2 * k - 1];
        game.cupDraw[2 * k - 1] = game.cupDraw[2 * k];
        game.cupDraw[2 * k] = home;
    }
}

void startShootOut() {
    for (int t = 1; t <= kTeamCount; ++t) club(t).matchGoals = 0;
}

void showShootOut() {
    showCupTies(2, CupTiesMode::results);
    blankDecidedTies();
}

void showPenaltyKick(int kick, bool human) {
    setColour(kRoleHighlight);
    if (human) waitMs(2000);
    gotoXY(1, kStatusRow);
    const TextView kicker = kick % 2 == 1 ?
        // TRANSLATORS: the status row is blanked over 20 cells after the kick: up to 17 cells
        "º PENALTY (CASA)"_cp :
        // TRANSLATORS: up to 17 cells, as the home kick
        "º PENALTY (FORA)"_cp;
    writeOrdinal((kick + 1) / 2, kicker);
    waitMs(1000);
    if (human) waitMs(3000);
}

// The kicker of tie k on that kick, when his tie is still level after extra time; else 0.
int penaltyKicker(int tie, int kick) {
    const int kicker = kick % 2 == 1 ? cupHomeOf(tie) : cupAwayOf(tie);
    return kicker != 0 && club(kicker).cupStatus >= kAfterExtraTime ? kicker : 0;
}

void takePenaltyKick(int kick) {
    const bool homeKicks = kick % 2 == 1;
    for (int k = 1; k <= tieCount(); ++k) {
        const int kicker = penaltyKicker(k, kick);
        if (kicker == 0) continue;
        if (randomInt(10) < (homeKicks ? 7 : 8)) ++club(kicker).matchGoals;
    }
}

void showPenaltyScores(int kick, bool human) {
    const bool homeKicks = kick % 2 == 1;
    for (int k = 1; k <= tieCount(); ++k) {
        const int kicker = penaltyKicker(k, kick);
        if (kicker == 0) continue;
        writeNumberAt(homeKicks ? kHomeScoreColumn : kAwayScoreColumn, cupTieRow(k), club(kicker).matchGoals, 2);
    }
    showCupStatus(homeKicks ? "EXECUTADO           "_cp : "EXECUTADO          "_cp);
    if (!homeKicks && human) waitMs(2000);
}

void closeTies() {
    for (int t = 1; t <= kTeamCount; ++t)
        if (club(t).cupStatus > 0) club(t).cupStatus = 1;
}

void simulateCupLeg() {
    for (int t = 1; t <= kTeamCount; ++t) {
        for (int m = 1; m <= kCupMinutes; ++m) club(t).cupGoalMinute[m] = 0;
        club(t).matchGoals = 0;
    }
    for (int k = 1; k <= tieCount(); ++k) simulateTie(k);
}

// The goals are drawn club after club in a single loop: each club still in the cup writes its
// whole run of kMaxCupGoals entries and only its goals are kept, so no loop's length, and no
// branch, follows how many a club scored.
void spreadCupGoalMinutes() {
    int scorers[(kTeamCount + 1) * kMaxCupGoals];
    int count = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = club(t);
        if (team.cupStatus < 1) continue;
        for (int m = 1; m <= kCupMinutes; ++m) team.cupGoalMinute[m] = 0;
        for (int j = 0; j < kMaxCupGoals; ++j) scorers[count + j] = t;
        count += std::clamp<int>(team.matchGoals, 0, kMaxCupGoals);
    }
    for (int i = 0; i < count; ++i) {
        std::uint8_t* minutes = club(scorers[i]).cupGoalMinute.items;  // minute m at [m - 1]
        int m;
        do m = randomInt(kCupMinutes);
        while (minutes[m] != 0);
        minutes[m] = 1;
    }
}

void showZeroScores() {
    for (int k = 1; k <= tieCount(); ++k) {
        writeAt(kHomeZeroColumn, cupTieRow(k), "0"_cp);
        writeAt(kAwayZeroColumn, cupTieRow(k), "0"_cp);
    }
}

void decideTies(int stage) {
    if (tieCount() == 1 && stage < kFinalRule) stage = kFinalRule;
    for (int k = 1; k <= tieCount(); ++k) {
        int home = cupHomeOf(k);
        int away = cupAwayOf(k);
        if (!tieInPlay(home, away)) continue;  // an empty slot, or already settled
        if (stage == kAfterNinetyMinutes || stage == kAfterExtraTime) applyTwoLeggedRule(home, away, stage);
        else if (stage == kFinalRule) applyFinalRule(home, away);
        else if (stage > kAfterPenaltyKick) applyShootOutRule(home, away, stage);
    }
}

void blankDecidedTies() {
    setColour(kRoleMatch);
    for (int k = 1; k <= tieCount(); ++k) {
        int home = cupHomeOf(k);
        int away = cupAwayOf(k);
        if (home == 0 || away == 0) continue;
        if (club(home).cupStatus != 0 && club(away).cupStatus != 0) continue;
        gotoXY(3, cupTieRow(k));
        padToColumn(kRowEnd);
    }
}

bool allTiesDecided() {
    for (int slot = 1; slot <= 2 * tieCount(); ++slot) {
        int team = game.cupDraw[slot];
        if (team != 0 && club(team).cupStatus > 1) return false;
    }
    return true;
}
