// Line-ups: the formation search, the computer's strongest eleven, the bench and the strength
// of an eleven.
#include "match/lineup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/game_state.h"
#include "core/rules.h"
#include "platform/random.h"

namespace {

constexpr int kTrialsPerAttempt = 80;
constexpr int kAttempts = 3;

bool isValidTeam(int team) { return team >= 1 && team <= kTeamCount; }

// The loops below take the size once (lastPlace): the onPitch flags and strengths they write
// could, for all the compiler knows, be the count, which it would then read again every time.
int squadSize(int team) { return squadPlayers(team).count; }

// What one trial of the formation search picked, kept so the best trial can be restored
// without drawing again.
struct TrialRecord {
    bool picked[kMaxSquad + 1] = {};  // by squad place: chosen for the eleven
    bool tried[kMaxSquad + 1] = {};   // by squad place: already looked at in this trial
    int attack = 0;                   // the eleven's attack, when the trial completed the formation
    int defence = 0;                  // the eleven's defence, likewise
    int total = 0;                    // attack + defence; 0 for a trial that fell short
};

// One trial: random squad places until all are tried or the formation is complete.
void runTrial(int team, const int needed[4], TrialRecord& trial) {
    Team& club = game.teams[team];
    int squadCount = squadSize(team);
    int stillNeeded[4] = {needed[0], needed[1], needed[2], needed[3]};
    int wanted = needed[0] + needed[1] + needed[2] + needed[3];
    int sums[4] = {};
    int foreigners = 0;
    int triedCount = 0;
    trial = TrialRecord{};
    club.lineupCount = 0;
    while (triedCount < squadCount && club.lineupCount < wanted) {
        int k;
        do {
            k = randomInt(squadCount) + 1;
        } while (trial.tried[k]);
        trial.tried[k] = true;
        ++triedCount;
        int player = squadPlayer(team, k);
        bool foreign = isForeigner(player, team);
        if (foreigners == kMaxForeigners && foreign) continue;
        PositionIndex pos = positionIndexOf(player);
        if (pos == kNoPosition || stillNeeded[pos] <= 0) continue;
        --stillNeeded[pos];
        sums[pos] += game.players[player].strength;
        if (foreign) ++foreigners;
        trial.picked[k] = true;
        ++club.lineupCount;
    }
    if (club.lineupCount == wanted) {
        trial.defence = elevenDefence(sums[kGk], sums[kDf], sums[kMd], sums[kAv]);
        trial.attack = elevenAttack(sums[kDf], sums[kMd], sums[kAv]);
        trial.total = trial.defence + trial.attack;
    }
}

void clearSquadOnPitch(int team) {
    for (const int player : squadPlayers(team)) game.players[player].onPitch = 0;
}

// The order of n entries by key, highest first, entries of equal keys in the order they came
// (squad order breaks ties): order[r] is the entry in place r. What must hold to change it
// safely: the answer is exactly that of a stable sort from the highest key (the plain sort in
// the tests is held against it on random squads); n is at most a full squad; keys are taken
// within 0..kKeyLimit-1 (a strength of 50 or a bench key is far below; a damaged strength is
// clamped). Each entry's place is the number of entries that go before it, counted over every
// place of a full squad whatever n, the places from n on counted as below every entry: no
// comparison of strengths and no length of a loop decides a branch, where a sort's comparisons
// would go wrong half the time.
constexpr int kKeyLimit = 1 << 16;
static_assert(kMaxSquad <= 32);

}  // namespace

void orderByKey(const int keys[kMaxSquad], int n, int order[]) {
    // Entry j's key with its place folded in (key x 32 + 31 - j), so that no two are equal; the
    // places from n on (whose keys are not read) go below every entry.
    int unique[kMaxSquad];
    for (int j = 0; j < kMaxSquad; ++j) {
        const int key = j < n ? std::clamp(keys[j], 0, kKeyLimit - 1) : 0;
        unique[j] = (key * 32 + (31 - j)) - (j >= n) * (kKeyLimit * 32);
    }
    for (int i = 0; i < n; ++i) {
        int before = 0;
        for (int j = 0; j < kMaxSquad; ++j) before += unique[j] > unique[i];
        order[before] = i;
    }
}

