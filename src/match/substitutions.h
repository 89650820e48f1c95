// The half-time substitution screen of a club with a human coach: who is on the pitch, who is on
// the bench, and the swap of one for the other.
// Called by the league's half time (match/goals) and the cup ties; calls the line-ups and the
// screen toolkit.
#pragma once

#include "core/game_state.h"
#include "core/one_based.h"

// What the screen keeps while it is open.
struct SubstitutionScreen {
    int club = 0;                     // the club making the substitution
    int opponent = 0;                 // its opponent, shown with its score
    OneBased<int, kElevenSize, "SubstitutionScreen.pitch"> pitch;          // squad places of the eleven: "gr", "df", "md", "av", squad order; 0 = empty
    int foreigners = 0;               // foreigners in the pitch list (F)
    int incoming = 0;                 // bench place 1..5 of the player coming on; 0 = none (c)
    int outgoing = 0;                 // pitch list entry 1..11 of the player going off; 0 = none (o)
    OneBased<bool, kElevenSize, "SubstitutionScreen.mayComeOff"> mayComeOff;    // per pitch list entry: may it make way for the incoming player
};

// The whole screen; returns at once unless the club has a human coach with substitutions left.
void showSubstitutions(int club, int opponent);

// The pitch list and F from the club's onPitch flags.
void buildPitchList(SubstitutionScreen& screen);
// The screen itself, from the pitch list and the bench.
void drawSubstitutions(const SubstitutionScreen& screen);
// Picks the bench player to come on (incoming stays 0 after Esc or when nobody may make way).
void chooseIncoming(SubstitutionScreen& screen);
// Picks the player to go off; Esc or a refused choice clears both choices. The choosers only
// choose: the club's records change in applySubstitution alone.
void chooseOutgoing(SubstitutionScreen& screen);
// The substitution chosen: one of the club's substitutions used, the two players swapped, the
// bench closed up and attack and defence recomputed.
void applySubstitution(const SubstitutionScreen& screen);
