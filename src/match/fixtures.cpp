// The fixed double round robin every division plays: who meets whom in a round, and who is at home.
#include "match/fixtures.h"

#include "core/game_state.h"
#include "core/rules.h"

constexpr std::int8_t FixtureTable[kBaseRounds][kClubsPerDivision] = {
    {3, 2, 7, 1, 6, 8, 5, 4},
    {6, 7, 1, 2, 3, 5, 8, 4},
    {7, 6, 8, 1, 3, 4, 2, 5},
    {1, 3, 5, 2, 6, 4, 7, 8},
    {8, 3, 4, 1, 7, 5, 6, 2},
    {5, 6, 4, 2, 1, 8, 3, 7},
    {4, 7, 5, 1, 8, 2, 3, 6},
};

namespace {

// The other position of the same match: the two clubs of a pair share it.
constexpr int partnerPosition(int position) { return position % 2 == 1 ? position + 1 : position - 1; }

// Each round of the season worked out from the table: the position of every slot and the slot
// at every position (the last slot there, 0 for none), so that the live screen, the results and
// the gates find a match's clubs in one look instead of a search of the eight slots.
struct RoundFixtures {
    std::int8_t position[kClubsPerDivision + 1];  // by slot; [0] unused
    std::int8_t slot[kClubsPerDivision + 1];      // by position; [0] unused
};

constexpr int kTableRounds = 2 * kBaseRounds;  // base rounds 1..7, then the same mirrored

// The second half of the season keeps each match's place but swaps the grounds.
constexpr RoundFixtures fixturesOfRound(int round) {
    RoundFixtures fixtures{};
    const int baseRound = round > kBaseRounds ? round - kBaseRounds : round;
    for (int s = 1; s <= kClubsPerDivision; ++s) {
        int position = FixtureTable[baseRound - 1][s - 1];
        if (round > kBaseRounds) position = partnerPosition(position);
        fixtures.position[s] = static_cast<std::int8_t>(position);
    }
    for (int s = 1; s <= kClubsPerDivision; ++s) fixtures.slot[fixtures.position[s]] = static_cast<std::int8_t>(s);
    return fixtures;
}

struct SeasonFixtures {
    RoundFixtures round[kTableRounds + 1];  // by round 1..14; [0] unused
};

constexpr SeasonFixtures seasonFixtures() {
    SeasonFixtures season{};
    for (int r = 1; r <= kTableRounds; ++r) season.round[r] = fixturesOfRound(r);
    return season;
}

constexpr SeasonFixtures kSeasonFixtures = seasonFixtures();

// The fixtures of a round.
const RoundFixtures& fixturesOf(int round) {
    if (round < 1 || round > kTableRounds) {
        // Rounds outside 1..14 are never asked for; the wrap keeps them inside the table all the
        // same, those after the first half mirrored.
        const int baseRound = ((round - 1) % kBaseRounds + kBaseRounds) % kBaseRounds + 1;
        round = round > kBaseRounds ? baseRound + kBaseRounds : baseRound;
    }
    return kSeasonFixtures.round[round];
}

}  // namespace

int fixturePosition(int slot, int round) { return fixturesOf(round).position[slot]; }

int slotAtPosition(int position, int round) {
    if (position < 1 || position > kClubsPerDivision) return 0;
    return fixturesOf(round).slot[position];
}

int opponentOf(int team, int round) {
    int division = divisionOf(team);
    int p = fixturePosition(divisionSlot(team), round);
    return slotAtPosition(partnerPosition(p), round) + kClubsPerDivision * (division - 1);
}

bool playsAtHome(int team, int round) { return fixturePosition(divisionSlot(team), round) % 2 == 1; }

int homeClubOf(int division, int match, int round) {
    return slotAtPosition(2 * match - 1, round) + firstTeamOf(division) - 1;
}
int awayClubOf(int division, int match, int round) { return slotAtPosition(2 * match, round) + firstTeamOf(division) - 1; }
