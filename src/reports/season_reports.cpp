// The season reports: each draws its screen from the records with absolute positions and leaves
// the full screen as window. The calendar, the results grid and the next rounds walk the rounds
// by setting currentRound and put the round of the week back afterwards.
#include "reports/season_reports.h"

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "platform/keyboard.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"

namespace {

constexpr int kShownScorers = 15;  // places of the top-scorer list on the screen
constexpr int kTitleListRows = 20; // rows of a title list, 5..24
constexpr int kLastListRow = 24;

void setRound(int round) { game.currentRound = static_cast<std::int16_t>(round); }

// The last round whose results the records hold: in a cup week the league round of this week
// is already played.
int lastPlayedRound(int weekRound, char matchKind) { return matchKind == kCupDay ? weekRound : weekRound - 1; }

// The screen cleared in a role, with the full screen as window.
void clearScreenIn(int role) {
    setFullWindow();
    setColour(role);
    clearWindow();
}

// A title centred on a row between two columns.
void centreOnRow(int row, int left, int right, TextView text) {
    gotoXY(left, row);
    centreText(left, right, text);
}

// The team index of the club at a fixture position of its division in currentRound.
int clubAtPosition(int division, int position) { return firstTeamOf(division) + slotAtPosition(position) - 1; }

// ----- calendar

void writeCalendarRound(int club, int column, int round, int weekRound, char matchKind) {
    const Team& t = game.teams[club];
    setRound(round);
    gotoXY(column, whereY());
    writeText(game.teams[opponentOf(club)].name.view());
    writeText(" "_cp);
    writeText(playsAtHome(club) ? "C "_cp : "F "_cp);
    if (round <= lastPlayedRound(weekRound, matchKind)) {
        writeNumber(t.roundGoalsFor[round]);
        writeText(":"_cp);
        writeNumber(t.roundGoalsAgainst[round]);
    }
    endLine();
}

// ----- results grid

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

// ----- honours

void writePlural(std::int32_t count) {
    if (count >= 2) writeText("s"_cp);
}

void writeDivisionLines(const Team& t, bool second) {
    for (int d = 1; d <= 4; ++d) {
        const std::int32_t seasons = t.seasonsInDivision[d];
        if (seasons <= 0) continue;
        writeOrdinal(d, second ? "ª DIVISÄO: "_cp : "ª DIVISAO: "_cp);
        writeNumber(seasons);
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
    setWindow(40, top + 3, 78, bottom - 1);
    writeTitleLines(t, second);
    setFullWindow();
}

// ----- top scorers

// The club whose squad holds the player; the last one when more than one do.
int clubOfPlayer(int player) {
    int club = 0;
    for (int t = 1; t <= kTeamCount; ++t)
        for (int k = 1; k <= game.teams[t].squadCount; ++k)
            if (game.teams[t].squad[k] == player) club = t;
    return club;
}

int goalsOfEntry(int place) {
    const int p = game.scorerList[place];
    return p == 0 ? 0 : game.players[p].seasonGoals;
}

// A group of players level with the sixteenth is left out whole, unless it holds the leader.
int scorerPlacesShown() {
    const int next = kShownScorers + 1;
    if (game.scorerList[next] == 0) return kShownScorers;
    const int level = goalsOfEntry(next);
    if (goalsOfEntry(1) == level) return kShownScorers;
    for (int j = 2; j <= kShownScorers; ++j)
        if (game.scorerList[j] != 0 && goalsOfEntry(j) == level) return j - 1;
    return kShownScorers;
}

void writeCapitals(TextView text) {
    for (int i = 0; i < text.length; ++i) writeChar(static_cast<std::uint8_t>(upcaseKey(text.bytes[i])));
}

void writeScorerRow(int place) {
    const int p = game.scorerList[place];
    const int club = clubOfPlayer(p);
    const int row = whereY();
    setColour(club);
    gotoXY(21, row);
    writeNumber(place, 2);
    writeText(" "_cp);
    gotoXY(24, row);
    if (place == 1) writeCapitals(game.players[p].name.view());
    else writeText(game.players[p].name.view());
    gotoXY(40, row);
    writeText("  "_cp);
    if (club != 0) writeText(game.teams[club].name.view());
    writeNumber(game.players[p].seasonGoals, 4);
    endLine();
}

// ----- last winners

void writeWinner(const HonourRecord& entry, int row, int teamColumn, int coachColumn) {
    const Coach& coach = game.coaches[entry.coach];
    setColour(coach.human == 1 ? kRolePrompt : kRoleHeading);
    writeAt(teamColumn, row, entry.teamName.view());
    writeAt(coachColumn, row, coach.name.view());
}

void writeWinnerList(const HonourList& list, int teamColumn, int coachColumn) {
    int row = 5;
    for (int i = 1; i <= kHonourCount; ++i) {
        if (list[i].coach < 1 || list[i].coach > kCoachCount) continue;
        writeWinner(list[i], row++, teamColumn, coachColumn);
    }
}

// ----- next rounds

// Where the club stands and which clubs count as near it.
struct NearBand {
    int club;                    // the club whose office is open
    int position;                // its table position p
    int points;                  // its points q
    int lowPosition, highPosition;  // p - 1 .. p + 1 within 0..8
    int lowPoints, highPoints;      // q - 2 .. q + 2, not below 0

    bool near(int team) const {
        const Team& t = game.teams[team];
        return (t.points >= lowPoints && t.points <= highPoints) ||
               (t.tablePosition >= lowPosition && t.tablePosition <= highPosition);
    }
    bool inUpperHalf(int team) const {
        const int pos = game.teams[team].tablePosition;
        return pos >= lowPosition && pos <= position;
    }
    bool inLowerHalf(int team) const {
        const int pos = game.teams[team].tablePosition;
        return pos >= position && pos <= highPosition;
    }
};

NearBand nearBandOf(int club) {
    const Team& t = game.teams[club];
    NearBand band{};
    band.club = club;
    band.position = t.tablePosition;
    band.points = t.points;
    band.lowPosition = t.tablePosition - 1 > 0 ? t.tablePosition - 1 : 0;
    band.highPosition = t.tablePosition + 1 < kClubsPerDivision ? t.tablePosition + 1 : kClubsPerDivision;
    band.lowPoints = t.points - 2 > 0 ? t.points - 2 : 0;
    band.highPoints = t.points + 2;
    return band;
}

// Whether a match of the side (one club near the band, the other above or below it) matters.
bool sideMatters(const NearBand& band, int side, int other) {
    if (!band.near(side)) return false;
    const int sidePos = game.teams[side].tablePosition;
    const int otherPos = game.teams[other].tablePosition;
    if (otherPos < sidePos && band.inUpperHalf(side)) return true;
    return otherPos > sidePos && band.inLowerHalf(side) && side != band.club;
}

bool matchShown(const NearBand& band, int home, int away, int weekRound) {
    const int threshold = band.points - 1;
    return sideMatters(band, home, away) || sideMatters(band, away, home) || weekRound == kRoundsPerSeason ||
           (away == band.club && game.teams[home].points >= threshold) ||
           (home == band.club && game.teams[away].points >= threshold);
}

void writeNextMatch(int home, int away) {
    gotoXY(15, whereY());
    setColour(home);
    writeText(game.teams[home].name.view());
    setColour(kRoleOffice);
    writeText(" "_cp);
    setColour(away);
    writeText(game.teams[away].name.view());
    endLine();
}

// ----- titles

// The highest count of a list, for the walk from the most titles down.
int highest(const std::int32_t counts[], int n) {
    int top = 0;
    for (int i = 1; i <= n; ++i)
        if (counts[i] > top) top = counts[i];
    return top;
}

int entriesAbove0(const std::int32_t counts[], int n) {
    int k = 0;
    for (int i = 1; i <= n; ++i)
        if (counts[i] > 0) ++k;
    return k < kTitleListRows ? k : kTitleListRows;
}

// A titles list: a name at nameColumn, blanks up to countColumn, the count in width 4.
void writeTitleRow(TextView name, int nameColumn, int countColumn, int count) {
    gotoXY(nameColumn, whereY());
    writeText(name);
    padToColumn(countColumn);
    writeNumber(count, 4);
    endLine();
}

// One box of a titles screen with its heading on the frame line.
void drawTitleBox(int left, int right, int entries, TextView heading, int headingRole) {
    setColour(kRoleFrame);
    drawSingleBox(left, 4, right, entries + 5);
    setColour(headingRole);
    writeAt(left + 1, 4, heading);
    gotoXY(1, 5);
}

void drawTitlesHeading(TextView title) {
    setColour(kRoleFrame);
    drawSingleBox(7, 1, 74, 3);
    setColour(kRoleHeading);
    centreOnRow(2, 8, 73, title);
}

// The clubs with count[club] titles, from the most down, while the list has room.
void writeClubTitleList(const std::int32_t counts[], int nameColumn, int countColumn) {
    for (int v = highest(counts, kTeamCount); v >= 1; --v)
        for (int t = 1; t <= kTeamCount; ++t) {
            if (counts[t] != v || whereY() > kLastListRow) continue;
            setColour(t);
            writeTitleRow(game.teams[t].name.view(), nameColumn, countColumn, v);
        }
}

void writeCoachTitleList(const std::int32_t counts[], int nameColumn, int countColumn) {
    for (int v = highest(counts, kCoachCount); v >= 1; --v)
        for (int t = 1; t <= kTeamCount; ++t) {
            const int c = game.teams[t].coach;
            if (c < 1 || c > kCoachCount || counts[c] != v || whereY() > kLastListRow) continue;
            setColour(game.coaches[c].human == 1 ? kRolePrompt : kRoleHeading);
            writeTitleRow(game.coaches[c].name.view(), nameColumn, countColumn, v);
        }
}

void countCoachEntries(const HonourList& list, std::int32_t counts[]) {
    for (int i = 1; i <= kHonourCount; ++i)
        if (list[i].coach >= 1 && list[i].coach <= kCoachCount) ++counts[list[i].coach];
}

using TitleListWriter = void (*)(const std::int32_t counts[], int nameColumn, int countColumn);

// A titles screen: the league titles of `n` clubs or coaches on the left, their cups on the right.
void showTitleScreen(TextView title, const std::int32_t leagueTitles[], const std::int32_t cups[], int n,
                     int headingRole, TitleListWriter writeList) {
    clearScreenIn(kRoleFrame);
    drawTitlesHeading(title);
    drawTitleBox(7, 39, entriesAbove0(leagueTitles, n), "CAMPEONATOS"_cp, headingRole);
    writeList(leagueTitles, 8, 35);
    drawTitleBox(42, 74, entriesAbove0(cups, n), "TAÇAS"_cp, headingRole);
    writeList(cups, 43, 70);
    gotoXY(1, 1);
}

// ----- prizes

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

    setWindow(2, 2, 46, 19);
    gotoXY(1, 4);
    for (int r = 1; r <= kRoundsPerSeason; ++r) writeCalendarRound(club, column, r, weekRound, matchKind);
    setRound(weekRound);
    setFullWindow();
}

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
        setRound(r);
        for (int i = 1; i <= kClubsPerDivision; ++i) {
            const int home = firstTeamOf(division) + i - 1;
            if (!playsAtHome(home)) continue;
            const int j = divisionSlot(opponentOf(home));
            gotoXY(6 * j + 12, 2 * i + 2);
            writeNumber(game.teams[home].roundGoalsFor[r]);
            writeText(":"_cp);
            writeNumber(game.teams[home].roundGoalsAgainst[r]);
        }
    }
    setRound(weekRound);
    setFullWindow();
    waitForEsc();
}

