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

// The table read the other way: the slot at each position 1..8 of a base round (the last slot
// there, 0 for none), so that the live screen, the results and the gates find a match's clubs
// in one look instead of a search of the eight slots.
struct SlotsAtPositions {
    std::int8_t slot[kBaseRounds][kClubsPerDivision + 1];  // [baseRound - 1][position]; [..][0] unused
};

constexpr SlotsAtPositions invertFixtureTable() {
    SlotsAtPositions inverse{};
    for (int r = 0; r < kBaseRounds; ++r)
        for (int s = 1; s <= kClubsPerDivision; ++s) inverse.slot[r][FixtureTable[r][s - 1]] = static_cast<std::int8_t>(s);
    return inverse;
}

constexpr SlotsAtPositions kSlotsAtPositions = invertFixtureTable();

// Where round currentRound stands in the table.
struct RoundInTable {
    int baseRound;  // 1..7
    bool mirrored;  // the second half of the season: each match's place kept, the grounds swapped
};

RoundInTable roundInTable() {
    int round = game.currentRound;
    // Rounds outside 1..14 are never asked for; the wrap keeps them inside the table all the same.
    return {((round - 1) % kBaseRounds + kBaseRounds) % kBaseRounds + 1, round > kBaseRounds};
}

}  // namespace

int fixturePosition(int slot) {
    const RoundInTable round = roundInTable();
    int position = FixtureTable[round.baseRound - 1][slot - 1];
    if (round.mirrored) position = partnerPosition(position);
    return position;
}

int slotAtPosition(int position) {
    if (position < 1 || position > kClubsPerDivision) return 0;
    const RoundInTable round = roundInTable();
    // In a mirrored round the slot at a position is the one the base round puts at its partner.
    return kSlotsAtPositions.slot[round.baseRound - 1][round.mirrored ? partnerPosition(position) : position];
}

int opponentOf(int team) {
    int division = divisionOf(team);
    int p = fixturePosition(divisionSlot(team));
    return slotAtPosition(partnerPosition(p)) + kClubsPerDivision * (division - 1);
}

bool playsAtHome(int team) { return fixturePosition(divisionSlot(team)) % 2 == 1; }

int homeClubOf(int division, int match) { return slotAtPosition(2 * match - 1) + firstTeamOf(division) - 1; }
int awayClubOf(int division, int match) { return slotAtPosition(2 * match) + firstTeamOf(division) - 1; }
