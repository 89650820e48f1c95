// The office of a human coach: the visit before every league match and cup match. Called by the
// match day's turns (season/match_day); calls the reports, the squad lists, the help panel, the line-up
// selection, the market, the stadium, the saved games and the coach roster.
#pragma once

// One office visit of the club's human coach; returns with the line-up and bench set for the
// match. kind is 'c' before a league match, 't' before a cup match. A coach who quits ends the
// program here; a club whose coach stops being human gets the computer's turn instead.
void runOffice(int club, char matchKind);
// " SAïR PARA O DOS ?": S clears the screen and ends the program with status 1; returns on N.
void confirmQuit();
