// Record byte images. Each record's layout is written once, as the list of its fields in file
// order, which the writer and the reader both walk, so the two directions cannot disagree. No
// field names its offset: a field begins where the one before it ended, so moving or widening a
// field is one edit and the fields after it follow.
#include "storage/record_codec.h"

#include "storage/real48.h"

namespace {

// Puts fields into a record image, each at the offset the walk gives it.
struct ImageWriter {
    std::uint8_t* bytes;  // the record image being filled

    void field(int, int) {}
    ImageWriter inside(int offset) const { return ImageWriter{bytes + offset}; }
    void u8(int offset, const std::uint8_t& v) { bytes[offset] = v; }
    void u16(int offset, const std::uint16_t& v) {
        bytes[offset] = static_cast<std::uint8_t>(v);
        bytes[offset + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    void i16(int offset, const std::int16_t& v) { u16(offset, static_cast<std::uint16_t>(v)); }
    void i32(int offset, const std::int32_t& v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    void real(int offset, const double& v) { encodeReal48(v, bytes + offset); }
    template <int N>
    void text(int offset, const ShortString<N>& s) {
        bytes[offset] = s.length;
        for (int i = 0; i < N; ++i) bytes[offset + 1 + i] = s.chars[i];
    }
    void raw(int offset, const std::uint8_t* v, int n) {
        for (int i = 0; i < n; ++i) bytes[offset + i] = v[i];
    }
};

// Takes fields out of a record image, each at the offset the walk gives it.
struct ImageReader {
    const std::uint8_t* bytes;  // the record image being read

    void field(int, int) {}
    ImageReader inside(int offset) const { return ImageReader{bytes + offset}; }
    void u8(int offset, std::uint8_t& v) { v = bytes[offset]; }
    void u16(int offset, std::uint16_t& v) {
        v = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    }
    void i16(int offset, std::int16_t& v) {
        std::uint16_t u;
        u16(offset, u);
        v = static_cast<std::int16_t>(u);
    }
    void i32(int offset, std::int32_t& v) {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= std::uint32_t{bytes[offset + i]} << (8 * i);
        v = static_cast<std::int32_t>(u);
    }
    void real(int offset, double& v) { v = decodeReal48(bytes + offset); }
    template <int N>
    void text(int offset, ShortString<N>& s) {
        s.length = bytes[offset];
        for (int i = 0; i < N; ++i) s.chars[i] = bytes[offset + 1 + i];
    }
    void raw(int offset, std::uint8_t* v, int n) {
        for (int i = 0; i < n; ++i) v[i] = bytes[offset + i];
    }
};

// Notes where each field of a walk begins and how long it is, and moves no byte. The records
// nested in a field (the gates of a team) are walked quietly: the field is the whole array.
struct SpanRecorder {
    RecordFields* out;  // the spans found so far; null inside a nested record

    void field(int offset, int size) {
        if (out == nullptr || out->count >= kMaxRecordFields) return;
        out->fields[out->count++] = FieldSpan{offset, size};
    }
    SpanRecorder inside(int) const { return SpanRecorder{nullptr}; }
    template <typename V>
    void u8(int, const V&) {}
    template <typename V>
    void u16(int, const V&) {}
    template <typename V>
    void i16(int, const V&) {}
    template <typename V>
    void i32(int, const V&) {}
    template <typename V>
    void real(int, const V&) {}
    template <typename S>
    void text(int, const S&) {}
    template <typename V>
    void raw(int, const V*, int) {}
};

// One walk over a record's fields: each field takes its size from the cursor, so its offset is
// the sum of the sizes before it. Arrays are one field each, element k at base + (k - 1) x size.
template <typename IO>
struct FieldWalk {
    IO io;           // what the walk does at each field: write, read or note it
    int cursor = 0;  // where the next field begins

    int take(int size) {
        int at = cursor;
        io.field(at, size);
        cursor += size;
        return at;
    }
    template <typename V>
    void u8(V& v) { io.u8(take(1), v); }
    template <typename V>
    void u16(V& v) { io.u16(take(2), v); }
    template <typename V>
    void i16(V& v) { io.i16(take(2), v); }
    template <typename V>
    void i32(V& v) { io.i32(take(4), v); }
    template <typename V>
    void real(V& v) { io.real(take(6), v); }
    template <int N, typename S>
    void textOf(S& s) { io.text(take(N + 1), s); }
    template <int N>
    void text(ShortString<N>& s) { textOf<N>(s); }
    template <int N>
    void text(const ShortString<N>& s) { textOf<N>(s); }
    template <typename B, int N>
    void raw(B (&bytes)[N]) { io.raw(take(N), bytes, N); }
    template <typename Array>
    void int16Array(Array& a) {
        int base = take(2 * a.size());
        for (int k = 1; k <= a.size(); ++k) io.i16(base + (k - 1) * 2, a[k]);
    }
    template <typename Array>
    void int32Array(Array& a) {
        int base = take(4 * a.size());
        for (int k = 1; k <= a.size(); ++k) io.i32(base + (k - 1) * 4, a[k]);
    }
    template <typename Array>
    void byteArray(Array& a) {
        int base = take(a.size());
        for (int k = 1; k <= a.size(); ++k) io.u8(base + (k - 1), a[k]);
    }
    // An array of records of recordBytes each, every element walked by its own layout.
    template <typename Array, typename Layout>
    void records(Array& a, int recordBytes, Layout layout) {
        int base = take(a.size() * recordBytes);
        for (int k = 1; k <= a.size(); ++k) {
            FieldWalk<IO> element{io.inside(base + (k - 1) * recordBytes)};
            layout(element, a[k]);
        }
    }
};

template <typename Walk, typename G>
void gateLayout(Walk& w, G& gate) {
    w.text(gate.opponentName);
    w.u8(gate.matchKind);
    w.i32(gate.spectators);
    w.i32(gate.receipts);
    w.i16(gate.ticketPrice);
}

template <typename Walk, typename T>
void teamLayout(Walk& w, T& t) {
    w.text(t.name);
    w.text(t.nationality);
    w.i16(t.foreColour);
    w.i16(t.backColour);
    w.i32(t.standCount);
    w.int16Array(t.standLife);
    w.int16Array(t.bench);
    w.i16(t.substitutionsLeft);
    w.i32(t.lastAttendance);
    w.u16(t.supporters);
    w.records(t.gateHistory, kGateRecordBytes, [](auto& g, auto& gate) { gateLayout(g, gate); });
    w.i16(t.squadCount);
    w.int16Array(t.squad);
    w.i16(t.lineupCount);
    w.i16(t.attack);
    w.i16(t.defence);
    w.i32(t.money);
    w.i16(t.tablePosition);
    w.raw(t.reserved291);
    w.i16(t.cupStatus);
    w.byteArray(t.cupGoalMinute);
    w.i16(t.firstLegGoals);
    w.i16(t.wins);
    w.i16(t.draws);
    w.i16(t.defeats);
    w.i16(t.goalsFor);
    w.i16(t.goalsAgainst);
    w.i16(t.points);
    w.i16(t.coach);
    w.i16(t.matchGoals);
    w.raw(t.reserved433);
    w.raw(t.reserved445);
    w.int32Array(t.seasonsInDivision);
    w.int32Array(t.bestPosition);
    w.int32Array(t.championships);
    w.int16Array(t.cupOpponent);
    w.int32Array(t.cupHistory);
    w.int16Array(t.roundGoalsFor);
    w.int16Array(t.roundGoalsAgainst);
    w.byteArray(t.form);
    w.int16Array(t.scorerTable);
    w.raw(t.reserved840);
}

template <typename Walk, typename P>
void playerLayout(Walk& w, P& p) {
    w.text(p.name);
    w.text(p.nationality);
    w.i16(p.strength);
    w.u16(p.salary);
    w.i16(p.holdCount);
    w.i16(p.lockRounds);
    w.u8(p.onPitch);
    w.text(p.position);
    w.i16(p.seasonGoals);
    w.i16(p.scorerRank);
    w.real(p.finishing);
}

template <typename Walk, typename C>
void coachLayout(Walk& w, C& c) {
    w.text(c.name);
    w.u8(c.human);
    w.i16(c.gamesCoached);
    w.real(c.merit);
    w.u8(c.reserved26);
}

template <typename Walk, typename T>
void transferLayout(Walk& w, T& t) {
    w.i16(t.player);
    w.i16(t.strength);
    w.text(t.fromTeam);
    w.text(t.toTeam);
    w.i32(t.price);
    w.raw(t.reserved38);
}

template <typename Walk, typename H>
void honourLayout(Walk& w, H& h) {
    w.text(h.teamName);
    w.i16(h.coach);
}

// The fields of one record as a walk finds them.
template <typename Record, typename Layout>
RecordFields spansOf(Layout layout) {
    RecordFields found;
    const Record blank{};
    FieldWalk<SpanRecorder> w{SpanRecorder{&found}};
    layout(w, blank);
    found.totalBytes = w.cursor;
    return found;
}

}  // namespace

void encodeTeam(const Team& team, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    teamLayout(w, team);
}
void decodeTeam(const std::uint8_t* bytes, Team& team) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    teamLayout(r, team);
}
RecordFields fieldsOfTeam() {
    return spansOf<Team>([](auto& w, const Team& r) { teamLayout(w, r); });
}

void encodeGateRecord(const GateRecord& gate, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    gateLayout(w, gate);
}
void decodeGateRecord(const std::uint8_t* bytes, GateRecord& gate) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    gateLayout(r, gate);
}
RecordFields fieldsOfGateRecord() {
    return spansOf<GateRecord>([](auto& w, const GateRecord& r) { gateLayout(w, r); });
}

void encodePlayer(const Player& player, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    playerLayout(w, player);
}
void decodePlayer(const std::uint8_t* bytes, Player& player) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    playerLayout(r, player);
}
RecordFields fieldsOfPlayer() {
    return spansOf<Player>([](auto& w, const Player& r) { playerLayout(w, r); });
}

