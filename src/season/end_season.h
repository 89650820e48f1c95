// The end of a season: place money, records, prizes, promotion and relegation, champions.
// Called by the season loop (season/season); calls core/ (money, records) and the screen toolkit.
#pragma once

// Runs once a season, after the cup final: pays the first division's place money, updates the
// clubs' league records, pays and shows the season prizes, moves two clubs up and two down
// between neighbouring divisions, puts each division back in slot order and enters the
// first-division champion in the honours.
void endSeason();
// The season prizes: every club of the best attack and of the best defence, and the club of every
// player with the top scorer's tally (once for each), is paid its prize.
void paySeasonPrizes();
// The prize screen "PREMIOS DA TEMPORADA" of those prizes; it stays up after the call. Only
// paints.
void showSeasonPrizes();
// Exchanges the complete records of slots a and b: everything a club owns moves with it.
void swapTeams(int a, int b);
