// Salary negotiation with a human coach: a player's demand for a raise when the office opens,
// and the coach's own offer of a new salary from the office.
#include "club/salary.h"

#include <algorithm>
#include <cstdint>

#include "club/auction.h"
#include "core/game_state.h"
#include "core/money.h"
#include "core/rules.h"
#include "platform/random.h"
#include "reports/squad_lists.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/input.h"
#include "screen/sentence.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kLockToChange = 1;  // the chooser refuses players protected for longer
constexpr std::int32_t kAnswerMs = 3000;
constexpr std::int32_t kForcedMs = 5000;
constexpr std::int32_t kWalkOutMs = 1000;

// What the player's strength earns at a random club of his club's division.
std::int32_t worthElsewhere(int club, int player) {
    return salaryPerStrength(randomClubOfDivision(divisionOf(club))) * game.players[player].strength;
}

// What it earns at his own club.
std::int32_t worthAtHome(int club, int player) { return salaryPerStrength(club) * game.players[player].strength; }

bool isLastGoalkeeper(int club, int player) {
    return playsAs(player, kGoalkeeper) && countPosition(club, kGoalkeeper) == 1;
}

// Any key; an extended key is read whole, so it counts once.
void waitForAnyKey() { readOrdinaryKey(); }

// The coach, the player and what he asks for, in the club's colours under a frame.
void drawDemand(int club, int player, std::int32_t demand) {
    const Player& p = game.players[player];
    setFullWindow();
    setColour(kRoleMatch);
    clearWindow();
    drawSingleBox(2, 2, 79, 11);
    setColour(club);
    setWindow(3, 3, 78, 10);
    clearWindow();
    writeText(nameInSentence(game.coaches[game.teams[club].coach].name.view()));
    writeLine(":"_cp);
    endLine();
    writeText(nameInSentence(p.name.view()));
    writeText(", "_cp);
    writePositionAndStrength(player);
    writeLine(","_cp);
    writeText("pede que lhe seja aumentado o ordenado para "_cp);
    writeNumber(demand);
    writeLine("."_cp);
}

// A club that cannot refuse: the raise is given and the coach is told why.
void grantDemand(int player, std::int32_t demand, TextView reason, TextView consequence) {
    writeLine(reason);
    writeText(consequence);
    setFullWindow();
    Player& p = game.players[player];
    p.salary = static_cast<std::uint16_t>(demand);
    p.lockRounds = kLockShort;
    waitForAnyKey();
}

// The coach is asked; a refused player may put himself up for auction at that price.
void askAboutDemand(int club, int player, std::int32_t demand, std::int32_t price) {
    drawDemand(club, player, demand);
    writeLine("Caso näo aceite o jogador pode decidir pôr-se em leiläo"_cp);
    writeText("pelo preço de "_cp);
    writeNumber(price);
    writeText("\r\n\r\n"_cp);
    writeText("Aceita o aumento (S/N) ? "_cp);
    int answer = readYesNo();
    writeChar(answerLetter(answer));
    setFullWindow();
    Player& p = game.players[player];
    if (answer == 'S') {
        p.salary = static_cast<std::uint16_t>(demand);
        p.lockRounds = kLockLong;
    } else if (randomInt(10) >= 5) {
        auctionPlayer(club, player, price);
    }
    waitMs(kAnswerMs);
}

// What the coach is expected to pay: the better of the two worths, a fifth less when the cash
// is below five rounds of wages and another fifth less below two.
std::int32_t expectedSalary(int club, int player) {
    std::int32_t own = worthAtHome(club, player);
    std::int32_t other = worthElsewhere(club, player);
    std::int32_t demand = std::max(own, other);
    std::int64_t wages = wageBill(club);
    std::int32_t money = game.teams[club].money;
    if (money < 5 * wages) demand = demand * 4 / 5;
    if (money < 2 * wages) demand = demand * 4 / 5;
    return std::min(roundDownToHundreds(demand), kHighestSalary);
}

// The counter-demand must be accepted: the club has no player to spare.
void forceCounter(Player& p, std::int32_t counter, TextView reason) {
    writeLine(reason);
    writeLine(" no plantel é obrigado"_cp);
    writeText(" a aceitar."_cp);
    gotoXY(1, 1);
    waitMs(kForcedMs);
    p.lockRounds = kLockLong;
    p.salary = static_cast<std::uint16_t>(counter);
}

