// Crowds and gate receipts of league and cup matches, and the last-five gate history.
// Called by the league round, the cup draw and the office; calls core/, the random generator and
// the waits.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// The price of a ticket from its base price and the economic index (a multiple of 5).
int matchTicketPrice(double basePrice);
// The interest of a league match, from the two table positions (never negative).
int leagueInterest(int homePosition, int awayPosition);
// Crowd of a league match; pays the home club and records the gate.
std::int32_t leagueGate(int home, int away);
// The gates of the round's 16 league matches, division by division in listing order: every
// home club is paid and keeps its crowd as lastAttendance, which the live screen shows.
void takeLeagueGates();
// Crowd of a cup match of a round with that many ties; pays the home club (both in the final).
std::int32_t cupGate(int home, int away, int ties);
// Drops the oldest gate and stores the record as the newest.
void appendGate(int club, const GateRecord& record);
