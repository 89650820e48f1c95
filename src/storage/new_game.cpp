// A new game from the data files, in the order the game has always built it: the finishing
// values before the generator is seeded, the clubs block by block, the coaches, the players'
// strengths and salaries, then the question and the coach entry.
#include "storage/new_game.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/rules.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/random.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/input.h"
#include "screen/text.h"
#include "storage/title.h"
#include "screen/waits.h"
#include "storage/data_files.h"
#include "storage/saved_games.h"

namespace {

constexpr int kHumanClubsFrom = 28;  // human coaches start at one of slots 28..32

// Ends the program after a fatal data-file problem, once the player has read the message.
[[noreturn]] void endAfterEsc() {
    hostSetScriptEndStatus(1);  // a script that ends here ends as the Esc would
    waitForEsc();
    setColour(kRoleOffice);
    clearWindow();
    exitProgram(1);
}

[[noreturn]] void reportMissingFile(TextView message, int escRow) {
    gotoXY(1, 1);
    writeText(message);
    endLine();
    if (escRow > 0) gotoXY(1, escRow);
    endAfterEsc();
}

[[noreturn]] void reportUnreadableFile(TextView fileName) {
    setColour(kRoleOffice);
    drawSingleBox(25, 10, 55, 16);
    // TRANSLATORS: inside a box from column 26 to 54: up to 5 cells
    writeAt(38, 12, "ERRO"_cp);
    gotoXY(1, 14);
    centreText(26, 54, "VERIFIQUE O FICHEIRO"_cp);
    gotoXY(1, 15);
    centreText(26, 54, fileName);
    gotoXY(1, 25);
    endAfterEsc();
}

void pickFinishing() {
    randomResetToStartState();
    for (int p = 1; p <= kPlayerCount; ++p) game.players[p].finishing = randomInt(5) + 1;
    randomSeedFromClock();
}

// The values of a new game that do not come from the clubs file; the draws are supporters,
// stand count, then one life per stand.
void prepareNewTeam(int t) {
    Team& team = game.teams[t];
    for (int k = 1; k <= 5; ++k) team.gateHistory[k].receipts = 0;
    team.name.fillBlanks(14);
    team.coach = static_cast<std::int16_t>(t);
    team.tablePosition = static_cast<std::int16_t>(divisionSlot(t));
    team.money = 0;
    team.supporters = static_cast<std::uint16_t>(45000 - 1000 * t - randomInt(6000));
    team.standCount = 12 - t / 7 - randomInt(5);
    if (team.standCount < 2) team.standCount = 2;
    team.standLife = {};
    for (int k = 1; k <= team.standCount; ++k) team.standLife[k] = static_cast<std::int16_t>(randomInt(kNewStandLife));
    std::sort(team.standLife.items, team.standLife.items + team.standCount);
    team.seasonsInDivision = {};
    team.bestPosition = {};
    team.championships = {};
    team.cupHistory = {};
    team.roundGoalsFor = {};
    team.roundGoalsAgainst = {};
    for (int k = 1; k <= 5; ++k) team.form[k] = 'e';
}

void readTeamsFile() {
    TextReader reader;
    openTextFile(dataFilePath(kTeamsFileName), reader);
    for (int t = 1; t <= kTeamCount; ++t) {
        prepareNewTeam(t);
        readTeamBlock(reader, t);
    }
    if (reader.ioError) reportUnreadableFile("EQUIPAS.BLR"_cp);
}

void readCoachesFile() {
    for (int c = 1; c <= kCoachCount; ++c) {
        Coach& coach = game.coaches[c];
        coach.name.fillBlanks(16);
        coach.human = 0;
        coach.gamesCoached = 0;
        coach.merit = 0.0;
    }
    TextReader reader;
    openTextFile(dataFilePath(kCoachesFileName), reader);
    readCoachNames(reader);
    if (reader.ioError) reportUnreadableFile("TREINAD.BLR"_cp);
}

// Strength falls with the player index, so the first division gets the best squads.
void preparePlayers() {
    for (int p = 1; p <= kPlayerCount; ++p) {
        Player& player = game.players[p];
        int strength = 50 - p * 40 / kPlayerCount - randomInt(5);
        player.strength = static_cast<std::int16_t>(std::clamp(strength, kLowestStrength, kHighestStrength));
        int salary = (player.strength - randomInt(6) + 3) * 100;
        player.salary = static_cast<std::uint16_t>(std::max(salary, 500));
        player.lockRounds = 0;
        player.holdCount = 0;
        player.seasonGoals = 0;
        player.scorerRank = 0;
    }
}

void clearHistoryLists() {
    for (int k = 1; k <= kTransferCount; ++k) {
        TransferRecord& entry = game.transfers[k];
        entry.player = 0;
        entry.strength = 0;
        entry.fromTeam.fillBlanks(14);
        entry.toTeam.fillBlanks(14);
        entry.price = 0;
    }
    for (int k = 1; k <= kHonourCount; ++k) {
        game.leagueChampions[k].teamName.length = 0;
        game.leagueChampions[k].coach = 0;
        game.cupWinners[k].teamName.length = 0;
        game.cupWinners[k].coach = 0;
    }
}

// A short coaches file leaves the last name blank; the names are then read once more.
void rereadShortCoachesFile() {
    if (!game.coaches[kCoachCount].name.isBlank()) return;
    std::string path = dataFilePath(kCoachesFileName);
    if (!fileExists(path)) reportMissingFile("Nao encontrei TREINAD.BLR"_cp, 24);
    TextReader reader;
    openTextFile(path, reader);
    readCoachNames(reader);
    if (reader.ioError) reportUnreadableFile("TREINAD.BLR"_cp);
}

bool askToContinue() {
    waitMs(5000);
    setColour(kRoleHighlight);
    gotoXY(1, 25);
    // TRANSLATORS: the bottom row is otherwise blank: up to 30 cells
    writeText("Quer continuar um jogo? "_cp);
    return readYesNo() == 'S';
}

// A free club of the fourth division's last five slots.
int pickHumanClub() {
    int t;
    do {
        t = kTeamCount - randomInt(kTeamCount - kHumanClubsFrom + 1);
    } while (game.coaches[t].human != 0);
    return t;
}

}  // namespace

