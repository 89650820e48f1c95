// Cup ties: the cup's own result model, the goals spread over 120 minutes, the live screens of a
// first leg and of a second leg or final (extra time, penalties), and the rules that settle a tie.
// Called by the cup days (season/cup_day); calls the cup's tie list (cup/draw), the line-ups,
// substitutions and scorer tables (match/) and the screen toolkit.
#pragma once

// Checkpoints passed to decideTies.
inline constexpr int kAfterNinetyMinutes = 2;  // the two-legged rule after a second leg's 90 minutes
inline constexpr int kAfterExtraTime = 3;      // the same rule once extra time is over
inline constexpr int kFinalRule = 4;           // a single match: only its goals count
inline constexpr int kAfterPenaltyKick = 10;   // stage 10 + s: after kick s of the shoot-out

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

// The 90 minutes of a first leg; afterwards every club keeps its firstLegGoals and the two slots
// of every tie change places, so that the second leg is played at the other ground.
void showFirstLegLive();
// The 90 minutes of a second leg (or the final), then extra time and the shoot-out while ties
// stay level; ends with cupStatus 1 for the clubs through and 0 for the others. atHalfTime says
// whether the computer's tables built before kick-off still stand at half time.
void showSecondLegLive(ComputerTables atHalfTime = ComputerTables::rebuild);
