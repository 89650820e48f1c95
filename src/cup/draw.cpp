// The cup draw and the shared cup screens. The whole cup is chance: no seeding, and clubs of the
// same division may meet in any round. A tie is slots 2k-1 and 2k of cupDraw, the first the home
// side of the leg about to be played.
#include "cup/draw.h"

#include <cstdint>

#include "core/cup_calendar.h"
#include "core/game_state.h"
#include "core/money.h"
#include "core/rules.h"
#include "match/gate.h"
#include "match/simulation.h"
#include "platform/random.h"
#include "reports/season_reports.h"
#include "reports/squad_lists.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kFrameRight = 79;          // the draw screen's frames span columns 1..79
constexpr int kListColumnWidth = 18;     // the participants stand in columns 3, 21, 39, 57
constexpr int kRevealBlanks = 16;        // a drawn club's place in the list is blanked this wide
constexpr int kAwayOffset = 17;          // the away club of a revealed tie, right of the home club
constexpr int kRightHalfColumn = 44;     // ties n/2 + 1 .. n of the reveal
constexpr int kQualifierCreditPoints = 3;  // a club through a round earns its coach this much

// Where a club stands in the participants list of the draw screen.
struct ListPlace {
    int x = 0;
    int y = 0;
};

void writeRepeated(TextView text, int count) {
    for (int i = 0; i < count; ++i) writeText(text);
}

// A frame of the draw screen from row top to row bottom, drawn as characters.
void drawDrawFrame(int top, int bottom) {
    gotoXY(1, top);
    writeText("┌"_cp);
    writeRepeated("─"_cp, kFrameRight - 2);
    writeText("┐"_cp);
    for (int y = top + 1; y < bottom; ++y) {
        writeAt(1, y, "│"_cp);
        writeAt(kFrameRight, y, "│"_cp);
    }
    gotoXY(1, bottom);
    writeText("└"_cp);
    writeRepeated("─"_cp, kFrameRight - 2);
    writeText("┘"_cp);
}

void drawDrawScreen(int n) {
    setColour(kRolePanel);
    clearWindow();
    drawDrawFrame(1, 3);
    gotoXY(2, 2);
    centreText(2, 78, "SORTEIO DOS JOGOS DA TACA"_cp);
    drawDrawFrame(4, 5 + n / 2);
    drawDrawFrame(6 + n / 2, 7 + n);
}

// The clubs still in the cup, n/2 to a column, each in its own colours.
void listParticipants(int n, OneBased<ListPlace, kTeamCount>& places) {
    int firstRow = n / 2 + 7;
    gotoXY(3, firstRow);
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus <= 0) continue;
        int x = whereX();
        int y = whereY();
        places[t] = {x, y};
        setColour(t);
        writeText(club(t).name.view());
        setColour(kRolePanel);
        ++y;
        if (y == n + 7) {
            x += kListColumnWidth;
            y = firstRow;
        }
        gotoXY(x, y);
    }
}

// Every club still in the cup into a random empty slot of 1..2n.
void fillSlots(int n) {
    for (int slot = 1; slot <= game.cupDraw.size(); ++slot) game.cupDraw[slot] = 0;
    // After the final (n = 0) the winner alone goes into slot 1.
    int slots = n > 0 ? 2 * n : 1;
    int placed = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus != 1) continue;
        if (placed == slots) break;  // more clubs in the cup than places: the rest cannot be drawn
        int r;
        do r = randomInt(2 * n) + 1;
        while (game.cupDraw[r] != 0);
        game.cupDraw[r] = static_cast<std::int16_t>(t);
        ++placed;
    }
}

void revealClub(int team, int x, int y, const OneBased<ListPlace, kTeamCount>& places) {
    if (team < 1 || team > kTeamCount) return;  // fewer clubs in the cup than places: an empty slot
    setColour(team);
    writeAt(x, y, club(team).name.view());
    setColour(kRolePanel);
    gotoXY(places[team].x, places[team].y);
    writeRepeated(" "_cp, kRevealBlanks);
}

// The ties one club at a time, each taken out of the participants list as it is drawn.
void revealTies(int n, const OneBased<ListPlace, kTeamCount>& places) {
    int x = 3;
    int y = 5;
    for (int k = 1; k <= n; ++k) {
        waitMs(1000);
        revealClub(cupHomeOf(k), x, y, places);
        waitMs(1000);
        revealClub(cupAwayOf(k), x + kAwayOffset, y, places);
        ++y;
        if (y == n / 2 + 5) {
            x = kRightHalfColumn;
            y = 5;
        }
    }
}

