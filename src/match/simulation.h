// The scores of a league round: expected goals, dice, minutes, results and the tables.
// Called by the league round, the league's halves (match/goals), the cup draw and the sackings;
// calls the fixtures, the line-ups and the random generator.
#pragma once

// Wins minus defeats among the five letters of the club's form.
int formBalance(int team);
// Adds points / (squad strength) to the merit of the club's coach.
void creditCoach(int club, int points);
// 2.0, 1.5, 1.0, 0.9 for divisions 1..4.
double divisionDivisor(int division);
// Expected goals before the dice, clamped to 0..11.
int expectedHomeGoals(int home, int away);
int expectedAwayGoals(int home, int away);
void simulateRoundGoals();
void spreadGoalMinutes();
void recordRoundResults();
void sortDivisionTables();
