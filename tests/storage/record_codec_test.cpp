// Record images: every byte of a record survives a decode and an encode (string tails and
// reserved bytes included), and fields sit at their fixed offsets, which the walk of field sizes
// derives.
#include "storage/record_codec.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Random bytes; the real fields get a non-zero exponent, because a zero exponent reads as 0.0
// and would be written back as six zero bytes.
Bytes randomImage(int size, std::initializer_list<int> realOffsets, unsigned seed) {
    std::mt19937 gen(seed);
    Bytes b(size);
    for (auto& x : b) x = static_cast<std::uint8_t>(gen());
    for (int off : realOffsets)
        if (b[off] == 0) b[off] = 0x81;
    return b;
}

template <typename Record>
void expectRoundTrip(int size, std::initializer_list<int> realOffsets,
                     void (*decode)(const std::uint8_t*, Record&), void (*encode)(const Record&, std::uint8_t*)) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Bytes in = randomImage(size, realOffsets, seed);
        Record r{};
        decode(in.data(), r);
        Bytes out(size, 0xEE);
        encode(r, out.data());
        ASSERT_EQ(in, out) << "seed " << seed;
    }
}

TEST(RecordCodecTest, EveryRecordGivesBackItsBytes) {
    expectRoundTrip<Team>(kTeamBytes, {}, decodeTeam, encodeTeam);
    expectRoundTrip<GateRecord>(kGateRecordBytes, {}, decodeGateRecord, encodeGateRecord);
    expectRoundTrip<Player>(kPlayerBytes, {37}, decodePlayer, encodePlayer);
    expectRoundTrip<Coach>(kCoachBytes, {20}, decodeCoach, encodeCoach);
    expectRoundTrip<TransferRecord>(kTransferRecordBytes, {}, decodeTransferRecord, encodeTransferRecord);
    expectRoundTrip<HonourRecord>(kHonourRecordBytes, {}, decodeHonourRecord, encodeHonourRecord);
}

// The record layouts as the saved game fixes them: every field's offset and size, in file
// order. The codec derives each offset from the sizes before it; this table is the reference.
struct LayoutRow {
    const char* field;  // the field's name, for the failure message
    int offset;         // its first byte
    int bytes;          // its size
};

const LayoutRow kTeamLayout[] = {
    {"name", 0, 15}, {"nationality", 15, 4}, {"foreColour", 19, 2}, {"backColour", 21, 2},
    {"standCount", 23, 4}, {"standLife", 27, 60}, {"bench", 87, 10}, {"substitutionsLeft", 97, 2},
    {"lastAttendance", 99, 4}, {"supporters", 103, 2}, {"gateHistory", 105, 130},
    {"squadCount", 235, 2}, {"squad", 237, 42}, {"lineupCount", 279, 2}, {"attack", 281, 2},
    {"defence", 283, 2}, {"money", 285, 4}, {"tablePosition", 289, 2}, {"reserved291", 291, 2},
    {"cupStatus", 293, 2}, {"cupGoalMinute", 295, 120}, {"firstLegGoals", 415, 2},
    {"wins", 417, 2}, {"draws", 419, 2}, {"defeats", 421, 2}, {"goalsFor", 423, 2},
    {"goalsAgainst", 425, 2}, {"points", 427, 2}, {"coach", 429, 2}, {"matchGoals", 431, 2},
    {"reserved433", 433, 12}, {"reserved445", 445, 6}, {"seasonsInDivision", 451, 16},
    {"bestPosition", 467, 16}, {"championships", 483, 16}, {"cupOpponent", 499, 8},
    {"cupHistory", 507, 72}, {"roundGoalsFor", 579, 28}, {"roundGoalsAgainst", 607, 28},
    {"form", 635, 5}, {"scorerTable", 640, 200}, {"reserved840", 840, 13},
};
const LayoutRow kGateLayout[] = {
    {"opponentName", 0, 15}, {"matchKind", 15, 1}, {"spectators", 16, 4}, {"receipts", 20, 4},
    {"ticketPrice", 24, 2},
};
const LayoutRow kPlayerLayout[] = {
    {"name", 0, 17}, {"nationality", 17, 4}, {"strength", 21, 2}, {"salary", 23, 2},
    {"holdCount", 25, 2}, {"lockRounds", 27, 2}, {"onPitch", 29, 1}, {"position", 30, 3},
    {"seasonGoals", 33, 2}, {"scorerRank", 35, 2}, {"finishing", 37, 6},
};
const LayoutRow kCoachLayout[] = {
    {"name", 0, 17}, {"human", 17, 1}, {"gamesCoached", 18, 2}, {"merit", 20, 6}, {"reserved26", 26, 1},
};
const LayoutRow kTransferLayout[] = {
    {"player", 0, 2}, {"strength", 2, 2}, {"fromTeam", 4, 15}, {"toTeam", 19, 15},
    {"price", 34, 4}, {"reserved38", 38, 6},
};
const LayoutRow kHonourLayout[] = {{"teamName", 0, 256}, {"coach", 256, 2}};

