// The cup's calendar, looked up.
#include "core/cup_calendar.h"

const CupRound& cupRoundAt(int cupRound) { return kCupRounds[cupRound - 1]; }

const CupDate* cupDateAfter(int round) {
    for (const CupDate& date : kCupDates)
        if (date.afterRound == round) return &date;
    return nullptr;
}

bool isSecondLegRound(int round) {
    const CupDate* date = cupDateAfter(round);
    return date != nullptr && date->leg == 2;
}

int cupRoundOf(int ties) {
    for (int r = 1; r <= kCupRoundCount; ++r)
        if (cupRoundAt(r).ties == ties) return r;
    return 0;
}

int cupTiesDuringRound(int round) {
    for (const CupDate& date : kCupDates)
        if (date.afterRound >= round) return tiesOf(date);
    return 0;
}
