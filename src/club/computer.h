// The computer's turn for a club without a human coach, before every league round and cup day
// it plays. Called by the match day's turns (season/match_day) and the office (when the club's
// coach is no longer a person); calls the auction, the squad sums, the stand price and the line-ups.
#pragma once

#include "club/squad_sums.h"

// The club's turn: salaries, stands, a possible sale, then the eleven and the bench. kind is
// 'c' before a league match, 't' before a cup match; it does not change the turn.
void runComputerClub(int club, char matchKind);
// The same turn reading the squads' sums from the match day's book, which it keeps true.
void runComputerClub(int club, char matchKind, SquadBook& book);
// Up to five random players looked at; the first one free to renegotiate gets a new salary from
// what his strength earns at his club and at a random club of its division. The sums come from
// the turn's book, and the new salary goes into it (setSalary).
void reviewSalary(int club, SquadBook& book);
// A new stand when the ground was at least 70% full over the last five gates, paid even into
// debt while the club has fewer than 10 stands.
void buildStandIfNeeded(int club);
// A random player may be put up for auction: a weak home player now and then, a foreigner
// whose protection has run out, a spare foreign goalkeeper. The sums come from the turn's book.
void considerSale(int club, SquadBook& book);