void showHonours(int club, int second) {
    clearScreenIn(kRoleMatch);
    setColour(kRolePanel);
    drawSingleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 79, "PALMARES"_cp);
    drawHonoursBox(club, 6, 14, false);
    drawHonoursBox(second, 16, 24, true);
}

void showTopScorers() {
    const int places = scorerPlacesShown();
    clearScreenIn(kRoleOffice);
    setColour(kRoleAlert);
    drawSingleBox(20, 2, 60, 4);
    centreOnRow(3, 21, 59, "MELHORES MARCADORES"_cp);
    drawSingleBox(20, 5, 60, places + 6);
    gotoXY(1, 6);
    for (int j = 1; j <= places; ++j)
        if (game.scorerList[j] != 0) writeScorerRow(j);
    setColour(kRoleMatch);
    gotoXY(1, 1);
}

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

void showNextRounds(int club) {
    const int weekRound = game.currentRound;
    const int division = divisionOf(club);
    setColour(kRoleOffice);
    setWindow(49, 8, 78, 19);
    clearWindow();
    setWindow(2, 2, 46, 19);
    clearWindow();
    centreOnRow(1, 1, 43, "PROXIMAS JORNADAS"_cp);
    endLine();
    endLine();

    const NearBand band = nearBandOf(club);
    for (int r = weekRound; r <= kRoundsPerSeason && whereY() <= 13; ++r) {
        setRound(r);
        bool headed = false;
        for (int position = 1; position <= 7; position += 2) {
            const int home = clubAtPosition(division, position);
            const int away = clubAtPosition(division, position + 1);
            if (!matchShown(band, home, away, weekRound)) continue;
            if (!headed) {
                setColour(kRoleOffice);
                endLine();
                gotoXY(1, whereY());
                writeOrdinal(r, "ª JORNADA"_cp, 3);
                headed = true;
            }
            writeNextMatch(home, away);
        }
    }
    gotoXY(1, 1);
    waitForEsc();
    setRound(weekRound);
    setFullWindow();
}