void encodeCoach(const Coach& coach, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    coachLayout(w, coach);
}
void decodeCoach(const std::uint8_t* bytes, Coach& coach) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    coachLayout(r, coach);
}
RecordFields fieldsOfCoach() {
    return spansOf<Coach>([](auto& w, const Coach& r) { coachLayout(w, r); });
}

void encodeTransferRecord(const TransferRecord& transfer, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    transferLayout(w, transfer);
}
void decodeTransferRecord(const std::uint8_t* bytes, TransferRecord& transfer) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    transferLayout(r, transfer);
}
RecordFields fieldsOfTransferRecord() {
    return spansOf<TransferRecord>([](auto& w, const TransferRecord& r) { transferLayout(w, r); });
}

void encodeHonourRecord(const HonourRecord& honour, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    honourLayout(w, honour);
}
void decodeHonourRecord(const std::uint8_t* bytes, HonourRecord& honour) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    honourLayout(r, honour);
}
RecordFields fieldsOfHonourRecord() {
    return spansOf<HonourRecord>([](auto& w, const HonourRecord& r) { honourLayout(w, r); });
}

void encodeInt16(std::int16_t value, std::uint8_t* bytes) {
    FieldWalk<ImageWriter> w{ImageWriter{bytes}};
    w.i16(value);
}
std::int16_t decodeInt16(const std::uint8_t* bytes) {
    FieldWalk<ImageReader> r{ImageReader{bytes}};
    std::int16_t v = 0;
    r.i16(v);
    return v;
}
