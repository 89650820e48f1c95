// The office's own state, alive only while a human coach's office visit runs. It sits with the
// records because the player chooser of the squad lists reads the list numbers the office wrote.
// Written by the office (office/), read by the squad lists (reports/).
// Calls the key table (the number of office commands).
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/one_based.h"
#include "platform/key_table.h"

// The office's commands, numbered by the office slots of the key table.
inline constexpr int kOfficeCommandCount = officeSlotCount();

struct OfficeState {
    std::uint8_t commandEnabled[kOfficeCommandCount] = {};  // per command index, recomputed before every redraw
    std::int16_t commandIndex = 0;                // the office slot of the command key just read (key table)
    std::int16_t helpPage = 1;                    // help page 1..4 in the right-hand panel; 1 when the office opens
    OneBased<std::int16_t, kMaxSquad, "office.listNumber"> listNumber; // per squad slot, the row the squad list gave that player
    std::uint8_t redrawSquad = 1;                 // the panels to redraw after a command: squad list,
    std::uint8_t redrawClub = 1;                  // club panel,
    std::uint8_t redrawFormation = 1;             // formation frame and help page,
    std::uint8_t redrawFinances = 1;              // finances,
    std::uint8_t redrawMatch = 1;                 // and the match panel
};

// The office of the visit that runs now.
extern OfficeState office;

// Every field back to its start value (between tests).
void resetOfficeState();
