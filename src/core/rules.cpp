// Divisions, clubs, coaches and the cup ticket table.
#include "core/rules.h"

#include "core/game_state.h"
#include "platform/random.h"

double cupTicketPrice(int ties) {
    switch (ties) {
        case 1: return 40.0;
        case 2: return 20.0;
        case 4: return 17.0;
        case 8: return 15.0;
        default: return 13.0;  // 16 ties, the first round
    }
}

int divisionOf(int team) { return (team - 1) / kClubsPerDivision + 1; }
int divisionSlot(int team) { return (team - 1) % kClubsPerDivision + 1; }
int firstTeamOf(int division) { return kClubsPerDivision * (division - 1) + 1; }

int clubAtPlace(int division, int place) {
    for (int t = firstTeamOf(division); t < firstTeamOf(division) + kClubsPerDivision; ++t)
        if (game.teams[t].tablePosition == place) return t;
    return 0;
}

int lastClubInCup() {
    int last = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (game.teams[t].cupStatus <= 0) continue;
        if (last != 0) return 0;
        last = t;
    }
    return last;
}

bool isHuman(int team) {
    int c = game.teams[team].coach;
    return c >= 1 && c <= kCoachCount && game.coaches[c].human == 1;
}

bool anyHumanCoach() {
    for (int c = 1; c <= kCoachCount; ++c)
        if (game.coaches[c].human != 0) return true;
    return false;
}

std::int32_t wageBill(int team) {
    const Team& club = game.teams[team];
    std::int32_t sum = 0;
    for (int k = 1; k <= club.squadCount; ++k) sum += game.players[club.squad[k]].salary;
    return sum;
}

void capMoney(int team) {
    Team& club = game.teams[team];
    if (club.money > kMoneyCap) club.money = kMoneyCap;
}

int randomClubOfDivision(int division) { return firstTeamOf(division) + randomInt(kClubsPerDivision); }