// A tie row of the tie list: the clubs, the scores in results mode, the first-leg score in a
// second leg, and the crowd the home club took (takeCupGates).
void showTieRow(int tie, int leg, CupTiesMode mode) {
    int n = game.cupSize;
    int row = cupTieRow(tie);
    int home = cupHomeOf(tie);
    int away = cupAwayOf(tie);
    if (!tieInPlay(home, away)) return;
    bool results = mode == CupTiesMode::results;
    setColour(home);
    writeAt(3, row, club(home).name.view());
    if (results) {
        setColour(kRoleHighlight);
        gotoXY(19, row);
        writeNumber(club(home).matchGoals, 2);
    }
    setColour(away);
    writeAt(23, row, club(away).name.view());
    if (results) {
        setColour(kRoleHighlight);
        gotoXY(39, row);
        writeNumber(club(away).matchGoals, 2);
    }
    if (leg == 2 && n >= 2) {
        // the clubs changed ends after the first leg: the current home club's goals come first
        setColour(kRoleMatch);
        writeAt(44, row, "("_cp);
        writeNumber(club(home).firstLegGoals);
        writeText(":"_cp);
        writeNumber(club(away).firstLegGoals);
        writeText(")"_cp);
    }
    setColour(kRoleHighlight);
    gotoXY(72, row);
    writeNumber(club(home).gateHistory[5].spectators, 6);
}

// The clubs through, under a heading for each division, a blank line between divisions.
void listQualifiers() {
    gotoXY(1, 5);
    int lastDivision = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (club(t).cupStatus != 1) continue;
        if (divisionOf(t) > lastDivision) {
            if (lastDivision != 0) endLine();
            lastDivision = divisionOf(t);
            setColour(kRolePanel);
            gotoXY(3, whereY());
            writeOrdinal(lastDivision, "ª DIVISAO"_cp);
        }
        setColour(t);
        writeAt(15, whereY(), club(t).name.view());
        endLine();
    }
}

// The winner joins the list of cup winners; once twenty are kept the oldest makes way.
void recordCupWinner(int winner) {
    int last = 0;
    for (int k = 1; k <= kHonourCount; ++k)
        if (game.cupWinners[k].coach != 0) last = k;
    if (last == kHonourCount) {
        for (int k = 2; k <= kHonourCount; ++k) game.cupWinners[k - 1] = game.cupWinners[k];
        last = kHonourCount - 1;
    }
    HonourRecord& entry = game.cupWinners[last + 1];
    entry.teamName.assign(club(winner).name.view());
    entry.coach = club(winner).coach;
}

void writeClubName(int x, int y, int team) {
    if (team < 1 || team > kTeamCount) return;  // no opponent stored for that round
    writeAt(x, y, club(team).name.view());
}

// The clubs that each finalist knocked out, round by round.
void showFinalists(int first, int second) {
    setColour(kRoleMatch);
    clearWindow();
    setColour(kRoleFrame);
    drawDoubleBox(12, 5, 69, 11);
    setColour(kRolePrompt);
    gotoXY(13, 7);
    centreText(13, 68, "FINAL DA TACA"_cp);
    std::string pairing(reinterpret_cast<const char*>(club(first).name.view().bytes), club(first).name.used());
    pairing += "     -     ";
    pairing.append(reinterpret_cast<const char*>(club(second).name.view().bytes), club(second).name.used());
    gotoXY(13, 9);
    centreText(13, 68, viewOf(pairing));
    setColour(kRoleFrame);
    drawSingleBox(12, 14, 69, 21);
    setColour(kRoleHeading);
    gotoXY(13, 15);
    centreText(13, 68, "EQUIPAS ELIMINADAS"_cp);
    for (int r = 1; r <= 4; ++r) {
        writeClubName(21, 16 + r, club(first).cupOpponent[r]);
        writeClubName(46, 16 + r, club(second).cupOpponent[r]);
    }
}

