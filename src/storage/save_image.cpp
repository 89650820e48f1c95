// The saved-game image. Which slice of the state each record carries is written once, in
// recordSlices, and walked by both the writer and the reader, so they cannot disagree. The
// areas of a record that carry nothing for it keep what the previous records left in the
// buffer, as the file has always held them.
#include "storage/save_image.h"

#include <cmath>
#include <cstring>

#include "core/cup_calendar.h"
#include "core/rules.h"
#include "storage/real48.h"
#include "storage/record_codec.h"

namespace {

constexpr int kTeamAt = 0;
constexpr int kScalarAt = 289;             // currentRound, scorer list and cup draw entries
constexpr int kPlayersAt = 853;            // five players per record, 43 bytes apart
constexpr int kPlayersPerBlock = 100;      // players n, n + 100, .. n + 400 share record n
constexpr int kLastBlockPlayers = 112;     // the fifth block reaches player 512
constexpr int kCoachAt = 1068;
constexpr int kEconomyAt = 1088;
constexpr int kTransferAt = 1118;
constexpr int kHonourAt = 1162;

constexpr int kRoundRecord = 37;
constexpr int kEconomyRecord = 41;
constexpr int kScorerRecordsFrom = 41;     // scorer list entries 1..20 in records 41..60
constexpr int kStoredScorers = 20;
constexpr int kCupDrawRecordsFrom = 61;    // cup draw entries 1..32 in records 61..92
constexpr int kCupDrawEntries = 32;
constexpr int kChampionRecordsFrom = 1;    // league champions 1..20 in records 1..20
constexpr int kCupWinnerRecordsFrom = 21;  // cup winners 1..20 in records 21..40

// Puts the slices of the state into the record buffer.
struct SliceWriter {
    std::uint8_t* buffer;
    void team(int at, const Team& t) { encodeTeam(t, buffer + at); }
    void player(int at, const Player& p) { encodePlayer(p, buffer + at); }
    void coach(int at, const Coach& c) { encodeCoach(c, buffer + at); }
    void transfer(int at, const TransferRecord& t) { encodeTransferRecord(t, buffer + at); }
    void honour(int at, const HonourRecord& h) { encodeHonourRecord(h, buffer + at); }
    void int16(int at, const std::int16_t& v) { encodeInt16(v, buffer + at); }
    void real(int at, const double& v) { encodeReal48(v, buffer + at); }
};

// Takes the slices of the state out of a record.
struct SliceReader {
    const std::uint8_t* buffer;
    void team(int at, Team& t) { decodeTeam(buffer + at, t); }
    void player(int at, Player& p) { decodePlayer(buffer + at, p); }
    void coach(int at, Coach& c) { decodeCoach(buffer + at, c); }
    void transfer(int at, TransferRecord& t) { decodeTransferRecord(buffer + at, t); }
    void honour(int at, HonourRecord& h) { decodeHonourRecord(buffer + at, h); }
    void int16(int at, std::int16_t& v) { v = decodeInt16(buffer + at); }
    void real(int at, double& v) { v = decodeReal48(buffer + at); }
};

bool within(int value, int first, int last) { return value >= first && value <= last; }

// The slices record n (1..112) carries.
template <typename IO, typename State>
void recordSlices(int n, IO& io, State& s) {
    if (n <= kTeamCount) io.team(kTeamAt, s.teams[n]);
    if (n == kRoundRecord) io.int16(kScalarAt, s.currentRound);
    if (within(n, kScorerRecordsFrom, kScorerRecordsFrom + kStoredScorers - 1))
        io.int16(kScalarAt, s.scorerList[n - kScorerRecordsFrom + 1]);
    if (within(n, kCupDrawRecordsFrom, kCupDrawRecordsFrom + kCupDrawEntries - 1))
        io.int16(kScalarAt, s.cupDraw[n - kCupDrawRecordsFrom + 1]);
    for (int block = 0; block < 5; ++block) {
        int blockSize = block < 4 ? kPlayersPerBlock : kLastBlockPlayers;
        if (n <= blockSize) io.player(kPlayersAt + block * kPlayerBytes, s.players[n + block * kPlayersPerBlock]);
    }
    if (n <= kCoachCount) io.coach(kCoachAt, s.coaches[n]);
    if (n == kEconomyRecord) io.real(kEconomyAt, s.economyFactor);
    if (n <= kTransferCount) io.transfer(kTransferAt, s.transfers[n]);
    if (within(n, kChampionRecordsFrom, kChampionRecordsFrom + kHonourCount - 1))
        io.honour(kHonourAt, s.leagueChampions[n - kChampionRecordsFrom + 1]);
    if (within(n, kCupWinnerRecordsFrom, kCupWinnerRecordsFrom + kHonourCount - 1))
        io.honour(kHonourAt, s.cupWinners[n - kCupWinnerRecordsFrom + 1]);
}

template <int N>
bool fits(const ShortString<N>& s) {
    return s.length <= N;
}

SaveImageCheck failed(const std::string& fault) { return SaveImageCheck{false, 0, fault}; }

// Each division's table places are 1..8, each held once: the gates, the next rounds and the
// season's end look clubs up by place and use the place as a number.
const char* tableFault(const GameState& s) {
    for (int d = 1; d <= kDivisionCount; ++d) {
        bool held[kClubsPerDivision + 1] = {};
        for (int t = firstTeamOf(d); t < firstTeamOf(d) + kClubsPerDivision; ++t) {
            const int place = s.teams[t].tablePosition;
            if (!within(place, 1, kClubsPerDivision) || held[place]) return "a division's table places are not 1..8 once each";
            held[place] = true;
        }
    }
    return nullptr;
}

// Between two cup days every club is in the cup (1) or out of it (0), and the draw that stands
// during the round holds each club in the cup exactly once, in a tie of two, and nobody else: a
// club in the cup outside the draw has no opponent, and one drawn twice never settles its tie.
// Round 1 may come before its draw (entry 1 empty), which the round then makes.
const char* cupFault(const GameState& s) {
    for (int t = 1; t <= kTeamCount; ++t)
        if (!within(s.teams[t].cupStatus, 0, 1)) return "a club's cup status is out of range";
    if (s.currentRound == 1 && s.cupDraw[1] == 0) return nullptr;
    const int slots = 2 * cupTiesDuringRound(s.currentRound);
    bool drawn[kTeamCount + 1] = {};
    for (int k = 1; k <= kCupDrawEntries; ++k) {
        const int team = s.cupDraw[k];
        if (team == 0) {
            const int partner = k % 2 == 1 ? s.cupDraw[k + 1] : s.cupDraw[k - 1];
            if (k <= slots && partner != 0) return "a club of the cup draw has no opponent";
            continue;
        }
        if (k > slots) return "the cup draw holds more ties than its round";
        if (drawn[team]) return "a club is twice in the cup draw";
        drawn[team] = true;
    }
    for (int t = 1; t <= kTeamCount; ++t)
        if (drawn[t] != (s.teams[t].cupStatus == 1)) return "the cup draw does not hold the clubs in the cup";
    return nullptr;
}

const char* teamFault(const Team& t) {
    if (!fits(t.name) || !fits(t.nationality)) return "a club's text is longer than its field";
    for (int k = 1; k <= 5; ++k)
        if (!fits(t.gateHistory[k].opponentName)) return "a gate's club name is longer than its field";
    if (!within(t.coach, 1, kCoachCount)) return "a club's coach is out of range";
    if (!within(t.squadCount, kSmallestSquad, kMaxSquad)) return "a squad count is out of range";
    if (!within(t.standCount, 1, kMaxStands)) return "a stand count is out of range";
    for (int k = 1; k <= t.bench.size(); ++k)
        if (!within(t.bench[k], 0, kMaxSquad)) return "a bench place is out of range";
    for (int k = 1; k <= t.cupOpponent.size(); ++k)
        if (!within(t.cupOpponent[k], 0, kTeamCount)) return "a cup opponent is out of range";
    for (int k = 1; k <= t.scorerTable.size(); ++k)
        if (!within(t.scorerTable[k], 0, kPlayerCount)) return "a scorer table entry is out of range";
    return nullptr;
}

// Every squad place names a player, and every player stands in exactly one squad.
const char* squadsFault(const GameState& s) {
    int places[kPlayerCount + 1] = {};
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = s.teams[t];
        for (int k = 1; k <= team.squadCount; ++k) {
            int p = team.squad[k];
            if (!within(p, 1, kPlayerCount)) return "a squad names a player out of range";
            if (++places[p] > 1) return "a player stands in two squads";
        }
    }
    for (int p = 1; p <= kPlayerCount; ++p)
        if (places[p] == 0) return "a player stands in no squad";
    return nullptr;
}

