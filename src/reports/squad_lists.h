// Small routines that list or count a club's players: the player chooser on the office squad
// list, the eleven and the bench after a formation or before the cup final, the long name of a
// position, and the counts by position and nationality. Called by the office, the cup, the
// market and the salaries; calls the screen toolkit.
#pragma once

#include "platform/codepage.h"

// Lets the coach pick a player on the office squad list whose lockRounds is at most lockLimit;
// returns his squad slot 1..squadCount, or 0 for none or Esc.
int choosePlayer(int club, int lockLimit);
// The club's name and its eleven (onPitch = 1) as a slanting list 1..11, in the current window.
void showLineup(int club, int column);
// "SUPLENTES" and the substitutes numbered 12..16 by bench place, in the current window.
void showBench(int club, int column);
// The long name of the player's position at the cursor ("Guarda-redes", "Defesa", ...).
void writePositionName(int player);
// The player's position code as the lists show it: the data files' "gr", "df", "md", "av" in
// Portuguese, the language's own in a translation ("GK", "DF", "MF", "FW").
TextView positionCodeOf(int player);
// The player's position and strength as a sentence says them ("Guarda-redes de força 14";
// "a goalkeeper of strength 14" in English).
void writePositionAndStrength(int player);
// Squad players whose position is code ("gr", "df", "md", "av").
int countPosition(int club, const char* code);
// Squad players of that position who are foreigners to the club.
int countForeign(int club, const char* code);
// Foreigners in the squad.
int countForeignPlayers(int club);