// One finalist's half: the eleven in the box, the bench below it.
void showFinalistLineup(int team, int boxLeft, int boxRight, int benchLeft) {
    setColour(kRoleFrame);
    drawSingleBox(boxLeft, 2, boxRight, 24);
    setWindow(boxLeft + 1, 3, boxRight - 1, 23);
    setColour(team);
    clearWindow();
    gotoXY(1, 1);
    showLineup(team, 2);
    setWindow(benchLeft, 17, boxRight, 24);
    showBench(team, 3);
    setFullWindow();
}

}  // namespace

void drawCup() { fillSlots(game.cupSize); }

void showCupDraw() {
    const int n = game.cupSize;
    if (n == 1) return;  // the final is drawn without a screen
    if (n >= 2) {
        OneBased<ListPlace, kTeamCount> places;
        drawDrawScreen(n);
        listParticipants(n, places);
        revealTies(n, places);
    }
    gotoXY(1, 1);
    waitMs(5000);
}

std::string cupRoundHeading(int ties, int leg) {
    auto text = [](TextView view) { return std::string(reinterpret_cast<const char*>(view.bytes), view.length); };
    const int r = cupRoundOf(ties);
    if (r == 0) return std::string();
    const CupRound& round = cupRoundAt(r);
    if (r == kCupRoundCount) return text(translate(round.name));  // the final is a single match
    // The Portuguese headings keep their own spacing (two blanks after "QUARTOS DE FINAL"); a
    // translation is written with one.
    const TextView gap = currentLanguage() == 0 ? round.headingGap : " ("_pt;
    return text(translate(round.name)) + text(gap) + text(leg == 1 ? "1ª MAO)"_cp : "2ª MAO)"_cp);
}

void takeCupGates() {
    const int n = game.cupSize;
    for (int k = 1; k <= n; ++k) {
        const int home = cupHomeOf(k);
        const int away = cupAwayOf(k);
        if (tieInPlay(home, away)) cupGate(home, away, n);
    }
}

void showCupTies(int leg, CupTiesMode mode) {
    int n = game.cupSize;
    setColour(kRoleMatch);
    clearWindow();
    drawSingleBox(2, 2, 79, 4);
    gotoXY(3, 3);
    centreText(3, 78, viewOf(cupRoundHeading(n, leg)));
    drawSingleBox(2, 6, 79, n + 7);
    for (int k = 1; k <= n; ++k) showTieRow(k, leg, mode);
}

void showCupQualifiers() {
    int n = game.cupSize;
    setColour(kRoleMatch);
    clearWindow();
    setColour(kRolePanel);
    drawSingleBox(2, 2, 79, n + 8);
    gotoXY(2, 3);
    centreText(2, 79, n == 1 ? "VENCEDOR DA TACA"_cp : "EQUIPAS APURADAS"_cp);
    listQualifiers();
    setColour(kRolePanel);
    gotoXY(1, 1);
    waitMs(7000);
}

void closeCupRound() {
    const int n = game.cupSize;
    for (int t = 1; t <= kTeamCount; ++t)
        if (club(t).cupStatus == 1) creditCoach(t, kQualifierCreditPoints);
    if (n == 1) {
        for (int t = 1; t <= kTeamCount; ++t) {
            if (club(t).cupStatus != 1) continue;
            recordCupWinner(t);
            addLongint(club(t).money, kPrizeCupWinner);
        }
    }
    game.cupSize = static_cast<std::int16_t>(n / 2);
}

void showCupFinal(int first, int second) {
    showFinalists(first, second);
    gotoXY(1, 1);
    waitMs(5000);
    setColour(kRoleMatch);
    showHonours(first, second);
    waitMs(7000);
    setColour(kRoleMatch);
    clearWindow();
    showFinalistLineup(first, 2, 39, 2);
    showFinalistLineup(second, 41, 79, 42);
    waitMs(10000);
}

int cupOpponentOf(int team) {
    for (int i = 1; i <= game.cupDraw.size(); ++i) {
        if (game.cupDraw[i] != team) continue;
        return i % 2 == 1 ? game.cupDraw[i + 1] : game.cupDraw[i - 1];
    }
    return 0;
}

int cupHomeOf(int tie) { return game.cupDraw[2 * tie - 1]; }
int cupAwayOf(int tie) { return game.cupDraw[2 * tie]; }
int cupTieRow(int tie) { return 6 + tie; }
bool tieInPlay(int home, int away) {
    return home != 0 && away != 0 && club(home).cupStatus > 0 && club(away).cupStatus > 0;
}
