// The scores of a league round: expected goals, dice, minutes, results and the tables.
#include "match/simulation.h"

#include <algorithm>
#include <cstdint>

#include "core/counters.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "match/lineup.h"
#include "platform/random.h"

namespace {

constexpr int kMaxGoals = 11;        // no club scores more than this in one match
constexpr int kMinutes = 90;         // one block of goalMinute per division
constexpr int kSortPasses = 20;


int clampGoals(double expected) {
    // The conversion truncates toward zero, as std::trunc would, without a call.
    int goals = static_cast<int>(expected);
    if (goals < 0) return 0;
    return goals > kMaxGoals ? kMaxGoals : goals;
}

// Every draw that gives 0 is a chance taken.
int rollChances(int chances) {
    int goals = 0;
    for (int i = 0; i < chances; ++i) goals += randomInt(3) == 0;
    return goals;
}

int formOf(const Team& club) {
    int balance = 0;
    for (int i = 1; i <= 5; ++i) balance += (club.form[i] == 'v') - (club.form[i] == 'd');
    return balance;
}

// The expected goals of each side before the dice, by the divisor of the home club's division.
int homeGoalsExpected(const Team& h, const Team& a, double divisor) {
    int term = 3 * (h.attack + 11 * formOf(h)) - a.defence;
    return clampGoals(static_cast<double>(term) / 40.0 / divisor);
}

int awayGoalsExpected(const Team& h, const Team& a, double divisor) {
    double term = 2.5 * (a.attack + 7 * formOf(a)) - h.defence;
    return clampGoals(term / 60.0 / divisor);
}

const double kDivisionDivisor[kDivisionCount] = {2.0, 1.5, 1.0, 0.9};

// A match of the division; the extra goals are counted, not branched on: they follow the dice.
void simulateMatch(int division, int home, int away) {
    Team& h = game.teams[home];
    Team& a = game.teams[away];
    const double divisor = kDivisionDivisor[division - 1];
    int eH = homeGoalsExpected(h, a, divisor);
    int eA = awayGoalsExpected(h, a, divisor);
    int homeGoals = rollChances(eH);
    int awayGoals = rollChances(eA);
    homeGoals += randomInt(5) == 0;
    homeGoals += randomInt(5) == 0;
    awayGoals += randomInt(8) == 0;
    const int both = randomInt(8) < 3;
    homeGoals += both;
    awayGoals += both;
    h.matchGoals = static_cast<std::int16_t>(homeGoals);
    a.matchGoals = static_cast<std::int16_t>(awayGoals);
}

// Drops the oldest letter and appends the newest.
void pushForm(int team, char letter) {
    Team& club = game.teams[team];
    for (int i = 1; i <= 4; ++i) club.form[i] = club.form[i + 1];
    club.form[5] = static_cast<std::uint8_t>(letter);
}

void addTo(std::int16_t& counter, int amount) { counter = static_cast<std::int16_t>(counter + amount); }

// The result is counted into both records rather than branched on (it follows the dice); only
// the coaches' credit, which weighs the squads, is asked for the sides that earn some.
void recordMatch(int home, int away) {
    Team& h = game.teams[home];
    Team& a = game.teams[away];
    int hGoals = h.matchGoals;
    int aGoals = a.matchGoals;
    const int homeWin = hGoals > aGoals;
    const int awayWin = aGoals > hGoals;
    const int draw = 1 - homeWin - awayWin;
    addTo(h.wins, homeWin);
    addTo(h.draws, draw);
    addTo(h.defeats, awayWin);
    addTo(a.wins, awayWin);
    addTo(a.draws, draw);
    addTo(a.defeats, homeWin);
    addTo(h.points, 2 * homeWin + draw);
    addTo(a.points, 2 * awayWin + draw);
    static const char kFormLetter[3] = {'d', 'e', 'v'};  // by 1 + wins - defeats of the match
    pushForm(home, kFormLetter[1 + homeWin - awayWin]);
    pushForm(away, kFormLetter[1 + awayWin - homeWin]);
    // 2 for a home win, 3 for an away win; a draw gives the home coach 1 and the visitor 2.
    if (!awayWin) creditCoach(home, 1 + homeWin);
    if (!homeWin) creditCoach(away, 2 + awayWin);
    h.goalsFor = static_cast<std::int16_t>(h.goalsFor + hGoals);
    h.goalsAgainst = static_cast<std::int16_t>(h.goalsAgainst + aGoals);
    a.goalsFor = static_cast<std::int16_t>(a.goalsFor + aGoals);
    a.goalsAgainst = static_cast<std::int16_t>(a.goalsAgainst + hGoals);
    h.roundGoalsFor[game.currentRound] = static_cast<std::int16_t>(hGoals);
    h.roundGoalsAgainst[game.currentRound] = static_cast<std::int16_t>(aGoals);
    a.roundGoalsFor[game.currentRound] = static_cast<std::int16_t>(aGoals);
    a.roundGoalsAgainst[game.currentRound] = static_cast<std::int16_t>(hGoals);
}

// Membership drifts a tenth of the way towards a target set by the club's slot and place.
void driftSupporters(int team) {
    Team& club = game.teams[team];
    // The conversions truncate toward zero, as std::trunc would, without a call.
    std::int32_t target = randomInt(3000) + static_cast<std::int32_t>((64 - 1.5 * (club.tablePosition + team)) * 1000);
    std::int32_t supporters = club.supporters;
    supporters += static_cast<std::int32_t>((target - supporters) * 0.1);
    // Only a corrupt table place could leave the field's range; keep it a valid count.
    if (supporters < 0) supporters = 0;
    if (supporters > 65535) supporters = 65535;
    club.supporters = static_cast<std::uint16_t>(supporters);
}

// What places a club in its table, as two numbers each compared at once: the points, then the
// goal difference; the goals scored, then the wins. Each of the four fits in 32 bits beside the
// one it outranks, so a higher first value is always the better record.
struct TableKey {
    std::int64_t first;   // points, then goal difference
    std::int64_t second;  // goals scored, then wins
};

constexpr std::int64_t kKeyShift = std::int64_t{1} << 32;

TableKey tableKeyOf(const Team& club) {
    return {club.points * kKeyShift + (club.goalsFor - club.goalsAgainst), club.goalsFor * kKeyShift + club.wins};
}

// True when y stands ahead of x, chosen without a branch: the results follow the dice.
bool isAhead(const TableKey& y, const TableKey& x) {
    return (y.first > x.first) | ((y.first == x.first) & (y.second > x.second));
}

bool isAhead(const Team& y, const Team& x) { return isAhead(tableKeyOf(y), tableKeyOf(x)); }

// The division's clubs by table place, when the places are 1..8 each held once (always, since
// round 1 numbers them so); false otherwise.
bool clubsByPlace(int division, int byPlace[kClubsPerDivision + 1]) {
    for (int p = 1; p <= kClubsPerDivision; ++p) byPlace[p] = 0;
    for (int t = firstTeamOf(division); t < firstTeamOf(division) + kClubsPerDivision; ++t) {
        int place = game.teams[t].tablePosition;
        if (place < 1 || place > kClubsPerDivision || byPlace[place] != 0) return false;
        byPlace[place] = t;
    }
    return true;
}

void sortDivision(int division) {
    if (game.currentRound == 1)
        for (int s = 1; s <= kClubsPerDivision; ++s)
            game.teams[firstTeamOf(division) + s - 1].tablePosition = static_cast<std::int16_t>(s);
    int byPlace[kClubsPerDivision + 1];
    if (clubsByPlace(division, byPlace)) {
        // The same passes over a list of the clubs by place, each swap made through a mask
        // rather than a branch; a pass that swaps nobody leaves every later pass nothing to do.
        // The clubs' keys stay where they were taken: the list holds where each one is.
        TableKey keys[kClubsPerDivision + 1];
        int order[kClubsPerDivision + 1];  // by place: the place the club held before the sort
        for (int p = 1; p <= kClubsPerDivision; ++p) {
            keys[p] = tableKeyOf(game.teams[byPlace[p]]);
            order[p] = p;
        }
        for (int pass = 1; pass <= kSortPasses; ++pass) {
            bool swapped = false;
            for (int p = 1; p < kClubsPerDivision; ++p) {
                const bool ahead = isAhead(keys[order[p + 1]], keys[order[p]]);
                const int change = (order[p] ^ order[p + 1]) & -static_cast<int>(ahead);
                order[p] ^= change;
                order[p + 1] ^= change;
                swapped |= ahead;
            }
            if (!swapped) break;
        }
        // The places are written once the list is in order.
        for (int p = 1; p <= kClubsPerDivision; ++p)
            game.teams[byPlace[order[p]]].tablePosition = static_cast<std::int16_t>(p);
        return;
    }
    for (int pass = 1; pass <= kSortPasses; ++pass)
        for (int p = 1; p < kClubsPerDivision; ++p) {
            int x = clubAtPlace(division, p);
            int y = clubAtPlace(division, p + 1);
            if (x == 0 || y == 0 || !isAhead(game.teams[y], game.teams[x])) continue;
            game.teams[x].tablePosition = static_cast<std::int16_t>(p + 1);
            game.teams[y].tablePosition = static_cast<std::int16_t>(p);
        }
}

}  // namespace

