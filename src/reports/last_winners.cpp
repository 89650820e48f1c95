// The last winners ("ULTIMOS VENCEDORES"): the league champions and cup winners with their
// coaches.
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

// Shows two lists side by side, league champions on the left and cup winners on the right, and
// waits for Esc. writeWinnerList picks the entries with a valid coach and gives writeWinner the
// row for each. The team's name comes from the honour entry itself, the coach's name and colour
// from the coach table.
void writeWinner(const HonourRecord& entry, int row, int teamColumn, int coachColumn) {
    const Coach& coach = game.coaches[entry.coach];
    setColour(coach.human == 1 ? kRolePrompt : kRoleHeading);
    writeAt(teamColumn, row, entry.teamName.view());
    writeAt(coachColumn, row, coach.name.view());
}

void writeWinnerList(const HonourList& list, int teamColumn, int coachColumn) {
    int row = 5;
    for (int i = 1; i <= kHonourCount; ++i) {
        // This check must come before writeWinner, which uses the number as an index into
        // game.coaches. A skipped entry does not advance row, so the list has no gaps.
        if (list[i].coach < 1 || list[i].coach > kCoachCount) continue;
        writeWinner(list[i], row++, teamColumn, coachColumn);
    }
}

}  // namespace

void showLastWinners() {
    clearScreenIn(kRoleFrame);
    drawDoubleBox(2, 1, 79, 3);
    setColour(kRoleHeading);
    centreOnRow(2, 3, 78, "ULTIMOS VENCEDORES"_cp);
    setColour(kRoleFrame);
    drawSingleBox(2, 4, 39, 25);
    drawSingleBox(42, 4, 79, 25);
    setColour(kRoleHeading);
    writeAt(4, 4, "CAMPEONATO"_cp);
    writeAt(44, 4, "TAÇA"_cp);
    writeWinnerList(game.leagueChampions, 4, 22);
    writeWinnerList(game.cupWinners, 44, 62);
    gotoXY(1, 1);
    waitForEsc();
}