const char* playerFault(const Player& p) {
    if (!fits(p.name) || !fits(p.nationality) || !fits(p.position)) return "a player's text is longer than its field";
    if (!(p.finishing >= 0.0 && p.finishing <= kHighestFinishing)) return "a player's finishing is out of range";
    return nullptr;
}

const char* scalarsFault(const GameState& s) {
    if (!within(s.currentRound, 1, kRoundsPerSeason)) return "the round is out of range";
    for (int k = 1; k <= kCupDrawEntries; ++k)
        if (!within(s.cupDraw[k], 0, kTeamCount)) return "a cup draw entry is out of range";
    for (int k = 1; k <= kStoredScorers; ++k)
        if (!within(s.scorerList[k], 0, kPlayerCount)) return "a top scorer is out of range";
    if (!(s.economyFactor > 0.0 && s.economyFactor <= kHighestEconomy)) return "the economic index is out of range";
    return nullptr;
}

const char* listsFault(const GameState& s) {
    int humans = 0;
    for (int c = 1; c <= kCoachCount; ++c) {
        if (!fits(s.coaches[c].name)) return "a coach's name is longer than its field";
        humans += s.coaches[c].human != 0;
    }
    if (humans > kMaxHumanCoaches) return "more human coaches than the roster holds";
    for (int k = 1; k <= kTransferCount; ++k) {
        const TransferRecord& t = s.transfers[k];
        if (!within(t.player, 0, kPlayerCount)) return "a transfer names a player out of range";
        if (!fits(t.fromTeam) || !fits(t.toTeam)) return "a transfer's club name is longer than its field";
    }
    for (int k = 1; k <= kHonourCount; ++k)
        if (!within(s.leagueChampions[k].coach, 0, kCoachCount) || !within(s.cupWinners[k].coach, 0, kCoachCount))
            return "an honour names a coach out of range";
    return nullptr;
}

