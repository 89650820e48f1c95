// The prizes ("PREMIOS"): the prize money of the season.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"

namespace {

// Prints a fixed table of prizes in a framed panel and waits for Esc. showPrizes walks kPrizeLines
// in order, so the order in the table is the order on the screen, and an entry with an empty label
// becomes a blank row. Labels are stored untranslated and go through translate() as they are
// drawn.
struct PrizeLine {
    TextView label;        // the label, padded to the amounts' column (translate() it); empty: blank
    std::int32_t amount;   // the prize
};
const PrizeLine kPrizeLines[] = {
    {" VENCEDOR DO CAMPEONATO     "_pt, kPrizeChampion},
    {" 2º CLASSIFICADO            "_pt, kPrizeRunnerUp},
    {" 3º CLASSIFICADO            "_pt, kPrizeThird},
    {{}, 0},
    {" VENCEDOR DA TAÇA           "_pt, kPrizeCupWinner},
    {{}, 0},
    {" MELHOR ATAQUE              "_pt, kPrizeBestAttack},
    {" MELHOR DEFESA              "_pt, kPrizeBestDefence},
    {" MELHOR MARCADOR            "_pt, kPrizeTopScorer},
};

}  // namespace

void showPrizes() {
    clearScreenIn(kRoleOffice);
    setColour(kRoleAlert);
    drawSingleBox(22, 6, 59, 8);
    setColour(kRolePrize);
    centreOnRow(7, 23, 58, "PREMIOS"_cp);
    setColour(kRoleAlert);
    drawSingleBox(22, 9, 59, 19);
    setWindow(23, 10, 58, 18);
    setColour(kRolePrize);
    clearWindow();
    const int lines = static_cast<int>(sizeof kPrizeLines / sizeof kPrizeLines[0]);
    for (int i = 0; i < lines; ++i) {
        if (kPrizeLines[i].label.length > 0) {
            writeText(translate(kPrizeLines[i].label));
            writeNumber(kPrizeLines[i].amount, 7);
        }
        // Nine entries fill the nine rows 10 to 18 of the window, so a line end after the last one
        // would scroll the first away.
        if (i + 1 < lines) endLine();
    }
    setFullWindow();
    waitForEsc();
}
