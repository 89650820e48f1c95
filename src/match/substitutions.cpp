// The half-time substitutions of a human coach: the screen, the two choosers and the swap.
#include "match/substitutions.h"

#include "core/game_state.h"
#include "core/rules.h"
#include "match/lineup.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kBenchColumn = 53;  // bench names, rows 9..13
constexpr int kPitchColumn = 4;   // pitch names, rows 9..19
constexpr int kFirstListRow = 8;  // place or entry n stands on row n + 8

// The order of the pitch list: the goalkeeper first, the forwards last.
const char* const kPitchOrder[4] = {kGoalkeeper, kDefender, kMidfielder, kForward};

// Waits for the next command key (ignoring everything else), asleep until one is typed.
int readCommandKey() {
    int key;
    do key = waitCommandKey();
    while (key == kCmdNone);
    return key;
}

int benchPlayer(int club, int place) {
    return squadPlayer(club, game.teams[club].bench[place]);
}

int pitchPlayer(const SubstitutionScreen& screen, int entry) {
    return squadPlayer(screen.club, screen.pitch[entry]);
}

void writeName(int x, int y, int player) { writeAt(x, y, game.players[player].name.view()); }

// A chooser line in reverse video; the club's colours stay set afterwards.
void writeHighlighted(int x, int y, int player, int club) {
    setColour(club);
    setReverseVideo();
    writeName(x, y, player);
    consoleNoteChosen(x, y);  // where the terminal's cursor and the reader go
    setColour(club);
}

void writeNormal(int x, int y, int player, int club) {
    setColour(club);
    writeName(x, y, player);
}

// Marks the pitch list entries that may make way for player P; returns how many may.
int markWhoMayComeOff(SubstitutionScreen& screen, int incomingPlayer) {
    bool incomingKeeper = playsAs(incomingPlayer, kGoalkeeper);
    bool tooManyForeigners = screen.foreigners > kMaxForeigners;
    bool incomingForeigner = isForeigner(incomingPlayer, screen.club);
    int allowed = 0;
    for (int entry = 1; entry <= kElevenSize; ++entry) {
        bool may = false;
        if (screen.pitch[entry] != 0) {
            int leaving = pitchPlayer(screen, entry);
            bool leavingForeigner = isForeigner(leaving, screen.club);
            if (incomingKeeper)
                may = playsAs(leaving, kGoalkeeper) && (!tooManyForeigners || leavingForeigner);
            else
                may = !playsAs(leaving, kGoalkeeper) &&
                      (!(tooManyForeigners && incomingForeigner) || leavingForeigner);
        }
        screen.mayComeOff[entry] = may;
        if (may) ++allowed;
    }
    return allowed;
}

}  // namespace

void buildPitchList(SubstitutionScreen& screen) {
    const Team& team = game.teams[screen.club];
    for (int entry = 1; entry <= kElevenSize; ++entry) screen.pitch[entry] = 0;
    screen.foreigners = 0;
    int filled = 0;
    for (const char* position : kPitchOrder) {
        for (int place = 1; place <= team.squadCount && filled < kElevenSize; ++place) {
            int player = team.squad[place];
            if (game.players[player].onPitch != 1 || !playsAs(player, position)) continue;
            screen.pitch[++filled] = place;
            if (isForeigner(player, screen.club)) ++screen.foreigners;
        }
    }
}

void drawSubstitutions(const SubstitutionScreen& screen) {
    const Team& team = game.teams[screen.club];
    const Team& opponent = game.teams[screen.opponent];
    setColour(kRoleMatch);
    clearWindow();
    setColour(screen.club);
    drawSingleBox(2, 2, 79, 4);
    writeAt(4, 3, team.name.view());
    gotoXY(22, 3);
    writeNumber(team.matchGoals);
    writeAt(60, 3, opponent.name.view());
    gotoXY(78, 3);
    writeNumber(opponent.matchGoals);

    drawSingleBox(2, 6, 40, 20);
    writeAt(4, 7, "JOGADORES EM CAMPO"_cp);
    for (int entry = 1; entry <= kElevenSize; ++entry)
        if (screen.pitch[entry] != 0) writeName(kPitchColumn, entry + kFirstListRow, pitchPlayer(screen, entry));

    drawSingleBox(51, 6, 79, 15);
    writeAt(kBenchColumn, 7, "JOGADORES NO BANCO"_cp);
    for (int place = 1; place <= kBenchSize; ++place)
        if (team.bench[place] != 0) writeName(kBenchColumn, place + kFirstListRow, benchPlayer(screen.club, place));

    drawSingleBox(51, 17, 79, 20);
    if (team.substitutionsLeft > 0) writeAt(53, 18, "F1  Substituir"_cp);
    writeAt(53, 19, "Esc Fim"_cp);
    drawSingleBox(2, 22, 78, 24);
}

