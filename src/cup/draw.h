// The cup draw and the screens every cup day shares: the draw with its reveal, the tie list, the
// clubs through (or the winner) and the presentation of the final; and who meets whom.
// Called by the cup days (season/cup_day: every draw, each followed by its reveal) and the cup
// ties (cup/ties); the office asks for a club's cup opponent. Calls the gates and the coach
// credit (match/), the squad lists and the honours (reports/) and the screen toolkit.
#pragma once

#include <string>

// The tie list shows the clubs and the crowds before a leg, and the running scores during it.
enum class CupTiesMode {
    preMatch,  // the clubs and the gates taken before kick-off
    results,   // the scores of the match being played as well
};

// Draws the round of cupSize ties among the clubs whose cupStatus is 1 into cupDraw; after the
// final (cupSize 0) the winner is left alone in slot 1.
void drawCup();
// The draw screen of the round drawCup drew, for two ties or more: the clubs in the cup, then
// the ties revealed one club at a time as if drawn then; the final has no screen. Only paints.
void showCupDraw();
// The gate of every tie of the current round in play, in the tie list's order (cup/gate's
// cupGate: the home club is paid, both clubs in the final).
void takeCupGates();
// The tie list of the current round for leg 1 or 2, with the gates takeCupGates took. Only paints.
void showCupTies(int leg, CupTiesMode mode);
// The clubs through (or the winner of the final) by division. Only paints.
void showCupQualifiers();
// The end of a cup round: the coaches of the clubs through are credited, the winner of the
// final is paid and joins the cup winners, and cupSize is halved for the next draw.
void closeCupRound();
// The presentation of the final between the clubs of slots 1 and 2: the clubs each knocked out,
// their honours, both line-ups and benches. Only paints.
void showCupFinal(int first, int second);
// The club sharing the tie of team in cupDraw (slots 2k-1 and 2k form a tie); 0 when team is
// not in the current draw.
int cupOpponentOf(int team);
// The home and away clubs of tie k (cupDraw slots 2k-1 and 2k); 0 for an empty slot. The tie
// list here and the live cup screen (cup/ties) read the draw through them.
int cupHomeOf(int tie);
int cupAwayOf(int tie);
// The screen row of tie k in the tie list, where the live cup screen also writes its scores.
int cupTieRow(int tie);
// True for a tie of two clubs still in the cup (neither slot empty, neither club settled out).
bool tieInPlay(int home, int away);
// The heading of the tie list: "1ª ELIMINATORIA (1ª MAO)" .. "FINAL" (CP437 bytes).
std::string cupRoundHeading(int ties, int leg);
