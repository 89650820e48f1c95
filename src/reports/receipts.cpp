// The last receipts ("ULTIMAS RECEITAS"): the club's last home gates.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

void showReceipts(int club) {
    // The screen is cleared in the colours the caller left current (the club's in the office).
    setFullWindow();
    clearWindow();
    drawSingleBox(1, 1, 80, 3);
    centreOnRow(2, 2, 79, "ULTIMAS RECEITAS"_cp);
    drawSingleBox(1, 4, 80, 18);
    writeAt(3, 5, "ADVERSARIO        JOGO   BILHETES     ESPECTADORES    RECEITA"_cp);
    endLine();
    endLine();
    endLine();
    for (int i = 1; i <= 5; ++i) {
        const GateRecord& gate = game.teams[club].gateHistory[i];
        if (gate.receipts <= 0) continue;
        const int row = whereY();
        writeAt(3, row, gate.opponentName.view());
        // TRANSLATORS: the column is blank up to the ticket price at 31: up to 6 cells
        writeAt(21, row, gate.matchKind == 1 ? "CAMP"_cp : "TAÇA"_cp);
        gotoXY(31, row);
        writeNumber(gate.ticketPrice, 3);
        gotoXY(44, row);
        writeNumber(gate.spectators, 6);
        gotoXY(56, row);
        writeNumber(gate.receipts, 8);
        endLine();
        endLine();
    }
}
