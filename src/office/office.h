// The office of a human coach: the visit before every league match and cup match.
#pragma once

// One office visit of the club's human coach; returns with the line-up and bench set for the
// match. kind is 'c' before a league match, 't' before a cup match.
void runOffice(int club, char matchKind);
