// What every match day does for its clubs, league round or cup day alike: the line-ups start
// cleared, each club takes its turn and pays a round of wages after it, and clubs in debt are
// made to sell. Called by the league round and the cup days; calls the office, the computer's
// moves and the auction.
#pragma once

#include "club/squad_sums.h"

// onPitch of all 512 players back to 0.
void clearLineups();
// The turn of a club before its match: its cash cut back to the cap (capMoney), then the office
// for a human coach or the computer's moves otherwise, for a day of kind kLeagueDay or kCupDay;
// then the wages of its squad as it stands after the turn are taken from its money (which may go
// below 0). The clubs' turns of one match day share the book: one club's turn changes salaries
// and squads only through the reviews and the auctions, which keep it true, so each squad is
// summed once a day, not at every review and every bid.
void takeTurnAndPay(int club, char day, SquadBook& book);
// Every club in debt whose squad has at least fewestOffered players puts one of them, chosen at
// random, up for auction. The sales share the book (which must hold the squads as they stand
// after the day's matches, or nothing) and keep it true: nothing changes a squad, a salary or a
// strength between them and the next day's turns, which go on with it.
void forceSalesOfClubsInDebt(int fewestOffered, SquadBook& book);