template <int N>
void expectLayout(const char* record, const RecordFields& derived, const LayoutRow (&table)[N], int size) {
    SCOPED_TRACE(record);
    ASSERT_EQ(derived.count, N);
    for (int i = 0; i < N; ++i) {
        EXPECT_EQ(derived.fields[i].offset, table[i].offset) << table[i].field;
        EXPECT_EQ(derived.fields[i].bytes, table[i].bytes) << table[i].field;
    }
    EXPECT_EQ(derived.totalBytes, size);
}

TEST(RecordCodecTest, TheWalkOfFieldSizesGivesTheLayoutsOffsets) {
    expectLayout("Team", fieldsOfTeam(), kTeamLayout, kTeamBytes);
    expectLayout("GateRecord", fieldsOfGateRecord(), kGateLayout, kGateRecordBytes);
    expectLayout("Player", fieldsOfPlayer(), kPlayerLayout, kPlayerBytes);
    expectLayout("Coach", fieldsOfCoach(), kCoachLayout, kCoachBytes);
    expectLayout("TransferRecord", fieldsOfTransferRecord(), kTransferLayout, kTransferRecordBytes);
    expectLayout("HonourRecord", fieldsOfHonourRecord(), kHonourLayout, kHonourRecordBytes);
}

// One field of a record set alone: where its bytes go is asked of the codec's own walk (the span
// of the field of that name), so a case names no offset in the record, only the bytes expected
// from a place inside the field.
template <typename Record>
struct FieldCase {
    const char* field;                 // the field's name in the layout table
    std::function<void(Record&)> set;  // puts a value into that field alone
    int at;                            // where the expected bytes begin, from the field's start
    Bytes expected;                    // the bytes found there
};

// Each case's value lands inside its field's span, at the place it says, and no byte of the
// image outside that span moves; every field of the table has a case, so two fields of one size
// written in each other's place show.
template <typename Record, int N>
void expectFieldsInTheirSpans(const char* record, const RecordFields& walk, const LayoutRow (&table)[N],
                              std::initializer_list<FieldCase<Record>> cases,
                              void (*encode)(const Record&, std::uint8_t*)) {
    for (const LayoutRow& row : table) {
        bool covered = false;
        for (const FieldCase<Record>& c : cases) covered = covered || std::string(c.field) == row.field;
        EXPECT_TRUE(covered) << record << "." << row.field << " has no case";
    }
    const Record empty{};
    Bytes before(static_cast<std::size_t>(walk.totalBytes));
    encode(empty, before.data());
    for (const FieldCase<Record>& c : cases) {
        SCOPED_TRACE(testing::Message() << record << "." << c.field);
        int index = 0;
        while (index < N && std::string(table[index].field) != c.field) ++index;
        ASSERT_LT(index, walk.count) << "no such field";
        const FieldSpan span = walk.fields[index];
        Record r{};
        c.set(r);
        Bytes after(before.size());
        encode(r, after.data());
        for (int i = 0; i < walk.totalBytes; ++i) {
            const bool inside = i >= span.offset && i < span.offset + span.bytes;
            if (!inside) {
                EXPECT_EQ(after[i], before[i]) << "byte " << i << " outside the field moved";
            }
        }
        ASSERT_LE(c.at + static_cast<int>(c.expected.size()), span.bytes);
        const Bytes found(after.begin() + span.offset + c.at,
                          after.begin() + span.offset + c.at + static_cast<int>(c.expected.size()));
        EXPECT_EQ(found, c.expected);
    }
}