int formBalance(int team) { return formOf(game.teams[team]); }

void creditCoach(int club, int points) {
    int coach = game.teams[club].coach;
    if (coach < 1 || coach > kCoachCount) return;
    const double strength = squadStrength(club);
    // A squad without players has no strength to weigh the result by: no merit then.
    if (strength <= 0) return;
    game.coaches[coach].merit += points / strength;
}

double divisionDivisor(int division) { return kDivisionDivisor[division - 1]; }

int expectedHomeGoals(int home, int away) {
    return homeGoalsExpected(game.teams[home], game.teams[away], divisionDivisor(divisionOf(home)));
}

int expectedAwayGoals(int home, int away) {
    return awayGoalsExpected(game.teams[home], game.teams[away], divisionDivisor(divisionOf(home)));
}

void simulateRoundGoals() {
    const int round = game.currentRound;
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].matchGoals = 0;
    for (int d = 1; d <= kDivisionCount; ++d)
        for (int k = 1; k <= kMatchesPerDivision; ++k) simulateMatch(d, homeClubOf(d, k, round), awayClubOf(d, k, round));
}

// A division's goals are drawn in club order, one after the other in a single loop: each club's
// run of kMaxGoals entries is written whole and only its goals are kept, so no loop's length,
// and no branch, follows how many a club scored.
void spreadGoalMinutes() {
    for (int i = 1; i <= kDivisionCount * kMinutes; ++i) game.goalMinute[i] = 0;
    for (int d = 1; d <= kDivisionCount; ++d) {
        std::int16_t scorers[(kClubsPerDivision + 1) * kMaxGoals];
        int count = 0;
        for (int t = firstTeamOf(d); t < firstTeamOf(d) + kClubsPerDivision; ++t) {
            for (int j = 0; j < kMaxGoals; ++j) scorers[count + j] = static_cast<std::int16_t>(t);
            count += std::clamp<int>(game.teams[t].matchGoals, 0, kMaxGoals);
        }
        std::int16_t* minutes = &game.goalMinute[kMinutes * (d - 1) + 1];  // minute m at [m - 1]
        for (int i = 0; i < count; ++i) {
            int m;
            do m = randomInt(kMinutes);
            while (minutes[m] != 0);
            minutes[m] = scorers[i];
        }
    }
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].matchGoals = 0;
}

void recordRoundResults() {
    const int round = game.currentRound;
    for (int d = 1; d <= kDivisionCount; ++d)
        for (int k = 1; k <= kMatchesPerDivision; ++k) recordMatch(homeClubOf(d, k, round), awayClubOf(d, k, round));
    for (int t = 1; t <= kTeamCount; ++t) {
        int coach = game.teams[t].coach;
        if (coach >= 1 && coach <= kCoachCount) countUp(game.coaches[coach].gamesCoached);
    }
    for (int t = 1; t <= kTeamCount; ++t) driftSupporters(t);
}

void sortDivisionTables() {
    for (int d = 1; d <= kDivisionCount; ++d) sortDivision(d);
}
