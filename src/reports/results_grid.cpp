// The results grid: every home result of a division, a row per home club.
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

// One row of the grid: its left end, the cell fill, the separators and the right end.
void writeGridRow(TextView left, TextView nameFill, TextView cellFill, TextView separator, TextView right,
                  int diagonalCell) {
    writeText(left);
    writeText(nameFill);
    for (int cell = 1; cell <= kClubsPerDivision; ++cell) {
        writeText(separator);
        writeText(cell == diagonalCell ? "-----"_cp : cellFill);
    }
    writeText(right);
}

void drawResultsFrame() {
    const TextView blanks14 = "              "_cp;
    const TextView rule14 = "══════════════"_cp;
    writeGridRow("╔"_cp, rule14, "═════"_cp, "╦"_cp, "╗"_cp, 0);
    endLine();
    writeGridRow("║"_cp, blanks14, "     "_cp, "║"_cp, "║"_cp, 0);
    endLine();
    for (int slot = 1; slot <= kClubsPerDivision; ++slot) {
        writeGridRow("╠"_cp, rule14, "═════"_cp, "╬"_cp, "╣"_cp, 0);
        endLine();
        writeGridRow("║"_cp, blanks14, "     "_cp, "║"_cp, "║"_cp, slot);
        endLine();
    }
    writeGridRow("╚"_cp, rule14, "═════"_cp, "╩"_cp, "╝"_cp, 0);  // no line break: the window would scroll
}

// The first five characters of the name, padded with blanks when it is shorter.
void writeNameHead(const Team& t) {
    const TextView name = t.name.view();
    for (int i = 0; i < 5; ++i) writeChar(i < name.length ? name.bytes[i] : static_cast<std::uint8_t>(' '));
}

}  // namespace

void showResultsGrid(char matchKind) {
    const int weekRound = game.currentRound;
    const int club = game.currentTeam;
    const int division = divisionOf(club);
    clearScreenIn(kRoleMatch);
    setColour(club);
    drawPlainBox(9, 3, 72, 21);
    setWindow(9, 3, 73, 21);
    drawResultsFrame();

    gotoXY(3, 2);
    writeOrdinal(division, "ª DIVISÄO"_cp);
    for (int i = 1; i <= kClubsPerDivision; ++i) {
        const Team& t = game.teams[firstTeamOf(division) + i - 1];
        writeAt(2, 2 * i + 2, t.name.view());
        gotoXY(6 * i + 10, 2);
        writeText("║"_cp);
        writeNameHead(t);
    }

    for (int r = 1; r <= lastPlayedRound(weekRound, matchKind); ++r) {
        for (int i = 1; i <= kClubsPerDivision; ++i) {
            const int home = firstTeamOf(division) + i - 1;
            if (!playsAtHome(home, r)) continue;
            const int j = divisionSlot(opponentOf(home, r));
            gotoXY(6 * j + 12, 2 * i + 2);
            writeNumber(game.teams[home].roundGoalsFor[r]);
            writeText(":"_cp);
            writeNumber(game.teams[home].roundGoalsAgainst[r]);
        }
    }
    setFullWindow();
    waitForEsc();
}