namespace {

// A club's squad as the strongest eleven and the bench read it, taken in one walk: by squad
// place (index 0 for place 1), the player and what the choices look at. Fielding a player sets
// his flag here as well as in his record, so the bench reads the eleven just chosen. Each
// array holds the squad's count places and nothing reads past them.
struct SquadPlaces {
    int count = 0;                      // squad places 1..count
    int player[kMaxSquad];              // player index
    int strength[kMaxSquad];            // his strength
    PositionIndex position[kMaxSquad];  // his position
    bool foreign[kMaxSquad];            // not of the club's nationality
    bool onPitch[kMaxSquad];            // his onPitch flag is 1
};

void readSquad(int team, SquadPlaces& squad) {
    const std::uint32_t home = homeNumber(team);
    const SquadPlayers players = squadPlayers(team);
    squad.count = players.count;
    for (int i = 0; i < squad.count; ++i) {
        const int player = players[i];
        const Player& p = game.players[player];
        squad.player[i] = player;
        squad.strength[i] = p.strength;
        squad.position[i] = positionIndexOf(player);
        squad.foreign[i] = isForeignTo(player, home);
        squad.onPitch[i] = p.onPitch == 1;
    }
}

// The computer's strongest eleven: the first goalkeeper of the highest strength, and the
// outfield players sorted by strength (top down), squad order breaking ties. Nobody's strength
// is above the squad's highest, so no upper bound is needed.
struct StrongestCandidates {
    int goalkeeper = -1;         // index of the goalkeeper to field; -1 = none with a strength of 1 or more
    int goalkeeperStrength = 0;  // his strength
    int places[kMaxSquad];       // indexes of the outfield players, in squad order (the first count)
    int order[kMaxSquad];        // places[order[r]] is the r-th strongest of them (the first count)
    int count = 0;               // outfield players gathered
};

void gatherStrongest(const SquadPlaces& squad, StrongestCandidates& found) {
    int strengths[kMaxSquad] = {};  // the outfield players' strengths, in squad order (the first count)
    int count = 0;
    // Every place is written and only the count tells who is kept (see orderByKey). Where the
    // goalkeepers stand follows no order a predictor could learn: anyone else counts as a
    // goalkeeper of strength 0, whom no comparison takes.
    for (int i = 0; i < squad.count; ++i) {
        const int s = squad.strength[i];
        const bool fit = s >= 1;
        const bool keeper = squad.position[i] == kGk;
        const int keeperStrength = s * keeper;  // one below 1 is never above the best so far
        const bool strongerKeeper = keeperStrength > found.goalkeeperStrength;
        found.goalkeeper = strongerKeeper ? i : found.goalkeeper;
        found.goalkeeperStrength = strongerKeeper ? keeperStrength : found.goalkeeperStrength;
        found.places[count] = i;
        strengths[count] = s;
        count += fit & !keeper;
    }
    orderByKey(strengths, count, found.order);
    found.count = count;
}

void field(SquadPlaces& squad, int i) {
    game.players[squad.player[i]].onPitch = 1;
    squad.onPitch[i] = true;
}

// Puts the goalkeeper on the pitch, then the outfield players in order until the eleven is full,
// passing over foreigners beyond the limit.
void fieldStrongest(SquadPlaces& squad, const StrongestCandidates& found) {
    int onField = 0;
    int foreigners = 0;
    if (found.goalkeeper >= 0) {
        field(squad, found.goalkeeper);
        ++onField;
        foreigners += squad.foreign[found.goalkeeper];
    }
    // Who is passed over depends on nationalities in no order a predictor could learn: the
    // flags are written either way, to 1 or to what they were.
    for (int r = 0; r < found.count && onField != kElevenSize; ++r) {
        const int i = found.places[found.order[r]];
        const bool foreign = squad.foreign[i];
        const bool fielded = !(foreign & (foreigners == kMaxForeigners));
        Player& p = game.players[squad.player[i]];
        p.onPitch = fielded ? std::uint8_t{1} : p.onPitch;
        squad.onPitch[i] = squad.onPitch[i] | fielded;
        onField += fielded;
        foreigners += fielded & foreign;
    }
}

// Sums of strength of the squad players on the pitch, by position.
void pitchSums(const SquadPlaces& squad, int sums[4]) {
    int byPosition[kPositionCount + 1] = {};  // the last one gathers the players of no position
    for (int i = 0; i < squad.count; ++i) byPosition[squad.position[i]] += squad.strength[i] * squad.onPitch[i];
    for (int k = 0; k < kPositionCount; ++k) sums[k] = byPosition[k];
}

// The club's defence and attack from its eleven's sums by position, the goalkeeping strength
// given apart (the strongest eleven counts its one chosen goalkeeper).
void setElevenStrengths(int team, int goalkeeping, const int sums[4]) {
    game.teams[team].defence = static_cast<std::int16_t>(elevenDefence(goalkeeping, sums[kDf], sums[kMd], sums[kAv]));
    game.teams[team].attack = static_cast<std::int16_t>(elevenAttack(sums[kDf], sums[kMd], sums[kAv]));
}

void strongestElevenOf(int team, SquadPlaces& squad) {
    StrongestCandidates found;
    gatherStrongest(squad, found);
    fieldStrongest(squad, found);
    int sums[4];
    pitchSums(squad, sums);
    setElevenStrengths(team, found.goalkeeperStrength, sums);
}

// The bench order of a position: defenders first, then midfielders, forwards, goalkeepers.
constexpr int kBenchRank[kPositionCount] = {3, 0, 1, 2};  // by PositionIndex

// What orders the bench: strength from 50 down, then the position order (the rank, 0..3, in
// the low two bits, inverted so that the higher key goes first); squad order breaks ties.
int benchKey(int strength, PositionIndex position) { return strength * 4 + (3 - kBenchRank[position]); }

void benchOf(int team, const SquadPlaces& squad) {
    Team& club = game.teams[team];
    for (int i = 1; i <= kBenchSize; ++i) club.bench[i] = 0;

    // The squad places that may sit on the bench, in bench order (a sort of at most 21 places
    // instead of a walk over every strength and position); the foreigners of the eleven are
    // counted in the same walk. A player of no known position never sits on the bench.
    int places[kMaxSquad];    // the first count of them
    int keys[kMaxSquad];      // the first count of them
    int count = 0;
    int foreigners = 0;
    for (int i = 0; i < squad.count; ++i) {
        const bool plays = squad.onPitch[i];
        const PositionIndex position = squad.position[i];
        const int strength = squad.strength[i];
        foreigners += plays & squad.foreign[i];
        places[count] = i;
        keys[count] = benchKey(strength, position == kNoPosition ? kGk : position);
        count += !plays & (strength >= 1) & (strength <= kHighestStrength) & (position != kNoPosition);
    }
    int order[kMaxSquad];
    orderByKey(keys, count, order);

    int filled = 0;
    for (int r = 0; r < count && filled < kBenchSize; ++r) {
        const int i = places[order[r]];
        if (squad.foreign[i]) {
            if (foreigners >= kMaxForeigners) continue;
            ++foreigners;
        }
        club.bench[++filled] = static_cast<std::int16_t>(i + 1);
    }
    club.substitutionsLeft = static_cast<std::int16_t>(filled < 2 ? filled : 2);
}

}  // namespace

