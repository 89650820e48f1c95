// The league tables: all four divisions after a round, and one division split into home and
// away games.
#include "match/tables.h"

#include <string>

#include "core/game_state.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"

namespace {


// Where each division stands on the round table.
struct DivisionPanel {
    int boxLeft, boxTop, boxRight, boxBottom;  // corners of its box
    int x0;                                    // text column: the title and the club names
    int y0;                                    // base row: the title; place p on row y0 + p
};

const DivisionPanel kDivisionPanels[kDivisionCount] = {
    {2, 5, 39, 14, 3, 5},
    {2, 15, 39, 24, 3, 15},
    {41, 5, 78, 14, 42, 5},
    {41, 15, 78, 24, 42, 15},
};

void append(std::string& out, TextView text) { out.append(reinterpret_cast<const char*>(text.bytes), text.length); }

// The season counters as both tables show them; only the wins column differs in width.
void writeSeasonRecord(const Team& t, int winsWidth) {
    writeNumber(t.wins, winsWidth);
    writeNumber(t.draws, 3);
    writeNumber(t.defeats, 3);
    writeNumber(t.goalsFor, 4);
    writeText(":"_cp);
    writeNumber(t.goalsAgainst, 2);
    writeNumber(t.points, 4);
}

void writeRoundTableRow(int team, const DivisionPanel& panel, int place) {
    const Team& t = game.teams[team];
    setColour(team);
    gotoXY(panel.x0, panel.y0 + place);
    writeText(t.name.view());
    padToColumn(panel.x0 + 17);
    gotoXY(panel.x0 + 16, panel.y0 + place);
    writeSeasonRecord(t, 3);
}

// One side (home or away) of a club's record, rebuilt from the round goals.
struct SideRecord {
    int games = 0;         // matches played on this side
    int wins = 0;          // won
    int draws = 0;         // drawn
    int defeats = 0;       // lost
    int goalsFor = 0;      // scored
    int goalsAgainst = 0;  // conceded
};

void countMatch(SideRecord& side, int scored, int conceded) {
    ++side.games;
    side.goalsFor += scored;
    side.goalsAgainst += conceded;
    if (scored > conceded) ++side.wins;
    else if (scored == conceded) ++side.draws;
    else ++side.defeats;
}

// The home and away records of rounds 1..rounds.
void splitHomeAway(int team, int rounds, SideRecord& home, SideRecord& away) {
    const Team& t = game.teams[team];
    for (int r = 1; r <= rounds; ++r) {
        const bool atHome = playsAtHome(team, r);
        countMatch(atHome ? home : away, t.roundGoalsFor[r], t.roundGoalsAgainst[r]);
    }
}

void writeSideCell(int column, int row, const SideRecord& side) {
    gotoXY(column, row);
    writeText(" "_cp);
    writeNumber(side.games, 1);
    writeNumber(side.wins, 3);
    writeNumber(side.draws, 2);
    writeNumber(side.defeats, 2);
    writeNumber(side.goalsFor, 3);
    writeText(":"_cp);
    writeNumber(side.goalsAgainst, 2);
    writeText(" "_cp);
}

void writeTotalCell(int row, int team, int rounds) {
    const Team& t = game.teams[team];
    gotoXY(53, row);
    writeText(" "_cp);
    writeNumber(rounds, 2);
    writeSeasonRecord(t, 4);
    writeText(" "_cp);
}

// Blanks in the current colours over the four cells of a row: the club's band.
void padCells(int row) {
    const int cells[4][2] = {{2, 18}, {19, 35}, {36, 52}, {53, 78}};
    for (const auto& cell : cells) {
        gotoXY(cell[0], row);
        padToColumn(cell[1]);
    }
}

void drawHomeAwayFrame() {
    const TextView lines[] = {
        "╔════════════════════════════════════════════════════════════════════════════╗"_cp,
        "║                                                                            ║"_cp,
        "╟────────────────┬────────────────┬────────────────┬─────────────────────────╢"_cp,
        "║                │      CASA      │      FORA      │          TOTAL          ║"_cp,
        "║                │ J  V E D   G   │ J  V E D   G   │  J   V  E  D    G     P ║"_cp,
    };
    const TextView body = "║                │                │                │                         ║"_cp;
    const TextView bottom = "╚════════════════╧════════════════╧════════════════╧═════════════════════════╝"_cp;
    for (const TextView& line : lines) {
        writeText(line);
        endLine();
    }
    for (int i = 0; i < 17; ++i) {
        writeText(body);
        endLine();
    }
    writeText(bottom);
    endLine();
}

void writeHomeAwayRow(int team, int place, int rounds) {
    SideRecord home, away;
    splitHomeAway(team, rounds, home, away);
    int row = 7 + 2 * (place - 1);
    setColour(team);
    gotoXY(2, row);
    writeText(" "_cp);
    writeText(game.teams[team].name.view());
    writeText(" "_cp);
    writeSideCell(19, row, home);
    writeSideCell(36, row, away);
    writeTotalCell(row, team, rounds);
    padCells(row + 1);
}

}  // namespace

void showRoundTable() {
    setColour(kRoleHeading);
    clearWindow();
    drawSingleBox(2, 1, 79, 3);
    std::string title;
    append(title, "CLASSIFICAÇAO   "_cp);
    title += std::to_string(game.currentRound);
    title += ordinalText(game.currentRound, "ª JORNADA"_cp);
    gotoXY(3, 2);
    centreText(3, 78, viewOf(title));

    const TextView titles[kDivisionCount] = {"1ª DIVISAO"_cp, "2ª DIVISAO"_cp, "3ª DIVISAO"_cp, "4ª DIVISAO"_cp};
    for (int d = 1; d <= kDivisionCount; ++d) {
        const DivisionPanel& panel = kDivisionPanels[d - 1];
        setColour(kRoleHeading);
        drawSingleBox(panel.boxLeft, panel.boxTop, panel.boxRight, panel.boxBottom);
        writeAt(panel.x0, panel.y0, titles[d - 1]);
        for (int place = 1; place <= kClubsPerDivision; ++place) {
            int team = clubAtPlace(d, place);
            if (team != 0) writeRoundTableRow(team, panel, place);
        }
    }
    setColour(kRoleHeading);
}

void showHomeAwayTable(int club, char mode) {
    setColour(kRoleMatch);
    clearWindow();
    setColour(kRolePanel);
    setWindow(2, 2, 80, 25);
    drawHomeAwayFrame();

    int rounds = mode == kCupDay ? game.currentRound : game.currentRound - 1;
    int division = divisionOf(club);
    std::string heading;
    append(heading, "CLASSIFICACAO - "_cp);
    heading += std::to_string(rounds);
    heading += ordinalText(rounds, "ª JORNADA"_cp);
    writeAt(25, 2, viewOf(heading));
    std::string divisionTitle = std::to_string(division);
    divisionTitle += ordinalText(division, "ª DIVISAO"_cp);
    writeAt(3, 2, viewOf(divisionTitle));

    for (int place = 1; place <= kClubsPerDivision; ++place) {
        int team = clubAtPlace(division, place);
        if (team != 0) writeHomeAwayRow(team, place, rounds);
    }

    while (readOrdinaryKey() != ' ') {  // an extended key's scan code is no space bar
    }
    setFullWindow();
}