void enterHumanCoaches() {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].coach = static_cast<std::int16_t>(t);
    setColour(kRoleFrame);
    clearWindow();
    drawDoubleBox(20, 2, 60, 4);
    setColour(kRoleHeading);
    writeAt(22, 3, "NOME"_cp);
    writeAt(40, 3, "EQUIPA"_cp);
    int entered = 0;
    bool nameTyped;
    do {
        int row = 3 * entered + 7;
        setColour(kRoleFrame);
        drawSingleBox(20, row - 1, 60, row + 1);
        gotoXY(22, row);
        padToColumn(38);
        gotoXY(22, row);
        std::string name = readLine(16, TextView{});
        int t = pickHumanClub();
        nameTyped = !name.empty();
        if (nameTyped) {
            Coach& coach = game.coaches[t];
            coach.name.assign(viewOf(name));
            coach.human = 1;
            gotoXY(42, row);
            setColour(t);
            writeText(game.teams[t].name.view());
            gotoXY(1, 1);
            ++entered;
        }
    } while (entered < kMaxHumanCoaches && nameTyped);
    setColour(kRoleOffice);
}

void startGame() {
    pickFinishing();
    decorationSeedFromRules();
    paint(showTitle);
    if (!fileExists(dataFilePath(kTeamsFileName))) reportMissingFile("Nao encontrei EQUIPAS.BLR"_cp, 0);
    readTeamsFile();
    if (!fileExists(dataFilePath(kCoachesFileName))) reportMissingFile("Nao encontrei TREINAD.BLR"_cp, 25);
    readCoachesFile();
    preparePlayers();
    clearHistoryLists();
    rereadShortCoachesFile();
    game.economyFactor = 1.0;
    if (askToContinue() && loadGame())
        setColour(kRoleOffice);
    else
        enterHumanCoaches();
    // The computer plays every club (a game begun so, or a saved one without a human coach): no
    // key is asked again.
    if (!anyHumanCoach()) hostSetNoMoreKeys();
}
