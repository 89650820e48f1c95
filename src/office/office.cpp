// The office of a human coach: the five panels of the office screen, the command keys read in a
// loop of redraws, the sale of a player, the quit question, and leaving by a formation with the
// chosen eleven and bench shown for seven seconds.
#include "office/office.h"

#include <cstdint>

#include "club/auction.h"
#include "club/computer.h"
#include "club/salary.h"
#include "club/stadium.h"
#include "core/cup_calendar.h"
#include "core/formations.h"
#include "core/game_state.h"
#include "core/money.h"
#include "core/office_state.h"
#include "core/rules.h"
#include "cup/draw.h"
#include "history/book.h"
#include "history/history_screen.h"
#include "match/fixtures.h"
#include "match/gate.h"
#include "match/lineup.h"
#include "match/tables.h"
#include "office/help_panel.h"
#include "platform/console.h"
#include "platform/host.h"
#include "platform/random.h"
#include "reports/season_reports.h"
#include "reports/squad_lists.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/text.h"
#include "screen/waits.h"
#include "storage/roster.h"
#include "storage/saved_games.h"

namespace {

// The office's commands, each the office slot of its key in the key table (F1..F10, the
// formations, are the slots of <F1>..<F10>).
constexpr int kEnter = keyNamed("<Enter>").officeSlot;
constexpr int kCalendar = keyNamed("<S-F1>").officeSlot;
constexpr int kResultsGrid = keyNamed("<S-F2>").officeSlot;
constexpr int kHonours = keyNamed("<S-F3>").officeSlot;
constexpr int kTopScorers = keyNamed("<S-F4>").officeSlot;
constexpr int kLastWinners = keyNamed("<S-F5>").officeSlot;
constexpr int kHomeAwayTable = keyNamed("<S-F6>").officeSlot;
constexpr int kNextRounds = keyNamed("<S-F7>").officeSlot;
constexpr int kClubTitles = keyNamed("<S-F8>").officeSlot;
constexpr int kCoachTitles = keyNamed("<S-F9>").officeSlot;
constexpr int kSale = keyNamed("<C-F1>").officeSlot;
constexpr int kSalaries = keyNamed("<C-F2>").officeSlot;
constexpr int kPrizes = keyNamed("<C-F3>").officeSlot;
constexpr int kTransfers = keyNamed("<C-F4>").officeSlot;
constexpr int kReceipts = keyNamed("<C-F5>").officeSlot;
constexpr int kHistory = keyNamed("<C-F6>").officeSlot;  // the history book (history/history_screen)
constexpr int kSave = keyNamed("<A-F1>").officeSlot;
constexpr int kStadium = keyNamed("<A-F2>").officeSlot;
constexpr int kStrongestEleven = keyNamed("<A-F3>").officeSlot;
constexpr int kCoachRoster = keyNamed("<A-F4>").officeSlot;
constexpr int kQuit = keyNamed("<A-F10>").officeSlot;

constexpr int kSalaryDemandPicks = 30;
constexpr int kLineupShownMs = 7000;
constexpr int kAfterSaleMs = 1000;

struct GroupLetter {
    const char* code;  // position code of the group
    TextView letter;   // its letter in the squad list (Portuguese: translate() it)
};
const GroupLetter kSquadGroups[4] = {
    {kGoalkeeper, "G"_pt}, {kDefender, "D"_pt}, {kMidfielder, "M"_pt}, {kForward, "A"_pt}};

// The coming match as the office sees it.
struct Fixture {
    int opponent;  // team index of the opponent; 0 when the club has none (not in the cup draw)
    bool atHome;   // the club plays at home
};

void setAllRedraw(std::uint8_t on) {
    office.redrawSquad = office.redrawClub = office.redrawFormation = office.redrawFinances = office.redrawMatch = on;
}

// ----- the visit's start

// The salary demand: one player at most asks per visit, picked at random among the squad
// places until one is free to talk.
void offerSalaryDemand(int club) {
    const Team& team = game.teams[club];
    for (int pick = 0; pick < kSalaryDemandPicks; ++pick) {
        const int place = randomInt(team.squadCount) + 1;
        if (game.players[squadPlayer(club, place)].lockRounds != 0) continue;
        salaryDemand(club, place);
        return;
    }
}

// ----- which commands are offered

bool anyPlayerLockedAtMost(int club, int lockLimit) {
    const Team& team = game.teams[club];
    for (int k = 1; k <= team.squadCount; ++k)
        if (game.players[squadPlayer(club, k)].lockRounds <= lockLimit) return true;
    return false;
}

bool anyLeagueChampion() {
    for (int i = 1; i <= kHonourCount; ++i)
        if (game.leagueChampions[i].teamName.length > 0) return true;
    return false;
}

void enable(int index, bool on) { office.commandEnabled[index] = on ? 1 : 0; }

void enableCommands(int club, char matchKind, const Fixture& fixture) {
    const Team& team = game.teams[club];
    const bool league = matchKind == kLeagueDay;
    const bool opponent = fixture.opponent != 0;
    for (int i = 0; i < kOfficeCommandCount; ++i) office.commandEnabled[i] = 0;
    enable(kEnter, true);
    for (int k = 1; k <= kFormationCount; ++k) {
        const Formation& f = kFormations[k - 1];
        enable(k, formationAvailable(club, 1, f.defenders, f.midfielders, f.forwards));
    }
    enable(kCalendar, opponent);
    enable(kResultsGrid, league);
    enable(kHonours, opponent);
    enable(kTopScorers, game.currentRound > 1 && game.scorerList[1] != 0);
    enable(kLastWinners, game.leagueChampions[1].coach != 0 || game.cupWinners[1].coach != 0);
    enable(kHomeAwayTable, game.currentRound > 1 && opponent);
    enable(kNextRounds, league);
    const bool titles = anyLeagueChampion();
    enable(kClubTitles, titles);
    enable(kCoachTitles, titles);
    enable(kSale, team.squadCount >= kSmallestSellingSquad && anyPlayerLockedAtMost(club, 0));
    enable(kSalaries, anyPlayerLockedAtMost(club, 1));
    enable(kPrizes, true);
    enable(kTransfers, game.transfers[1].player != 0);
    enable(kReceipts, team.gateHistory[5].receipts > 0);
    enable(kHistory, bookSeasonCount() > 0);
    enable(kSave, league);
    enable(kStadium, true);
    enable(kStrongestEleven, true);
    enable(kCoachRoster, true);
    enable(kQuit, true);
}

Fixture fixtureOf(int club, char matchKind) {
    if (matchKind == kLeagueDay) return {opponentOf(club, game.currentRound), playsAtHome(club, game.currentRound)};
    for (int i = 1; i <= game.cupDraw.size(); ++i)
        if (game.cupDraw[i] == club) return {cupOpponentOf(club), i % 2 == 1};
    return {0, false};
}

// ----- the panels

void writeStanding(int team) {
    const Team& t = game.teams[team];
    writeOrdinal(t.tablePosition, "º lugar  "_cp);
    writeNumber(t.points);
    writeText(" ponto"_cp);
    if (t.points != 1) writeText("s"_cp);
}

// A panel: its frame in the office colours, its interior cleared in a role.
void drawPanel(bool doubleFrame, int x1, int y1, int x2, int y2, int interiorRole) {
    setColour(kRoleOffice);
    if (doubleFrame) drawDoubleBox(x1, y1, x2, y2);
    else drawSingleBox(x1, y1, x2, y2);
    setColour(interiorRole);
    setWindow(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    clearWindow();
    setFullWindow();
}

void writeSquadRow(int club, int player, int row) {
    const Player& p = game.players[player];
    writeAt(5, row, p.name.view());
    if (isForeigner(player, club)) writeAt(22, row, p.nationality.view());
    gotoXY(26, row);
    writeNumber(p.strength, 2);
    gotoXY(29, row);
    writeNumber(p.salary, 5);
    if (p.lockRounds == 1) writeAt(36, row, "."_cp);
    else if (p.lockRounds >= 2) writeAt(36, row, "*"_cp);
    gotoXY(40, row);
    writeNumber(p.seasonGoals, 2);
    if (p.scorerRank >= 1 && p.scorerRank <= 99) {
        gotoXY(43, row);
        writeNumber(p.scorerRank, 2);
    }
}

// Before the squad list is drawn: every player's row number by groups goes to listNumber (the
// player chooser reads it), and the eleven is cleared so that it is chosen anew when the office
// is left.
void numberSquadList(int club) {
    const Team& team = game.teams[club];
    for (int k = 1; k <= kMaxSquad; ++k) office.listNumber[k] = 0;
    int number = 0;
    for (const GroupLetter& group : kSquadGroups)
        for (int k = 1; k <= team.squadCount; ++k)
            if (playsAs(squadPlayer(club, k), group.code)) office.listNumber[k] = static_cast<std::int16_t>(++number);
    for (int k = 1; k <= team.squadCount; ++k) game.players[squadPlayer(club, k)].onPitch = 0;
}

// The squad by groups, each player on the row after his list number (numberSquadList).
void drawSquadList(int club) {
    const Team& team = game.teams[club];
    int number = 0;
    for (const GroupLetter& group : kSquadGroups) {
        // A group without players leaves its letter on the row where the next one starts.
        writeAt(3, number + 2, translate(group.letter));
        for (int k = 1; k <= team.squadCount; ++k) {
            const int p = squadPlayer(club, k);
            if (!playsAs(p, group.code)) continue;
            ++number;
            writeSquadRow(club, p, number + 1);
        }
    }
}

void drawSquadPanel(int club) {
    drawPanel(true, 1, 1, 47, 20, club);
    setColour(club);
    drawSquadList(club);
}

void drawClubPanel(int club) {
    const Team& team = game.teams[club];
    drawPanel(true, 48, 1, 79, 6, club);
    setColour(club);
    writeAt(50, 2, team.name.view());
    writeAt(75, 2, team.nationality.view());
    writeAt(50, 3, game.coaches[team.coach].name.view());
    gotoXY(50, 4);
    writeStanding(club);
    gotoXY(50, 5);
    writeNumber(team.standCount * kSeatsPerStand);
    writeText(" lugares"_cp);
    gotoXY(66, 5);
    writeNumber(team.supporters, 5);
    writeText(" sócios"_cp);
}

// The price a ticket costs at this match: the table price of the division or the cup round,
// moved by the economic index.
int officeTicketPrice(int club, char matchKind) {
    const double base = matchKind == kLeagueDay ? kLeagueTicketPrice[divisionOf(club)] : cupTicketPrice(game.cupSize);
    return matchTicketPrice(base);
}

void drawFinancesPanel(int club, char matchKind) {
    const Team& team = game.teams[club];
    std::int32_t wages = wageBill(club);
    drawPanel(false, 48, 21, 79, 25, club);
    setColour(club);
    writeAt(50, 22, "Dinheiro: "_cp);
    writeNumber(team.money, 10);
    writeAt(50, 23, "Ordenados: "_cp);
    writeNumber(wages, 9);
    writeAt(50, 24, "Preço dos bilhetes: "_cp);
    writeNumber(officeTicketPrice(club, matchKind));
}

void writeCupMatch(int club, int opponent) {
    const int round = game.currentRound;
    const CupDate* date = cupDateAfter(round);
    gotoXY(27, 22);
    // TRANSLATORS: the row is blank up to "CASA" at column 41: up to 7 cells
    writeOrdinal(divisionOf(opponent), "ª DIV"_cp);
    if (date != nullptr && date->leg == 2) {
        gotoXY(42, 24);
        writeNumber(game.teams[club].firstLegGoals);
        writeText(":"_cp);
        writeNumber(game.teams[opponent].firstLegGoals);
    }
    gotoXY(3, 24);
    const bool final = date != nullptr && isFinal(*date);
    if (date != nullptr) writeText(translate(cupRoundAt(date->cupRound).name));
    if (final) return;
    if (date != nullptr) writeText("   "_cp);
    if (date != nullptr && date->leg == 1) writeText(" (1ª MAO)"_cp);
    else if (round < kRoundsPerSeason) writeText(" (2ª MAO)"_cp);
}

void drawMatchPanel(int club, char matchKind, const Fixture& fixture) {
    const int opponent = fixture.opponent;
    drawPanel(false, 1, 21, 47, 25, opponent != 0 ? opponent : kRoleOffice);
    if (opponent == 0) return;
    setColour(opponent);
    writeAt(41, 22, fixture.atHome ? "CASA"_cp : "FORA"_cp);
    writeAt(3, 22, game.teams[opponent].name.view());
    gotoXY(3, 23);
    writeStanding(opponent);
    if (matchKind == kLeagueDay) {
        gotoXY(3, 24);
        writeOrdinal(game.currentRound, "ª JORNADA"_cp);
    } else {
        writeCupMatch(club, opponent);
    }
}

// Column 80 lies outside every panel; it is blanked with the match panel.
void clearLastColumn() {
    setColour(kRoleOffice);
    setWindow(80, 1, 80, 25);
    consoleClearWindow();
    setFullWindow();
}

// The panels the last command asks for; only paints.
void redrawOffice(int club, char matchKind, const Fixture& fixture) {
    if (office.redrawMatch) clearLastColumn();
    if (office.redrawSquad) drawSquadPanel(club);
    if (office.redrawClub) drawClubPanel(club);
    if (office.redrawFormation) {
        setColour(kRoleOffice);
        drawSingleBox(48, 7, 79, 20);
    }
    showHelpPage(office.helpPage);
    if (office.redrawFinances) drawFinancesPanel(club, matchKind);
    if (office.redrawMatch) drawMatchPanel(club, matchKind, fixture);
}

// ----- the commands

// The office slot of a command key, from the key table; -1 for the keys that are no office
// command.
int commandIndexOf(int key) {
    const KeyRow* row = keyOfCommand(key);
    return row != nullptr ? row->officeSlot : -1;
}

// Reads keys until an enabled command; the others do nothing.
int readEnabledCommand() {
    for (;;) {
        gotoXY(1, 1);
        const int index = commandIndexOf(waitCommandKey());
        if (index >= 0 && office.commandEnabled[index] == 1) return index;
    }
}

void nextHelpPage(int club) {
    office.helpPage = static_cast<std::int16_t>(office.helpPage % kHelpPageCount + 1);
    setColour(kRolePanel);
    showHelpPage(office.helpPage);
    setColour(club);
}

void sellPlayer(int club) {
    office.redrawClub = office.redrawFinances = office.redrawMatch = 0;
    setColour(club);
    showHelpPage(kSaleChoosePage);
    setColour(kRolePanel);
    const int slot = choosePlayer(club, 0);
    if (slot != 0 && game.players[squadPlayer(club, slot)].lockRounds == 0) {
        setColour(club);
        // Transfer prices are whole thousands.
        const std::int32_t askingPrice = roundDownToThousands(readSalePrice());
        if (askingPrice > 0) {
            auctionPlayer(club, squadPlayer(club, slot), askingPrice);
            setAllRedraw(1);
        }
        setColour(kRolePanel);
        waitMs(kAfterSaleMs);
    }
    setFullWindow();
}

void showCalendars(int club, char matchKind, int opponent) {
    showCalendar(club, 2, matchKind);
    showCalendar(opponent, 24, matchKind);
    waitForEsc();
    office.redrawClub = office.redrawFormation = office.redrawFinances = office.redrawMatch = 0;
}

void carryOut(int club, char matchKind, int index, const Fixture& fixture) {
    switch (index) {
        case kEnter: nextHelpPage(club); return;
        case kCalendar: showCalendars(club, matchKind, fixture.opponent); return;
        case kResultsGrid: showResultsGrid(matchKind); return;
        case kHonours: showHonours(club, fixture.opponent); waitForEsc(); return;
        case kTopScorers: showTopScorers(); waitForEsc(); return;
        case kLastWinners: showLastWinners(); return;
        case kHomeAwayTable: showHomeAwayTable(fixture.opponent, matchKind); return;
        case kNextRounds: showNextRounds(club); return;
        case kClubTitles: showClubTitles(); waitForEsc(); return;
        case kCoachTitles: showCoachTitles(); waitForEsc(); return;
        case kSale: sellPlayer(club); return;
        case kSalaries: changeSalary(club); setFullWindow(); return;
        case kPrizes: showPrizes(); return;
        case kTransfers: showTransfers(); return;
        case kReceipts: showReceipts(club); waitForEsc(); return;
        case kHistory: showHistory(); return;
        case kSave: saveGame(); return;
        case kStadium: showStadium(club); return;
        case kCoachRoster: showCoachRoster(); return;
        case kQuit: setAllRedraw(0); confirmQuit(); return;
        default: return;
    }
}

// ----- leaving

void pickEleven(int club, int index) {
    if (index == kStrongestEleven) {
        selectStrongestElevenAndBench(club);
        return;
    }
    const Formation& f = kFormations[index - 1];
    selectBestEleven(club, 1, f.defenders, f.midfielders, f.forwards);
}

// The eleven and the bench stay on the screen for seven seconds, whatever keys are pressed.
void showChosenTeam(int club) {
    setColour(club);
    setWindow(2, 2, 46, 19);
    clearWindow();
    setWindow(3, 2, 46, 19);
    showLineup(club, 2);
    setWindow(49, 8, 78, 19);
    clearWindow();
    showBench(club, 2);
    setColour(kRolePanel);
    setFullWindow();
    waitMs(kLineupShownMs);
}

bool leavesOffice(int index) { return (index >= 1 && index <= kFormationCount) || index == kStrongestEleven; }

}  // namespace

void runOffice(int club, char matchKind) {
    setAllRedraw(1);
    offerSalaryDemand(club);
    office.helpPage = 1;
    bool afterEnter = false;
    for (;;) {
        if (!isHuman(club)) {
            runComputerClub(club, matchKind);
            return;
        }
        const Fixture fixture = fixtureOf(club, matchKind);
        enableCommands(club, matchKind, fixture);
        if (!afterEnter) {
            if (office.redrawSquad) numberSquadList(club);
            redrawOffice(club, matchKind, fixture);
        }
        setColour(club);
        setAllRedraw(1);
        flushKeys();
        const int index = readEnabledCommand();
        office.commandIndex = static_cast<std::int16_t>(index);
        afterEnter = index == kEnter;
        if (leavesOffice(index)) break;
        carryOut(club, matchKind, index, fixture);
    }
    pickEleven(club, office.commandIndex);
    beep();
    showChosenTeam(club);
}

void confirmQuit() {
    setColour(kRoleAlert);
    setWindow(49, 8, 78, 19);
    clearWindow();
    gotoXY(1, 3);
    writeText(" SAïR PARA O DOS ?"_cp);
    gotoXY(1, 5);
    writeText("     ( S / N )"_cp);
    setFullWindow();
    if (readYesNo() == 'S') {
        setColour(kRoleOffice);
        clearWindow();
        exitProgram(1);
    }
    setFullWindow();
}