void showClubTitles() {
    std::int32_t leagueTitles[kTeamCount + 1] = {};
    std::int32_t cups[kTeamCount + 1] = {};
    for (int t = 1; t <= kTeamCount; ++t) {
        leagueTitles[t] = game.teams[t].championships[1];
        cups[t] = game.teams[t].cupHistory[17];
    }
    showTitleScreen("TITULOS DAS EQUIPAS"_cp, leagueTitles, cups, kTeamCount, kRoleHeading, writeClubTitleList);
}

void showCoachTitles() {
    std::int32_t leagueTitles[kCoachCount + 1] = {};
    std::int32_t cups[kCoachCount + 1] = {};
    countCoachEntries(game.leagueChampions, leagueTitles);
    countCoachEntries(game.cupWinners, cups);
    showTitleScreen("TITULOS DOS TREINADORES NAS ULTIMAS 20 EPOCAS"_cp, leagueTitles, cups, kCoachCount, kRoleFrame,
                    writeCoachTitleList);
}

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
        if (i + 1 < lines) endLine();
    }
    setFullWindow();
    waitForEsc();
}

void showTransfers() {
    const int club = game.currentTeam;
    clearScreenIn(kRoleHighlight);
    setColour(club);
    drawSingleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 78, "ULTIMAS TRANSFERENCIAS REALIZADAS"_cp);
    drawSingleBox(2, 6, 79, 24);
    writeAt(4, 7, "JOGADOR           PS FÇ NAC     DE                PARA               ORD   "_cp);
    for (int i = 1; i <= kTransferCount; ++i) {
        const TransferRecord& entry = game.transfers[i];
        if (entry.player < 1 || entry.player > kPlayerCount) break;
        const Player& p = game.players[entry.player];
        const int row = 8 + i;
        writeAt(4, row, p.name.view());
        writeAt(22, row, p.position.view());
        gotoXY(25, row);
        writeNumber(entry.strength, 2);
        writeAt(28, row, p.nationality.view());
        writeAt(36, row, entry.fromTeam.view());
        writeAt(54, row, entry.toTeam.view());
        gotoXY(73, row);
        writeNumber(entry.price, 5);
    }
    waitForEsc();
}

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
