// The office visit. The office screen and its commands come with their own work; until then the
// coach's club goes into its matches with the strongest eleven and its bench, so they can be played.
#include "office/office.h"

#include "match/lineup.h"

void runOffice(int club, char matchKind) {
    (void)matchKind;
    selectStrongestEleven(club);
    selectBench(club);
}
