// Record images: every byte of a record survives a decode and an encode (string tails and
// reserved bytes included), and fields sit at their fixed offsets, which the walk of field sizes
// derives.
#include "storage/record_codec.h"

#include <random>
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
    {"defence", 283, 2}, {"money", 285, 4}, {"tablePosition", 289, 2}, {"reserved", 291, 2},
    {"cupStatus", 293, 2}, {"cupGoalMinute", 295, 120}, {"firstLegGoals", 415, 2},
    {"wins", 417, 2}, {"draws", 419, 2}, {"defeats", 421, 2}, {"goalsFor", 423, 2},
    {"goalsAgainst", 425, 2}, {"points", 427, 2}, {"coach", 429, 2}, {"matchGoals", 431, 2},
    {"reserved", 433, 12}, {"reserved", 445, 6}, {"seasonsInDivision", 451, 16},
    {"bestPosition", 467, 16}, {"championships", 483, 16}, {"cupOpponent", 499, 8},
    {"cupHistory", 507, 72}, {"roundGoalsFor", 579, 28}, {"roundGoalsAgainst", 607, 28},
    {"form", 635, 5}, {"scorerTable", 640, 200}, {"reserved", 840, 13},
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
    {"name", 0, 17}, {"human", 17, 1}, {"gamesCoached", 18, 2}, {"merit", 20, 6}, {"reserved", 26, 1},
};
const LayoutRow kTransferLayout[] = {
    {"player", 0, 2}, {"strength", 2, 2}, {"fromTeam", 4, 15}, {"toTeam", 19, 15},
    {"price", 34, 4}, {"reserved", 38, 6},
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

TEST(RecordCodecTest, TeamFieldsSitAtTheirOffsets) {
    Team t{};
    t.name.assign("FC Alcarva"_cp);
    t.name.chars[13] = 'Z';  // a tail byte behind the text
    t.nationality.assign("POR"_cp);
    t.standCount = 7;
    t.standLife[30] = 0x0102;
    t.supporters = 45000;
    t.gateHistory[5].receipts = 0x11223344;
    t.squad[21] = 512;
    t.money = -2;
    t.reserved291[1] = 0xAB;
    t.cupGoalMinute[120] = 1;
    t.coach = 36;
    t.reserved445[5] = 0xCD;
    t.seasonsInDivision[4] = 3;
    t.cupHistory[17] = 9;
    t.form[1] = 'v';
    t.scorerTable[100] = -1;
    t.reserved840[12] = 0xEF;
    Bytes b(kTeamBytes);
    encodeTeam(t, b.data());

    EXPECT_EQ(b[0], 10);
    EXPECT_EQ(b[1], 'F');
    EXPECT_EQ(b[14], 'Z');
    EXPECT_EQ(b[15], 3);
    EXPECT_EQ(b[16], 'P');
    EXPECT_EQ(b[23], 7);
    EXPECT_EQ(b[85], 0x02);
    EXPECT_EQ(b[86], 0x01);
    EXPECT_EQ(b[103], 0xC8);
    EXPECT_EQ(b[104], 0xAF);
    EXPECT_EQ(b[229], 0x44);
    EXPECT_EQ(b[232], 0x11);
    EXPECT_EQ(b[277], 0x00);
    EXPECT_EQ(b[278], 0x02);
    for (int i = 285; i < 289; ++i) EXPECT_EQ(b[i], i == 285 ? 0xFE : 0xFF);
    EXPECT_EQ(b[292], 0xAB);
    EXPECT_EQ(b[414], 1);
    EXPECT_EQ(b[429], 36);
    EXPECT_EQ(b[450], 0xCD);
    EXPECT_EQ(b[463], 3);
    EXPECT_EQ(b[571], 9);
    EXPECT_EQ(b[635], 'v');
    EXPECT_EQ(b[838], 0xFF);
    EXPECT_EQ(b[839], 0xFF);
    EXPECT_EQ(b[852], 0xEF);
}

TEST(RecordCodecTest, PlayerCoachTransferAndHonourFieldsSitAtTheirOffsets) {
    Player p{};
    p.nationality.assign("BRA"_cp);
    p.strength = 50;
    p.salary = 60000;
    p.onPitch = 1;
    p.position.assign("gr"_cp);
    p.scorerRank = 99;
    p.finishing = 5.0;
    Bytes b(kPlayerBytes);
    encodePlayer(p, b.data());
    EXPECT_EQ(b[18], 'B');
    EXPECT_EQ(b[21], 50);
    EXPECT_EQ(b[23], 0x60);
    EXPECT_EQ(b[24], 0xEA);
    EXPECT_EQ(b[29], 1);
    EXPECT_EQ(b[30], 2);
    EXPECT_EQ(b[31], 'g');
    EXPECT_EQ(b[35], 99);
    EXPECT_EQ(b[37], 0x83);
    EXPECT_EQ(b[42], 0x20);

    Coach c{};
    c.human = 1;
    c.gamesCoached = -3;
    c.merit = 1.0;
    c.reserved26 = 0x5A;
    Bytes cb(kCoachBytes);
    encodeCoach(c, cb.data());
    EXPECT_EQ(cb[17], 1);
    EXPECT_EQ(cb[18], 0xFD);
    EXPECT_EQ(cb[19], 0xFF);
    EXPECT_EQ(cb[20], 0x81);
    EXPECT_EQ(cb[26], 0x5A);

    TransferRecord t{};
    t.player = 300;
    t.toTeam.assign("Sp. Terravel"_cp);
    t.price = 64000;
    Bytes tb(kTransferRecordBytes);
    encodeTransferRecord(t, tb.data());
    EXPECT_EQ(tb[0], 0x2C);
    EXPECT_EQ(tb[1], 0x01);
    EXPECT_EQ(tb[19], 12);
    EXPECT_EQ(tb[20], 'S');
    EXPECT_EQ(tb[34], 0x00);
    EXPECT_EQ(tb[35], 0xFA);

    HonourRecord h{};
    h.teamName.assign("FC Brumelo"_cp);
    h.coach = 17;
    Bytes hb(kHonourRecordBytes);
    encodeHonourRecord(h, hb.data());
    EXPECT_EQ(hb[0], 10);
    EXPECT_EQ(hb[10], 'o');
    EXPECT_EQ(hb[256], 17);
    EXPECT_EQ(hb[257], 0);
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
