// The cup's calendar, the one table of its rounds and of the days they are played on: the cup
// days of the season loop, the second legs of the gates and of the office, the rounds' names on
// the tie list and in the office, and a round's number from its ties all follow from it.
// Called by the season loop and the cup days (season/), the gates (match/), the tie list (cup/)
// and the office; calls nothing.
#pragma once

#include <iterator>

#include "core/game_state.h"
#include "platform/codepage.h"

// A round of the cup, in the order they are played.
struct CupRound {
    int ties;             // ties of the round: 16, 8, 4, 2, then 1 (the final)
    TextView name;        // "1ª ELIMINATORIA" .. "FINAL" (CP437, Portuguese: translate() it)
    TextView headingGap;  // what stands between the name and "(1ª MAO)" in the tie list's heading
};
inline constexpr CupRound kCupRounds[] = {
    {16, "1ª ELIMINATORIA"_pt, " ("_pt},
    {8, "2ª ELIMINATORIA"_pt, " ("_pt},
    {4, "QUARTOS DE FINAL"_pt, "  ("_pt},
    {2, "MEIAS FINAIS"_pt, " ("_pt},
    {1, "FINAL"_pt, ""_pt},
};
inline constexpr int kCupRoundCount = static_cast<int>(std::size(kCupRounds));

// A cup day: a leg of a cup round, played after a league round.
struct CupDate {
    int afterRound;  // the league round it follows; the final comes after the last one
    int cupRound;    // 1..kCupRoundCount, the entry of kCupRounds
    int leg;         // 1 or 2; the final is a single match, its leg 1
};
inline constexpr CupDate kCupDates[] = {
    {2, 1, 1}, {3, 1, 2}, {5, 2, 1}, {6, 2, 2}, {8, 3, 1}, {9, 3, 2}, {11, 4, 1}, {12, 4, 2},
    {kRoundsPerSeason, 5, 1},
};

// The round of a date, and the ties of a round or of a date.
const CupRound& cupRoundAt(int cupRound);
inline int tiesOf(const CupDate& date) { return cupRoundAt(date.cupRound).ties; }
// True for the final's date.
inline bool isFinal(const CupDate& date) { return date.cupRound == kCupRoundCount; }
// The cup day after league round r; nullptr when none follows it.
const CupDate* cupDateAfter(int round);
// True when the cup day after league round r is a second leg.
bool isSecondLegRound(int round);
// The number 1..kCupRoundCount of the round with that many ties; 0 for none.
int cupRoundOf(int ties);
// The ties of the cup round whose draw stands while league round r (1..14) is played: the round
// of the next cup day on or after it (16 for rounds 1..3, 8 for 4..6, .. 1, the final, for 13
// and 14).
int cupTiesDuringRound(int round);
