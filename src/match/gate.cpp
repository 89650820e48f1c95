// Crowds and gate receipts of league and cup matches, and the last-five gate history.
#include "match/gate.h"

#include <cmath>

#include "core/cup_calendar.h"
#include "core/money.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "platform/random.h"
#include "screen/waits.h"

namespace {

constexpr std::uint8_t kLeagueMatch = 1;
constexpr std::uint8_t kCupMatch = 0;

std::int32_t roundToInt(double value) { return static_cast<std::int32_t>(std::round(value)); }

std::int32_t capacityOf(int team) { return game.teams[team].standCount * kSeatsPerStand; }

// A crowd is never negative and never more than the ground holds.
std::int32_t fitToGround(std::int32_t spectators, int team) {
    if (spectators < 0) spectators = 0;
    std::int32_t capacity = capacityOf(team);
    if (capacity < 0) capacity = 0;
    return spectators > capacity ? capacity : spectators;
}

// The squad's mean strength, rounded; 0 for an empty squad.
std::int32_t squadAverage(int team) {
    const Team& club = game.teams[team];
    if (club.squadCount <= 0) return 0;
    std::int32_t sum = 0;
    for (int place = 1; place <= club.squadCount && place <= kMaxSquad; ++place) sum += game.players[club.squad[place]].strength;
    return roundToInt(static_cast<double>(sum) / club.squadCount);
}

// A stronger visitor draws a bigger crowd, up to twice the supporters' share.
double visitorAppeal(std::int32_t homeAverage, std::int32_t awayAverage) {
    if (awayAverage < homeAverage) return 0.0;
    // An empty home squad leaves nothing to compare with: the appeal is at its cap.
    if (homeAverage <= 0) return 2.0;
    double q = static_cast<double>(awayAverage) / homeAverage;
    return q > 2.0 ? 2.0 : q;
}

// The first-leg score makes a second leg more or less worth watching.
std::int32_t secondLegCrowd(std::int32_t s, bool visitorsStronger, int homeGoals, int awayGoals) {
    if (visitorsStronger) {
        if (homeGoals > awayGoals) s = roundToInt(s * 1.7);
        if (homeGoals == awayGoals) s = roundToInt(s * 1.2);
        if (homeGoals < awayGoals) s = roundToInt(s * 0.7);
        if (homeGoals + 1 < awayGoals) s = roundToInt(s * 0.4);
        return s;
    }
    if (homeGoals > awayGoals) return roundToInt(s * 0.8);
    if (homeGoals == awayGoals) return roundToInt(s * (randomReal() / 4 + 0.6));
    return roundToInt(s * (randomReal() / 2 + 0.2));
}

GateRecord makeGate(int opponent, std::uint8_t kind, std::int32_t spectators, std::int32_t receipts, int price) {
    GateRecord record;
    record.opponentName = game.teams[opponent].name;
    record.matchKind = kind;
    record.spectators = spectators;
    record.receipts = receipts;
    record.ticketPrice = static_cast<std::int16_t>(price);
    return record;
}

}  // namespace

int matchTicketPrice(double basePrice) {
    // The index is kept within kLowestEconomy..kHighestEconomy; anything else would make the price meaningless.
    double factor = game.economyFactor > 0 ? game.economyFactor : 1.0;
    int price = static_cast<int>(std::round(basePrice / std::sqrt(factor)));
    return price / 5 * 5;
}

int leagueInterest(int homePosition, int awayPosition) {
    int x = 100 + 3 * (homePosition - awayPosition) * (9 - homePosition) + 2 * (9 - homePosition) * (9 - homePosition) -
            4 * homePosition;
    return x < 0 ? 0 : x;
}

std::int32_t leagueGate(int home, int away) {
    Team& club = game.teams[home];
    int x = leagueInterest(club.tablePosition, game.teams[away].tablePosition);
    double r = randomReal();
    double f = x / 100.0 - 0.5 + r;
    if (f < 0) f = 0;
    std::int32_t s = f == 0 ? 0 : roundToInt(club.supporters * f);
    s = fitToGround(s, home);
    int p = matchTicketPrice(kLeagueTicketPrice[divisionOf(home)]);
    std::int32_t receipts = roundToInt(static_cast<double>(p) * s);
    addLongint(club.money, receipts);
    appendGate(home, makeGate(away, kLeagueMatch, s, receipts, p));
    return s;
}

void takeLeagueGates() {
    for (int d = 1; d <= kDivisionCount; ++d)
        for (int k = 1; k <= kMatchesPerDivision; ++k) {
            const int home = homeClubOf(d, k, game.currentRound);
            game.teams[home].lastAttendance = leagueGate(home, awayClubOf(d, k, game.currentRound));
        }
}

std::int32_t cupGate(int home, int away, int ties) {
    Team& homeClub = game.teams[home];
    Team& awayClub = game.teams[away];
    std::int32_t aA = squadAverage(home);
    std::int32_t aB = squadAverage(away);
    double q = visitorAppeal(aA, aB);
    int k = randomInt(2000);
    std::int32_t s = roundToInt(homeClub.supporters * (0.5 + q + aA / 50.0)) + k;
    if (isSecondLegRound(game.currentRound))
        s = secondLegCrowd(s, aB > aA, homeClub.firstLegGoals, awayClub.firstLegGoals);
    s = fitToGround(s, home);
    int p = matchTicketPrice(cupTicketPrice(ties));
    std::int32_t receipts = roundToInt(static_cast<double>(p) * s);
    if (ties > 1) {
        addLongint(homeClub.money, receipts);
        appendGate(home, makeGate(away, kCupMatch, s, receipts, p));
        return s;
    }
    // The final is played at one ground for both clubs: they share the takings.
    std::int32_t half = receipts / 2;
    addLongint(homeClub.money, half);
    addLongint(awayClub.money, half);
    appendGate(home, makeGate(away, kCupMatch, s, half, p));
    appendGate(away, makeGate(home, kCupMatch, s, half, p));
    return s;
}

void appendGate(int club, const GateRecord& record) {
    Team& team = game.teams[club];
    for (int i = 1; i <= 4; ++i) team.gateHistory[i] = team.gateHistory[i + 1];
    team.gateHistory[5] = record;
}
