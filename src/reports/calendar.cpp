// The calendar report: the club's fourteen rounds with the scores of those played.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

// Lists one club's rounds down one half of the left panel, straight from the game records.
// showCalendar clears that half in the club's colours, then has writeCalendarRound add a line for
// each round. The lines follow the cursor from row 4, so the order of the calls is the order on
// the screen. A score is added just for rounds already played.
void writeCalendarRound(int club, int column, int round, int weekRound, char matchKind) {
    const Team& t = game.teams[club];
    gotoXY(column, whereY());
    writeText(game.teams[opponentOf(club, round)].name.view());
    writeText(" "_cp);
    writeText(playsAtHome(club, round) ? "C "_cp : "F "_cp);
    if (round <= lastPlayedRound(weekRound, matchKind)) {
        writeNumber(t.roundGoalsFor[round]);
        writeText(":"_cp);
        writeNumber(t.roundGoalsAgainst[round]);
    }
    endLine();
}

}  // namespace

void showCalendar(int club, int column, char matchKind) {
    const int weekRound = game.currentRound;
    setColour(kRoleMatch);
    setWindow(49, 8, 78, 19);
    clearWindow();
    setColour(club);
    if (column == 2) setWindow(2, 2, 23, 19);
    else setWindow(24, 2, 46, 19);
    clearWindow();
    gotoXY(2, 2);
    writeText(game.teams[club].name.view());

    // In this wider window column 24 is screen column 25, the column where the name stands in the
    // right half's own window.
    setWindow(2, 2, 46, 19);
    gotoXY(1, 4);
    for (int r = 1; r <= kRoundsPerSeason; ++r) writeCalendarRound(club, column, r, weekRound, matchKind);
    setFullWindow();
}
