// The last transfers ("ULTIMAS TRANSFERENCIAS REALIZADAS").
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "reports/squad_lists.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"

// Draws the report in one pass: cleared screen, title box in the current team's colours, table
// box, one row for each record, then a wait for Esc. Records are read from index 1, and the first
// whose player number is out of range ends the list.
void showTransfers() {
    const int club = game.currentTeam;
    clearScreenIn(kRoleHighlight);
    setColour(club);
    drawSingleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 78, "ULTIMAS TRANSFERENCIAS REALIZADAS"_cp);
    drawSingleBox(2, 6, 79, 24);
    writeAt(4, 7, "JOGADOR           PS FÇ NAC     DE                PARA               ORD   "_cp);
    for (int i = 1; i <= kTransferCount; ++i) {
        const TransferRecord& entry = game.transfers[i];
        // Checked before the number indexes game.players; later records are not looked at.
        if (entry.player < 1 || entry.player > kPlayerCount) break;
        const Player& p = game.players[entry.player];
        // Record 1 goes on row 9; the frame's bottom edge is row 24, so record 15 (row 23) is the
        // last that fits inside.
        const int row = 8 + i;
        writeAt(4, row, p.name.view());
        writeAt(22, row, positionCodeOf(entry.player));
        gotoXY(25, row);
        writeNumber(entry.strength, 2);
        writeAt(28, row, p.nationality.view());
        writeAt(36, row, entry.fromTeam.view());
        writeAt(54, row, entry.toTeam.view());
        gotoXY(73, row);
        writeNumber(entry.price, 5);
    }
    waitForEsc();
}