TEST(RecordCodecTest, EachFieldsValueLandsInItsOwnSpan) {
    expectFieldsInTheirSpans<Team>(
        "Team", fieldsOfTeam(), kTeamLayout,
        {
            {"name", [](Team& t) { t.name.assign("FC Alcarva"_cp); }, 0, {10, 'F', 'C'}},
            {"name", [](Team& t) { t.name.chars[13] = 'Z'; }, 14, {'Z'}},  // a tail byte behind the text
            {"nationality", [](Team& t) { t.nationality.assign("POR"_cp); }, 0, {3, 'P', 'O', 'R'}},
            {"foreColour", [](Team& t) { t.foreColour = 14; }, 0, {14, 0}},
            {"backColour", [](Team& t) { t.backColour = -2; }, 0, {0xFE, 0xFF}},
            {"standCount", [](Team& t) { t.standCount = 7; }, 0, {7, 0, 0, 0}},
            {"standLife", [](Team& t) { t.standLife[30] = 0x0102; }, 58, {0x02, 0x01}},
            {"bench", [](Team& t) { t.bench[5] = 0x0203; }, 8, {0x03, 0x02}},
            {"substitutionsLeft", [](Team& t) { t.substitutionsLeft = 2; }, 0, {2, 0}},
            {"lastAttendance", [](Team& t) { t.lastAttendance = 0x01020304; }, 0, {4, 3, 2, 1}},
            {"supporters", [](Team& t) { t.supporters = 45000; }, 0, {0xC8, 0xAF}},
            // the fifth gate's receipts: four gates of 26 bytes, then 20 bytes into the gate
            {"gateHistory", [](Team& t) { t.gateHistory[5].receipts = 0x11223344; }, 124, {0x44, 0x33, 0x22, 0x11}},
            {"squadCount", [](Team& t) { t.squadCount = 21; }, 0, {21, 0}},
            {"squad", [](Team& t) { t.squad[21] = 512; }, 40, {0x00, 0x02}},
            {"lineupCount", [](Team& t) { t.lineupCount = 11; }, 0, {11, 0}},
            {"attack", [](Team& t) { t.attack = 301; }, 0, {0x2D, 0x01}},
            {"defence", [](Team& t) { t.defence = 302; }, 0, {0x2E, 0x01}},
            {"money", [](Team& t) { t.money = -2; }, 0, {0xFE, 0xFF, 0xFF, 0xFF}},
            {"tablePosition", [](Team& t) { t.tablePosition = 8; }, 0, {8, 0}},
            {"reserved291", [](Team& t) { t.reserved291[1] = 0xAB; }, 1, {0xAB}},
            {"cupStatus", [](Team& t) { t.cupStatus = 3; }, 0, {3, 0}},
            {"cupGoalMinute", [](Team& t) { t.cupGoalMinute[120] = 1; }, 119, {1}},
            // the match counters, each a value of its own, so two of them swapped show
            {"firstLegGoals", [](Team& t) { t.firstLegGoals = 41; }, 0, {41, 0}},
            {"wins", [](Team& t) { t.wins = 42; }, 0, {42, 0}},
            {"draws", [](Team& t) { t.draws = 43; }, 0, {43, 0}},
            {"defeats", [](Team& t) { t.defeats = 44; }, 0, {44, 0}},
            {"goalsFor", [](Team& t) { t.goalsFor = 45; }, 0, {45, 0}},
            {"goalsAgainst", [](Team& t) { t.goalsAgainst = 46; }, 0, {46, 0}},
            {"points", [](Team& t) { t.points = 47; }, 0, {47, 0}},
            {"coach", [](Team& t) { t.coach = 36; }, 0, {36, 0}},
            {"matchGoals", [](Team& t) { t.matchGoals = 48; }, 0, {48, 0}},
            {"reserved433", [](Team& t) { t.reserved433[11] = 0x77; }, 11, {0x77}},
            {"reserved445", [](Team& t) { t.reserved445[5] = 0xCD; }, 5, {0xCD}},
            {"seasonsInDivision", [](Team& t) { t.seasonsInDivision[4] = 3; }, 12, {3, 0, 0, 0}},
            {"bestPosition", [](Team& t) { t.bestPosition[2] = 5; }, 4, {5, 0, 0, 0}},
            {"championships", [](Team& t) { t.championships[1] = 6; }, 0, {6, 0, 0, 0}},
            {"cupOpponent", [](Team& t) { t.cupOpponent[4] = 31; }, 6, {31, 0}},
            {"cupHistory", [](Team& t) { t.cupHistory[17] = 9; }, 64, {9, 0, 0, 0}},
            {"roundGoalsFor", [](Team& t) { t.roundGoalsFor[14] = 7; }, 26, {7, 0}},
            {"roundGoalsAgainst", [](Team& t) { t.roundGoalsAgainst[1] = 4; }, 0, {4, 0}},
            {"form", [](Team& t) { t.form[1] = 'v'; }, 0, {'v'}},
            {"scorerTable", [](Team& t) { t.scorerTable[100] = -1; }, 198, {0xFF, 0xFF}},
            {"reserved840", [](Team& t) { t.reserved840[12] = 0xEF; }, 12, {0xEF}},
        },
        encodeTeam);
    expectFieldsInTheirSpans<GateRecord>(
        "GateRecord", fieldsOfGateRecord(), kGateLayout,
        {
            {"opponentName", [](GateRecord& g) { g.opponentName.assign("Lua"_cp); }, 0, {3, 'L', 'u', 'a'}},
            {"matchKind", [](GateRecord& g) { g.matchKind = 'L'; }, 0, {'L'}},
            {"spectators", [](GateRecord& g) { g.spectators = 70000; }, 0, {0x70, 0x11, 0x01, 0x00}},
            {"receipts", [](GateRecord& g) { g.receipts = 70001; }, 0, {0x71, 0x11, 0x01, 0x00}},
            {"ticketPrice", [](GateRecord& g) { g.ticketPrice = -1; }, 0, {0xFF, 0xFF}},
        },
        encodeGateRecord);
    expectFieldsInTheirSpans<Player>(
        "Player", fieldsOfPlayer(), kPlayerLayout,
        {
            {"name", [](Player& p) { p.name.assign("Abel"_cp); }, 0, {4, 'A', 'b'}},
            {"nationality", [](Player& p) { p.nationality.assign("BRA"_cp); }, 0, {3, 'B', 'R', 'A'}},
            {"strength", [](Player& p) { p.strength = 50; }, 0, {50, 0}},
            {"salary", [](Player& p) { p.salary = 60000; }, 0, {0x60, 0xEA}},
            {"holdCount", [](Player& p) { p.holdCount = 2; }, 0, {2, 0}},
            {"lockRounds", [](Player& p) { p.lockRounds = 10; }, 0, {10, 0}},
            {"onPitch", [](Player& p) { p.onPitch = 1; }, 0, {1}},
            {"position", [](Player& p) { p.position.assign("gr"_cp); }, 0, {2, 'g', 'r'}},
            {"seasonGoals", [](Player& p) { p.seasonGoals = 12; }, 0, {12, 0}},
            {"scorerRank", [](Player& p) { p.scorerRank = 99; }, 0, {99, 0}},
            {"finishing", [](Player& p) { p.finishing = 5.0; }, 0, {0x83, 0, 0, 0, 0, 0x20}},
        },
        encodePlayer);
    expectFieldsInTheirSpans<Coach>(
        "Coach", fieldsOfCoach(), kCoachLayout,
        {
            {"name", [](Coach& c) { c.name.assign("Mister"_cp); }, 0, {6, 'M'}},
            {"human", [](Coach& c) { c.human = 1; }, 0, {1}},
            {"gamesCoached", [](Coach& c) { c.gamesCoached = -3; }, 0, {0xFD, 0xFF}},
            {"merit", [](Coach& c) { c.merit = 1.0; }, 0, {0x81, 0, 0, 0, 0, 0}},
            {"reserved26", [](Coach& c) { c.reserved26 = 0x5A; }, 0, {0x5A}},
        },
        encodeCoach);
    expectFieldsInTheirSpans<TransferRecord>(
        "TransferRecord", fieldsOfTransferRecord(), kTransferLayout,
        {
            {"player", [](TransferRecord& t) { t.player = 300; }, 0, {0x2C, 0x01}},
            {"strength", [](TransferRecord& t) { t.strength = 33; }, 0, {33, 0}},
            {"fromTeam", [](TransferRecord& t) { t.fromTeam.assign("Ribamar"_cp); }, 0, {7, 'R'}},
            {"toTeam", [](TransferRecord& t) { t.toTeam.assign("Sp. Terravel"_cp); }, 0, {12, 'S', 'p'}},
            {"price", [](TransferRecord& t) { t.price = 64000; }, 0, {0x00, 0xFA, 0x00, 0x00}},
            {"reserved38", [](TransferRecord& t) { t.reserved38[5] = 0x99; }, 5, {0x99}},
        },
        encodeTransferRecord);
    expectFieldsInTheirSpans<HonourRecord>(
        "HonourRecord", fieldsOfHonourRecord(), kHonourLayout,
        {
            {"teamName", [](HonourRecord& h) { h.teamName.assign("FC Brumelo"_cp); }, 9, {'l', 'o', 0}},
            {"coach", [](HonourRecord& h) { h.coach = 17; }, 0, {17, 0}},
        },
        encodeHonourRecord);
}

