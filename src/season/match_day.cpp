// The line-ups and wages of a match day.
#include "season/match_day.h"

#include <cstdint>

#include "club/auction.h"
#include "club/computer.h"
#include "club/squad_sums.h"
#include "core/game_state.h"
#include "core/money.h"
#include "core/rules.h"
#include "office/office.h"
#include "platform/random.h"

void clearLineups() {
    for (int p = 1; p <= kPlayerCount; ++p) game.players[p].onPitch = 0;
}

void takeTurnAndPay(int club, char day, SquadBook& book) {
    game.currentTeam = static_cast<std::int16_t>(club);
    capMoney(club);
    if (isHuman(club)) {
        runOffice(club, day);
        // The office sells, changes salaries and may load a whole saved game: the book starts
        // again from the squads as they now stand.
        book = SquadBook{};
    } else {
        runComputerClub(club, day, book);
    }
    // The wage bill of the squad as it stands after the turn.
    subtractLongint(game.teams[club].money, sumsOf(book, club).wages);
}

void forceSalesOfClubsInDebt(int fewestOffered, SquadBook& book) {
    // One book for the whole run of sales: between two of them only a transfer changes squads.
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = game.teams[t];
        if (team.money >= 0 || team.squadCount < fewestOffered) continue;
        int k = randomInt(team.squadCount) + 1;
        auctionPlayer(t, team.squad[k], 0, book);
    }
}
