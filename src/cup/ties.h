// Cup ties: the cup's own result model, the goals spread over 120 minutes and scored, the
// pauses where the match is drawn again, the shoot-out and the rules that settle a tie; and the
// pieces of the live tie list that show them (each says it only paints). Called by the live cup
// match (season/cup_match), which calls each rule and then the piece that shows it; calls the
// cup's tie list (cup/draw), the goals, line-ups, substitutions and scorer tables (match/) and
// the screen toolkit.
#pragma once

#include "core/game_state.h"
#include "platform/codepage.h"

inline constexpr int kCupHalfTime = 45;       // the last minute of the first half
inline constexpr int kCupFullTime = 90;
inline constexpr int kCupExtraHalfTime = 105;
inline constexpr int kCupMinutes = 120;       // the minute flags cover extra time too
inline constexpr int kMaxTies = kTeamCount / 2;

// Checkpoints passed to decideTies.
inline constexpr int kAfterNinetyMinutes = 2;  // the two-legged rule after a second leg's 90 minutes
inline constexpr int kAfterExtraTime = 3;      // the same rule once extra time is over
inline constexpr int kFinalRule = 4;           // a single match: only its goals count
inline constexpr int kAfterPenaltyKick = 10;   // stage 10 + s: after kick s of the shoot-out
// No shoot-out goes on past this kick (a hundred each, which a real one never nears): a tie still
// level after it goes to the club ahead, or to the home club, so that every shoot-out ends.
inline constexpr int kLastPenaltyKick = 200;

// matchGoals of both clubs of every tie of the round (cupSize ties), after clearing the goals and
// minute flags of all 32 clubs.
void simulateCupLeg();
// Every goal of every club still in the cup gets a minute 1..120 of its own.
void spreadCupGoalMinutes();
// "0" at both score columns of every tie row, in the current colours.
void showZeroScores();
// Settles the ties level so far at a checkpoint (see the constants above); a settled tie is left
// alone. The club through gets cupStatus 1, the other 0; a tie still level keeps both at the stage.
void decideTies(int stage);
// Blanks the rows of the ties already settled, so that only the level ones stay on the screen.
void blankDecidedTies();
// True when no club of the round has a cupStatus above 1.
bool allTiesDecided();
// What a pause does with the scorer tables of the computer's clubs: build them again (their
// players' condition or finishing changed since they were built), or, when nothing has touched
// their elevens, strengths or finishing since, only draw the goalkeeper's entry again. A human
// coach's club may have substituted: its table is always built again.
enum class ComputerTables { rebuild, stand };

// A goal of a cup match, where the tie list shows it. Written by scoreCupMinutes.
struct CupGoal {
    int minute;  // 1..120
    int tie;     // 1..cupSize
    bool home;   // scored by the home club of the tie, else by the away club
    int team;    // the scoring club
    int score;   // its matchGoals with this goal
    int scorer;  // the player who scored it; 0 for an empty scorer table
};
// Room for every minute of every tie.
inline constexpr int kMostCupGoals = kCupMinutes * kMaxTies;

// A club with a human coach among the clubs whose cupStatus is at least minStatus.
bool humanInPlay(int minStatus);
// Kick-off of a leg: the coaches of the clubs in the cup count a match, and every score is 0.
void startCupMatch();
// The goals of minutes first..last, minute by minute and tie by tie, of the ties in play (in
// extra time only those still level after 90 minutes), each scored (match/goals); when both
// clubs of a tie have a goal in the same minute only the home goal counts. Returns how many.
int scoreCupMinutes(int first, int last, bool extraTime, CupGoal goals[]);
// The minutes first..last on the tie list: each minute's goals, then the minute and its pause
// (longer with a human coach in play). Only paints.
void showCupMinutes(int first, int last, bool human, const CupGoal goals[], int count);
// The status row (row 25): a text, or blanks over its first count columns. Only paints.
void showCupStatus(TextView text);
void blankCupStatus(int count);
// A pause's word on the status row ("INTERVALO", "PROLONGAMENTO"), which a listener is told.
void showCupPause(TextView text);
// Tells a listener "FIM DO JOGO" and each tie's score, the human coaches' ties first.
void announceCupResults();
// The half-time pause, longer with a human coach in play.
void pauseAtHalfTime(bool human);
// The pause of a half: the coaches of the clubs whose cupStatus is at least minStatus may
// substitute, and the match is drawn again from the elevens as they now stand; the score so far
// stays, and only the minutes still to come of the new draw will count. tables says whether the
// computer's scorer tables still stand (see ComputerTables).
void redrawCupMatch(int minStatus, ComputerTables tables);
// The tie list of that leg again, with the scores so far. Only paints.
void showRedrawnTies(int leg);
// After a first leg every club keeps its firstLegGoals and the two slots of every tie change
// places, so that the second leg is played at the other ground.
void keepFirstLegAndChangeEnds();
// The shoot-out starts from 0 all; its tie list shows the ties still level (showShootOut only
// paints).
void startShootOut();
void showShootOut();
// Kick k of every tie still level: the home clubs on odd kicks (7 in 10 score), the away clubs
// on even ones (8 in 10). Announced before by showPenaltyKick, its scores shown after by
// showPenaltyScores (both only paint and wait).
void showPenaltyKick(int kick, bool human);
void takePenaltyKick(int kick);
void showPenaltyScores(int kick, bool human);
// The end of the ties: cupStatus 1 for the clubs through, 0 for the others.
void closeTies();