void haggle(int club, int player, std::int32_t demand) {
    Player& p = game.players[player];
    std::int32_t counter = std::max(roundDownToHundreds(demand * 9 / 10), kLowestSalary);
    writeLine(" Nem pensar!"_cp);
    writeText(" Exijo um minimo de "_cp);
    writeNumber(counter);
    writeLine("."_cp);
    if (game.teams[club].squadCount == kSmallestSquad) {
        forceCounter(p, counter, " Como só tem 14 jogadores"_cp);
        return;
    }
    if (isLastGoalkeeper(club, player)) {
        forceCounter(p, counter, " Como só tem um guarda-redes"_cp);
        return;
    }
    writeText(" Aceita (S/N)? "_cp);
    int answer = readYesNo();
    writeChar(answerLetter(answer));
    writeText("\r\n\r\n"_cp);
    if (answer == 'N') {
        endLine();
        writeText(" Entäo adeus."_cp);
        setFullWindow();
        waitMs(kAnswerMs);
        auctionPlayer(club, player, 0);
        return;
    }
    p.salary = static_cast<std::uint16_t>(counter);
    p.lockRounds = kLockLong;
    setFullWindow();
}

}  // namespace

void salaryDemand(int club, int squadPlace) {
    int player = game.teams[club].squad[squadPlace];
    Player& p = game.players[player];
    std::int32_t other = roundDownToHundreds(worthElsewhere(club, player));
    std::int32_t own = roundDownToHundreds(worthAtHome(club, player));
    std::int32_t demand = std::clamp(std::max(own, other), kLowestSalary, kHighestSalary);
    if (p.salary * 13 / 10 > demand) return;  // he asks only for a raise of 30% or more
    p.lockRounds = kLockShort;

    if (isLastGoalkeeper(club, player)) {
        drawDemand(club, player, demand);
        grantDemand(player, demand, "Como só possui um guarda-redes na equipa, este"_cp, "aumento terá de ser aceite"_cp);
        return;
    }
    if (game.teams[club].squadCount < kSmallestSellingSquad) {
        drawDemand(club, player, demand);
        grantDemand(player, demand, "Como só possui 14 jogadores na equipa"_cp, "este aumento terá de ser aceite"_cp);
        return;
    }
    // Twenty rounds of his present salary, in thousands.
    std::int32_t price = (randomInt(10) + 20 * static_cast<std::int32_t>(p.salary)) / 1000 * 1000;
    if (randomInt(10) <= 5) {
        auctionPlayer(club, player, price);
        return;
    }
    askAboutDemand(club, player, demand, price);
}

namespace {

void negotiateSalary(int club) {
    setColour(club);
    setWindow(49, 8, 78, 19);
    clearWindow();
    writeText(" ALTERAR O ORDENADO\r\n\r\n\r\n Escolha o jogador"_cp);
    setFullWindow();
    int slot = choosePlayer(club, kLockToChange);
    if (slot == 0) return;
    int player = game.teams[club].squad[slot];
    Player& p = game.players[player];
    p.lockRounds = kLockShort;

    setColour(club);
    setWindow(49, 8, 78, 19);
    gotoXY(2, 4);
    clearToEndOfLine();
    writeText("Novo ordenado: "_cp);
    std::int32_t offer = roundDownToHundreds(readNumber(kLowestSalary, kHighestSalary));
    endLine();

    std::int32_t demand = expectedSalary(club, player);
    if (offer < demand * 7 / 10 && game.teams[club].squadCount >= kSmallestSellingSquad) {
        setFullWindow();
        waitMs(kWalkOutMs);
        auctionPlayer(club, player, 0);
        return;
    }
    offer = std::max(offer, kLowestSalary);
    if (offer >= demand * 85 / 100 / 100 * 100) {
        p.salary = static_cast<std::uint16_t>(offer);
        p.lockRounds = kLockLong;
        return;
    }
    haggle(club, player, demand);
}

}  // namespace

void changeSalary(int club) {
    negotiateSalary(club);
    setFullWindow();
}
