// Line-ups: the formation search, the computer's strongest eleven, the bench, the strength of
// an eleven, the scorer tables and the players' condition after each half.
#include "match/lineup.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/game_state.h"
#include "core/rules.h"
#include "platform/random.h"

namespace {

constexpr int kTrialsPerAttempt = 80;
constexpr int kAttempts = 3;
constexpr int kTopStrength = 50;    // strength never rises above this
constexpr double kTopFinishing = 5.0;
constexpr int kFinishingDrifts = 30;
constexpr int kGoalkeeperEntry = 99;   // the one scorer-table entry a goalkeeper can hold
constexpr int kLastShareEntry = 90;    // the shares of the eleven fill entries 1..90 at most
constexpr int kTicketsPerOutfielder = 4;  // scorer-table entries every outfield player holds
constexpr int kWholeShare = 100;          // the entries the shares are counted in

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
    // places from n on start below every entry and keep it.
    int unique[kMaxSquad];
    for (int j = 0; j < kMaxSquad; ++j) unique[j] = (31 - j) - kKeyLimit * 32;
    for (int j = 0; j < n; ++j) unique[j] += (std::clamp(keys[j], 0, kKeyLimit - 1) + kKeyLimit) * 32;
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
        count += !plays & (strength >= 1) & (strength <= kTopStrength) & (position != kNoPosition);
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

// Strength changes of one player after a half: a player who played tires (four times in ten
// he loses a point, never below 1); one who sat out recovers a point (never above 50), a
// goalkeeper only four times in ten. A player draws once when he played or is a goalkeeper
// below the top, and never otherwise: the order of the draws is the squad order of those who
// draw. Written without branches on who played (randomIntWhen steps the generator or not): squads
// mix them in no order a predictor could learn. To change it safely, keep who draws, the
// range 10 and "below 4" as they are; the plain form in the tests holds it to that.
void updatePlayerCondition(int player) {
    Player& p = game.players[player];
    const int strength = p.strength;
    const bool onPitch = p.onPitch == 1;
    const bool goalkeeper = playsAs(player, kGoalkeeper);
    const bool belowTop = strength < kTopStrength;
    const bool low = randomIntWhen(onPitch | (goalkeeper & belowTop), 10) <= 3;
    const bool tires = onPitch & low & (strength > 1);
    const bool recovers = !onPitch & belowTop & (!goalkeeper | low);
    p.strength = static_cast<std::int16_t>(strength + recovers - tires);
}

// The finishing of a random player moves by 1 - r (r drawn from 0..2), within 0..5.0.
void driftFinishing() {
    const int player = randomInt(kPlayerCount) + 1;
    const double f = game.players[player].finishing + 1 - randomInt(3);
    game.players[player].finishing = std::clamp(f, 0.0, kTopFinishing);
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



namespace {

// A forward's goals count twelve times a defender's, a midfielder's six; a goalkeeper's none.
constexpr std::int32_t kScoringFactor[kPositionCount + 1] = {0, 1, 6, 12, 0};  // by PositionIndex

std::int32_t weightOf(const Player& p, PositionIndex position) {
    // The conversion truncates toward zero, as std::trunc would, without a call.
    return kScoringFactor[position] * p.strength * static_cast<std::int32_t>(p.finishing);
}

}  // namespace

std::int32_t scoringWeight(int player) { return weightOf(game.players[player], positionIndexOf(player)); }

std::int32_t pitchScoringWeight(int team) {
    std::int32_t sum = 0;
    for (const int player : squadPlayers(team))
        if (game.players[player].onPitch == 1) sum += scoringWeight(player);
    return sum;
}

namespace {

// A player's share of the hundred entries: 100 * weight / (pitchWeight + 1), truncated. Weights
// of 0 or more that sum to the pitch weight give 0..99; a damaged strength (negative, or far
// above 50) could give more or less, and the table has no more to give than 0..100. A weight
// is at most 12 x 32767 x 5 (finishing stays within 0..5.0, in play and in a loaded game), so
// 100 times it, and the pitch weight of a full squad, stay far inside 32 bits.
int shareOf(std::int32_t weight, std::int32_t pitchWeight) {
    const std::int32_t divisor = pitchWeight + 1;
    if (divisor == 0) return 0;  // weights that cancel out
    return std::clamp(kWholeShare * weight / divisor, 0, kWholeShare);
}

// The shares of the eleven are laid end to end in a buffer, each written in whole runs of
// kShareRun entries: the next share writes over what ran past the end of this one, and what
// runs past the last is covered by the tickets or cleared before the table is copied. One run covers most shares, so the
// length of a share, which follows the players' finishing, seldom decides a branch.
constexpr int kShareRun = 32;
struct ShareBuffer {
    // entry k is entries[k - 1]. A share starts at kLastShareEntry at the latest and takes at
    // most the runs that cover the longest share.
    std::int16_t entries[kLastShareEntry + (kWholeShare + kShareRun - 1) / kShareRun * kShareRun];
    int end = 0;  // the entries the shares fill, at most kLastShareEntry
};

void appendShare(ShareBuffer& buffer, int share, std::int16_t player) {
    std::int16_t* run = buffer.entries + buffer.end;
    for (int k = 0; k < kShareRun; ++k) run[k] = player;
    for (int from = kShareRun; from < share; from += kShareRun)
        for (int k = 0; k < kShareRun; ++k) run[from + k] = player;
    buffer.end = std::min(buffer.end + share, kLastShareEntry);
}

// A goalkeeper of the eleven may be the one scorer at entry 99: each draws, in squad order, and
// the last to draw a 0 is it; 0 when none does.
int goalkeeperScorerOf(const int keepers[], int count) {
    int scorer = 0;
    for (int i = 0; i < count; ++i)
        if (randomInt(10) == 0) scorer = keepers[i];
    return scorer;
}

}  // namespace

int scorerShare(int player, int team) { return shareOf(scoringWeight(player), pitchScoringWeight(team)); }

void buildScorerTable(int team) {
    Team& club = game.teams[team];

    // The eleven in squad order with their scoring weights, and among them the outfield players
    // (who hold the tickets) and the goalkeepers (who may hold entry 99), each list the first
    // count of its array. Every place is written and only the counts tell who is kept: who is
    // on the pitch follows no order a branch predictor could learn.
    int eleven[kMaxSquad];
    std::int32_t weights[kMaxSquad];
    int outfield[kMaxSquad];
    int keepers[kMaxSquad];
    int onPitch = 0;
    int outfieldCount = 0;
    int keeperCount = 0;
    std::int32_t pitchWeight = 0;
    for (const int player : squadPlayers(team)) {
        const Player& p = game.players[player];
        const bool plays = p.onPitch == 1;
        const PositionIndex position = positionIndexOf(player);
        const std::int32_t weight = weightOf(p, position) * plays;
        eleven[onPitch] = player;
        weights[onPitch] = weight;
        pitchWeight += weight;
        onPitch += plays;
        keepers[keeperCount] = player;
        keeperCount += plays & (position == kGk);
        outfield[outfieldCount] = player;
        outfieldCount += plays & (position != kGk);
    }
    const int goalkeeperScorer = goalkeeperScorerOf(keepers, keeperCount);

    // The shares, walked from the end of the squad, fill entries 1..90 at most; behind them the
    // four tickets of every outfield player, counted from the front of the table (the shares
    // usually cover all of them); blank entries after both; and the goalkeeper's entry, which
    // neither the tickets nor the shares reach.
    static_assert(kTicketsPerOutfielder * kMaxSquad < kGoalkeeperEntry && kLastShareEntry < kGoalkeeperEntry);
    ShareBuffer shares;
    for (int i = onPitch - 1; i >= 0; --i)
        appendShare(shares, shareOf(weights[i], pitchWeight), static_cast<std::int16_t>(eleven[i]));
    constexpr int kTableSize = decltype(Team::scorerTable)::size();
    std::int16_t* table = shares.entries;
    const int tickets = kTicketsPerOutfielder * outfieldCount;
    for (int k = shares.end; k < tickets; ++k) table[k] = static_cast<std::int16_t>(outfield[k / kTicketsPerOutfielder]);
    const int written = std::max(shares.end, tickets);
    for (int k = written; k < kTableSize; ++k) table[k] = 0;
    std::copy_n(table, kTableSize, club.scorerTable.items);
    club.scorerTable[kGoalkeeperEntry] = static_cast<std::int16_t>(goalkeeperScorer);
}

void redrawGoalkeeperScorer(int team) {
    // The same draws as the table's build.
    int keepers[kMaxSquad];
    int keeperCount = 0;
    for (const int player : squadPlayers(team))
        if (game.players[player].onPitch == 1 && positionIndexOf(player) == kGk) keepers[keeperCount++] = player;
    game.teams[team].scorerTable[kGoalkeeperEntry] = static_cast<std::int16_t>(goalkeeperScorerOf(keepers, keeperCount));
}

int drawScorer(int team) {
    const Team& club = game.teams[team];
    // A built table holds its first share or ticket at entry 1, or else only the goalkeeper's
    // entry: the walk over the rest is for a table that came some other way.
    const bool anyEntry = club.scorerTable[1] != 0 || club.scorerTable[kGoalkeeperEntry] != 0 ||
                          std::any_of(club.scorerTable.items, club.scorerTable.items + club.scorerTable.size(),
                                      [](std::int16_t entry) { return entry != 0; });
    // An empty table would never yield a name: the goal stands without a scorer.
    if (!anyEntry) return 0;
    int k;
    do {
        k = randomInt(100) + 1;
    } while (club.scorerTable[k] == 0);
    return club.scorerTable[k];
}

void updateCondition(int team) {
    for (const int player : squadPlayers(team)) updatePlayerCondition(player);
    for (int i = 0; i < kFinishingDrifts; ++i) driftFinishing();
}
