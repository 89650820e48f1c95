// The player chooser on the office squad list, the lists of the eleven and the bench, the long
// position names and the counts of a squad by position and nationality.
#include "reports/squad_lists.h"

#include "core/game_state.h"
#include "core/office_state.h"
#include "core/rules.h"
#include "platform/console.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"

namespace {

// The squad list puts a player's name at this column of row listNumber + 1.
constexpr int kNameColumn = 5;
constexpr int kFirstBenchNumber = 12;  // the bench is numbered on from the eleven

// The positions in the order every list takes them.
const char* const kPositionOrder[4] = {kGoalkeeper, kDefender, kMidfielder, kForward};

struct PositionName {
    const char* code;  // the two-letter position code
    TextView name;     // how a screen writes it (Portuguese: translate() it)
};
// The long names, as the sale screen writes them on a row of their own (room for 12 cells).
const PositionName kPositionNames[4] = {
    // TRANSLATORS: up to 12 cells
    {kGoalkeeper, "Guarda-redes"_pt},
    // TRANSLATORS: up to 12 cells
    {kDefender, "Defesa"_pt},
    // TRANSLATORS: up to 12 cells
    {kMidfielder, "Medio"_pt},
    // TRANSLATORS: up to 12 cells
    {kForward, "Avancado"_pt},
};

// The data files' position codes, as the transfers list shows them.
const PositionName kPositionCodes[4] = {
    {kGoalkeeper, "gr"_pt},
    {kDefender, "df"_pt},
    {kMidfielder, "md"_pt},
    {kForward, "av"_pt},
};

// The position and the word before the strength, inside the sentence of a raise ("Guarda-redes
// de força 14" in Portuguese, the position's name and " de força " as the sale screen writes
// them), whose line of 76 cells the name trimmed in a translation leaves room in.
const PositionName kPositionPhrases[4] = {
    // TRANSLATORS: up to 26 cells: "a goalkeeper of strength "
    {kGoalkeeper, "Guarda-redes de força "_pt},
    // TRANSLATORS: up to 26 cells
    {kDefender, "Defesa de força "_pt},
    // TRANSLATORS: up to 26 cells
    {kMidfielder, "Medio de força "_pt},
    // TRANSLATORS: up to 26 cells
    {kForward, "Avancado de força "_pt},
};

// The squad slot the office list showed on row r; 0 when no slot has that number.
int slotOfRow(int club, int row) {
    for (int k = 1; k <= game.teams[club].squadCount; ++k)
        if (office.listNumber[k] == row) return k;
    return 0;
}

// A row the chooser may stop on: a player listed there, protected no longer than lockLimit.
bool rowPickable(int club, int row, int lockLimit) {
    int slot = slotOfRow(club, row);
    return slot != 0 && game.players[squadPlayer(club, slot)].lockRounds <= lockLimit;
}

void writeNameOnRow(int club, int row) {
    gotoXY(kNameColumn, row + 1);
    writeText(game.players[squadPlayer(club, slotOfRow(club, row))].name.view());
}

// Step the bar in its direction past players that cannot be picked, turning at either end.
int skipToPickable(int club, int row, int& direction, int lockLimit) {
    const int last = game.teams[club].squadCount;
    while (!rowPickable(club, row, lockLimit)) {
        row += direction == kCmdDown ? 1 : -1;
        if (row < 1) {
            row = 1;
            direction = kCmdDown;
        } else if (row > last) {
            row = last;
            direction = kCmdUp;
        }
    }
    return row;
}

}  // namespace

int choosePlayer(int club, int lockLimit) {
    const Team& team = game.teams[club];
    bool anyPickable = false;
    for (int r = 1; r <= team.squadCount; ++r) anyPickable = anyPickable || rowPickable(club, r, lockLimit);
    if (!anyPickable) return 0;

    int row = 1;
    int direction = kCmdDown;
    for (;;) {
        row = skipToPickable(club, row, direction, lockLimit);
        setColour(club);
        setReverseVideo();
        writeNameOnRow(club, row);
        consoleNoteChosen(kNameColumn, row + 1);  // where the terminal's cursor and the reader go
        setColour(club);
        gotoXY(1, 1);

        int key = kCmdNone;
        while (key != kCmdEnter && key != kCmdEsc && key != kCmdUp && key != kCmdDown) key = waitCommandKey();
        direction = key;
        if (key == kCmdEsc) {
            writeNameOnRow(club, row);
            return 0;
        }
        if (key == kCmdEnter) return slotOfRow(club, row);
        if ((key == kCmdUp && row > 1) || (key == kCmdDown && row < team.squadCount)) {
            writeNameOnRow(club, row);
            row += key == kCmdDown ? 1 : -1;
        }
    }
}

void showLineup(int club, int column) {
    const Team& team = game.teams[club];
    gotoXY(column, 1);
    writeText(team.name.view());
    endLine();
    endLine();
    int n = 0;
    for (const char* position : kPositionOrder) {
        for (int k = 1; k <= team.squadCount; ++k) {
            const int p = squadPlayer(club, k);
            if (game.players[p].onPitch != 1 || !playsAs(p, position)) continue;
            ++n;
            gotoXY(column + n - 1, whereY());
            writeNumber(n, 2);
            writeText(" "_cp);
            writeText(game.players[p].name.view());
            writeText(" "_cp);
            endLine();
        }
    }
}

void showBench(int club, int column) {
    const Team& team = game.teams[club];
    gotoXY(column, 1);
    writeText("SUPLENTES"_cp);
    endLine();
    endLine();
    for (int i = 1; i <= kBenchSize; ++i) {
        const int place = team.bench[i];
        if (place < 1 || place > team.squadCount) continue;
        gotoXY(column + i - 1, whereY());
        writeNumber(i + kFirstBenchNumber - 1);
        writeText(" "_cp);
        writeText(game.players[squadPlayer(club, place)].name.view());
        endLine();
    }
}

void writePositionName(int player) {
    for (const PositionName& p : kPositionNames)
        if (playsAs(player, p.code)) writeText(translate(p.name));
}

TextView positionCodeOf(int player) {
    for (const PositionName& p : kPositionCodes)
        if (playsAs(player, p.code)) return translate(p.name);
    return game.players[player].position.view();
}

void writePositionAndStrength(int player) {
    for (const PositionName& p : kPositionPhrases)
        if (playsAs(player, p.code)) writeText(translate(p.name));
    writeNumber(game.players[player].strength);
}

int countPosition(int club, const char* code) {
    int count = 0;
    for (int k = 1; k <= game.teams[club].squadCount; ++k)
        if (playsAs(squadPlayer(club, k), code)) ++count;
    return count;
}

int countForeign(int club, const char* code) {
    int count = 0;
    for (int k = 1; k <= game.teams[club].squadCount; ++k) {
        const int p = squadPlayer(club, k);
        if (playsAs(p, code) && isForeigner(p, club)) ++count;
    }
    return count;
}

int countForeignPlayers(int club) {
    int count = 0;
    for (const char* position : kPositionOrder) count += countForeign(club, position);
    return count;
}
