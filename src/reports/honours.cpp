// The honours report ("PALMARES"): the divisions played, the titles and the cup record of
// two clubs.
#include "reports/season_reports.h"

#include <cstdint>

#include "core/game_state.h"
#include "core/rules.h"
#include "reports/report_screen.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

// Draws two clubs' records in two boxes, one above the other. showHonours draws the heading and
// calls drawHonoursBox for each club, which writes the divisions on the left and the titles on the
// right. The line writers move down with the cursor inside the window set for them, so the window
// must be set before they run. Counts of zero leave no line and no gap.
void writePlural(std::int32_t count) {
    if (count >= 2) writeText("s"_cp);
}

void writeDivisionLines(const Team& t, bool second) {
    for (int d = 1; d <= 4; ++d) {
        const std::int32_t seasons = t.seasonsInDivision[d];
        if (seasons <= 0) continue;
        writeOrdinal(d, second ? "ª DIVISÄO: "_cp : "ª DIVISAO: "_cp);
        writeNumber(seasons);
        // TRANSLATORS: the rest of the row is blank: up to 7 cells
        writeText(" época"_cp);
        writePlural(seasons);
        endLine();
    }
}

// One cup line: the count, " presença" (with its plural) and where.
void writePresenceLine(std::int32_t count, TextView presence, TextView stage) {
    writeNumber(count);
    writeText(presence);
    writePlural(count);
    writeText(stage);
    endLine();
}

void writeTitleLines(const Team& t, bool second) {
    const std::int32_t titles = t.championships[1];
    // The plural falls inside the phrase here, so writePlural, which adds its "s" at the end,
    // cannot make it.
    if (titles == 1) {
        writeText("1 campeonato da 1ª divisäo"_cp);
        endLine();
    } else if (titles > 1) {
        writeNumber(titles);
        writeText(" campeonatos da 1ª divisäo"_cp);
        endLine();
    }
    const std::int32_t finals = t.cupHistory[1];
    if (finals > 0) writePresenceLine(finals, " presença"_cp, " na final da taça"_cp);
    const std::int32_t cups = t.cupHistory[17];
    if (cups > 0) {
        writeNumber(cups);
        writeText(" taça"_cp);
        writePlural(cups);
        endLine();
    }
    // An earlier stage is told just for a club without a final, and then the best one alone: with
    // cupHistory[2] = 0 and cupHistory[4] = 3 the line is "3 presenças nos quartos-de-final".
    if (finals > 0) return;
    if (t.cupHistory[2] > 0)
        writePresenceLine(t.cupHistory[2], " presença"_cp, " nas meias-finais"_cp);
    else if (t.cupHistory[4] > 0)
        writePresenceLine(t.cupHistory[4], " presença"_cp, " nos quartos-de-final"_cp);
    else if (t.cupHistory[8] > 0)
        writePresenceLine(t.cupHistory[8], second ? " presenca"_cp : " presença"_cp, " na 2ª eliminatória"_cp);
}

void drawHonoursBox(int club, int top, int bottom, bool second) {
    const Team& t = game.teams[club];
    setColour(club);
    drawSingleBox(2, top, 79, bottom);
    setWindow(4, top + 1, 78, bottom - 1);
    writeText(t.name.view());
    endLine();
    endLine();
    writeDivisionLines(t, second);
    // The name and two line ends bring the left column to row top + 3; starting this window there
    // sets the first title line level with the first division line.
    setWindow(40, top + 3, 78, bottom - 1);
    writeTitleLines(t, second);
    setFullWindow();
}

}  // namespace

void showHonours(int club, int second) {
    clearScreenIn(kRoleMatch);
    setColour(kRolePanel);
    drawSingleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 79, "PALMARES"_cp);
    drawHonoursBox(club, 6, 14, false);
    drawHonoursBox(second, 16, 24, true);
}