TEST(RecordCodecTest, DecodingReadsSignedAndUnsignedFieldsAsTheirTypes) {
    Bytes b(kTeamBytes, 0);
    b[103] = 0xFF;  // supporters: unsigned 65535
    b[104] = 0xFF;
    b[19] = 0xFF;   // foreColour: signed -1
    b[20] = 0xFF;
    b[99] = 0xFF;   // lastAttendance: signed -1
    b[100] = 0xFF;
    b[101] = 0xFF;
    b[102] = 0xFF;
    Team t{};
    decodeTeam(b.data(), t);
    EXPECT_EQ(t.supporters, 65535);
    EXPECT_EQ(t.foreColour, -1);
    EXPECT_EQ(t.lastAttendance, -1);
}

// A length byte beyond the capacity (a damaged file) reads as a full field: the text never
// runs into the next field, and the byte itself is written back as it came.
TEST(RecordCodecTest, ALengthByteBeyondTheCapacityReadsAsAFullField) {
    Bytes b(kPlayerBytes, 'x');
    b[0] = 200;   // name: capacity 16
    b[17] = 9;    // nationality: capacity 3
    b[37] = 0x81;
    Player p{};
    decodePlayer(b.data(), p);
    EXPECT_EQ(p.name.view().length, 16);
    EXPECT_EQ(p.nationality.view().length, 3);
    EXPECT_FALSE(p.name.isBlank());
    EXPECT_TRUE(p.nationality.equals("xxx"_cp));
    EXPECT_TRUE(sameText(p.nationality, p.nationality));
    Bytes out(kPlayerBytes);
    encodePlayer(p, out.data());
    EXPECT_EQ(out, b);
}

}  // namespace