int averageStrength(int team, const char* position) {
    if (!isValidTeam(team)) return 0;
    int sum = 0;
    int count = 0;
    for (const int player : squadPlayers(team)) {
        if (!playsAs(player, position)) continue;
        sum += game.players[player].strength;
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

double squadStrength(int team) {
    // The players of no position are summed into a last slot that is never read, so the walk
    // asks no branch; a position nobody plays has a sum of 0 and an average of 0.
    int sums[kPositionCount + 1] = {};
    int counts[kPositionCount + 1] = {};
    if (isValidTeam(team))
        for (const int player : squadPlayers(team)) {
            const PositionIndex position = positionIndexOf(player);
            sums[position] += game.players[player].strength;
            ++counts[position];
        }
    auto average = [&](PositionIndex position) { return sums[position] / std::max(counts[position], 1); };
    return average(kGk) + average(kDf) + average(kMd) + average(kAv) / 4.0;
}

// The weights are tenths and twentieths, so the exact sum is a multiple of 0.05; a double can
// fall a hair short of it (0.6 + 0.95 x 12 gives 11.999...), and the truncation must not lose
// a whole point for that.
constexpr double kTruncationSlack = 1e-9;

int elevenDefence(int g, int df, int md, int av) {
    return static_cast<int>(std::trunc(3.0 * g + 0.9 * df + 0.4 * md + 0.05 * av + kTruncationSlack));
}

int elevenAttack(int df, int md, int av) {
    return static_cast<int>(std::trunc(0.1 * df + 0.6 * md + 0.95 * av + kTruncationSlack));
}

void computeElevenStrength(int team) {
    SquadPlaces squad;
    readSquad(team, squad);
    int sums[4];
    pitchSums(squad, sums);
    setElevenStrengths(team, sums[kGk], sums);
}

void selectBestEleven(int team, int goalkeepers, int defenders, int midfielders, int forwards) {
    TrialRecord trials[kTrialsPerAttempt + 1];  // by trial 1..80 of the current attempt
    const int needed[4] = {goalkeepers, defenders, midfielders, forwards};
    int best = 0;
    int bestTrial = 0;
    for (int attempt = 1; attempt <= kAttempts && best == 0; ++attempt)
        for (int trial = 1; trial <= kTrialsPerAttempt; ++trial) {
            runTrial(team, needed, trials[trial]);
            if (trials[trial].total > best) {
                best = trials[trial].total;
                bestTrial = trial;
            }
        }

    Team& club = game.teams[team];
    if (bestTrial == 0) {
        // No random order completed the formation (the foreigner limit can block a needed
        // player every time): field the strongest eleven instead, so the match still has one.
        clearSquadOnPitch(team);
        selectStrongestElevenAndBench(team);
        return;
    }
    club.attack = static_cast<std::int16_t>(trials[bestTrial].attack);
    club.defence = static_cast<std::int16_t>(trials[bestTrial].defence);
    for (int place = 1, lastPlace = squadSize(team); place <= lastPlace; ++place)
        game.players[squadPlayer(team, place)].onPitch = trials[bestTrial].picked[place] ? 1 : 0;
    selectBench(team);
}

void selectStrongestEleven(int team) {
    SquadPlaces squad;
    readSquad(team, squad);
    strongestElevenOf(team, squad);
}

void selectBench(int team) {
    SquadPlaces squad;
    readSquad(team, squad);
    benchOf(team, squad);
}

void selectStrongestElevenAndBench(int team) {
    SquadPlaces squad;
    readSquad(team, squad);
    strongestElevenOf(team, squad);
    benchOf(team, squad);
}
