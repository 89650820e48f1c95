// The season's log for the history book: the season conductor tells it, after each rule has
// decided, what the cup legs, gates and sackings were, and at the season's end it turns the
// records of the game into the season's line of the book. It only reads the game's records:
// it draws no random number and changes nothing the rules read.
// Called by the season conductor (season/), the coach roster (storage/roster); calls core/,
// match/fixtures and the book (history/book).
#pragma once

#include "history/season_record.h"

// After a league round's matches (their goals and crowds): the round's records.
void noteLeagueRound(int round);
// After a cup day's gates were taken: the crowds of the ties.
void noteCupGates();
// A first leg's 90 minutes are over (before the ends change).
void noteFirstLeg();
// A second leg's (or the final's) 90 minutes are over and decided by the two-legged rule.
void noteSecondLegAfterNinety();
// Extra time is over and decided.
void noteAfterExtraTime();
// The shoot-out is over (the scores are its kicks).
void noteShootOut();
// The ties are closed: each tie's winner.
void noteTiesClosed();
// A human coach lost his club, was lured to another, or stopped playing.
void noteCoachSacked(int coach);
void noteCoachLured(int coach);
void noteCoachLeft(int coach);

// The season's league and cup are decided (before the prizes and the moves): its line is made
// from the tables, the cup, the scorers and the coaches, for closeSeasonInBook.
BookSeason recordDecidedSeason();
// After the season's end (prizes paid, clubs moved): each club's money, stands and supporters,
// and the season goes into the book.
void closeSeasonInBook(BookSeason& season);