void chooseIncoming(SubstitutionScreen& screen) {
    const Team& team = game.teams[screen.club];
    writeAt(4, 23, "Entra:"_cp);
    screen.incoming = 0;
    if (team.bench[1] == 0) {  // nobody left to bring on
        beep();
        return;
    }
    int c = 1;
    int key;
    for (;;) {
        writeHighlighted(kBenchColumn, c + kFirstListRow, benchPlayer(screen.club, c), screen.club);
        key = readCommandKey();
        if (key == kCmdEnter || key == kCmdEsc) break;
        bool up = key == kCmdUp && c > 1;
        bool down = key == kCmdDown && c < kBenchSize && team.bench[c + 1] != 0;
        if (!up && !down) continue;
        writeNormal(kBenchColumn, c + kFirstListRow, benchPlayer(screen.club, c), screen.club);
        c += up ? -1 : 1;
    }
    if (key == kCmdEsc) {
        beep();
        return;
    }
    int player = benchPlayer(screen.club, c);
    writeAt(11, 23, game.players[player].name.view());
    if (markWhoMayComeOff(screen, player) == 0) {
        writeNormal(kBenchColumn, c + kFirstListRow, player, screen.club);
        beep();
        return;
    }
    screen.incoming = c;
}

void chooseOutgoing(SubstitutionScreen& screen) {
    writeAt(44, 23, "Sai:"_cp);
    if (screen.pitch[1] == 0) {  // nobody on the pitch to take off
        screen.outgoing = 0;
        screen.incoming = 0;
        beep();
        return;
    }
    int o = 1;
    int key;
    for (;;) {
        writeHighlighted(kPitchColumn, o + kFirstListRow, pitchPlayer(screen, o), screen.club);
        key = readCommandKey();
        if (key == kCmdEnter || key == kCmdEsc) break;
        bool up = key == kCmdUp && o > 1;
        bool down = key == kCmdDown && o < kElevenSize && screen.pitch[o + 1] != 0;
        if (!up && !down) continue;
        writeNormal(kPitchColumn, o + kFirstListRow, pitchPlayer(screen, o), screen.club);
        o += up ? -1 : 1;
    }
    if (key == kCmdEsc || !screen.mayComeOff[o]) {
        screen.outgoing = 0;
        screen.incoming = 0;
        beep();
        return;
    }
    screen.outgoing = o;
    writeAt(49, 23, game.players[pitchPlayer(screen, o)].name.view());
}

void applySubstitution(const SubstitutionScreen& screen) {
    Team& team = game.teams[screen.club];
    --team.substitutionsLeft;
    game.players[benchPlayer(screen.club, screen.incoming)].onPitch = 1;
    game.players[pitchPlayer(screen, screen.outgoing)].onPitch = 0;
    for (int place = screen.incoming; place < kBenchSize; ++place) team.bench[place] = team.bench[place + 1];
    team.bench[kBenchSize] = 0;
    computeElevenStrength(screen.club);
}

void showSubstitutions(int club, int opponent) {
    if (!isHuman(club) || game.teams[club].substitutionsLeft == 0) return;
    flushKeys();
    SubstitutionScreen screen;
    screen.club = club;
    screen.opponent = opponent;
    int key;
    do {
        buildPitchList(screen);
        drawSubstitutions(screen);
        do key = waitCommandKey();
        while (key != kCmdEsc && !(key == kCmdF1 && game.teams[club].substitutionsLeft > 0));
        if (key == kCmdF1) {
            chooseIncoming(screen);
            if (screen.incoming > 0) chooseOutgoing(screen);
            if (screen.incoming > 0 && screen.outgoing > 0) {
                applySubstitution(screen);
                waitMs(2000);
            }
        }
    } while (key != kCmdEsc);
    setColour(kRoleMatch);
}