const char* stateFault(const GameState& s) {
    if (const char* fault = scalarsFault(s)) return fault;
    for (int t = 1; t <= kTeamCount; ++t)
        if (const char* fault = teamFault(s.teams[t])) return fault;
    if (const char* fault = squadsFault(s)) return fault;
    if (const char* fault = tableFault(s)) return fault;
    if (const char* fault = cupFault(s)) return fault;
    for (int p = 1; p <= kPlayerCount; ++p)
        if (const char* fault = playerFault(s.players[p])) return fault;
    return listsFault(s);
}

}  // namespace

std::vector<std::uint8_t> encodeSaveImage(const GameState& state) {
    std::vector<std::uint8_t> image(kSaveFileBytes);
    std::uint8_t buffer[kSaveRecordBytes] = {};
    SliceWriter writer{buffer};
    for (int n = 1; n <= kSaveRecordCount; ++n) {
        recordSlices(n, writer, state);
        std::memcpy(image.data() + (n - 1) * kSaveRecordBytes, buffer, kSaveRecordBytes);
    }
    return image;
}

SaveImageCheck decodeSaveImage(const std::uint8_t* bytes, std::size_t size, GameState& state) {
    if (size < static_cast<std::size_t>(kSaveFileBytes)) {
        SaveImageCheck check = failed("the file is shorter than 112 records");
        check.missingRecord = static_cast<int>(size / kSaveRecordBytes) + 1;
        return check;
    }
    if (size > static_cast<std::size_t>(kSaveFileBytes)) return failed("the file is longer than 112 records");
    for (int n = 1; n <= kSaveRecordCount; ++n) {
        SliceReader reader{bytes + (n - 1) * kSaveRecordBytes};
        recordSlices(n, reader, state);
    }
    // Only what would make the game misbehave is refused. Values this game never produces
    // (supporters 65535, points counted another way) load as they stand: another faithful copy
    // of the layout may hold them, and the rounds played from there go on from them.
    if (const char* fault = stateFault(state)) return failed(fault);
    return SaveImageCheck{true, 0, ""};
}
