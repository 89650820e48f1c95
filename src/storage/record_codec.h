// The byte images of the game's records, as the saved games hold them: one encoder and one
// decoder per record, little-endian, every field at its fixed offset (the sum of the sizes of
// the fields before it). Strings keep all their capacity bytes and reserved bytes travel
// unchanged, so a record read and written again gives back the same bytes.
// Called by the save image (storage/save_image); calls storage/real48 only.
#pragma once

#include <cstdint>

#include "core/game_state.h"

inline constexpr int kTeamBytes = 853;
inline constexpr int kGateRecordBytes = 26;
inline constexpr int kPlayerBytes = 43;
inline constexpr int kCoachBytes = 27;
inline constexpr int kTransferRecordBytes = 44;
inline constexpr int kHonourRecordBytes = 258;

void encodeTeam(const Team& team, std::uint8_t* bytes);
void decodeTeam(const std::uint8_t* bytes, Team& team);
void encodeGateRecord(const GateRecord& gate, std::uint8_t* bytes);
void decodeGateRecord(const std::uint8_t* bytes, GateRecord& gate);
void encodePlayer(const Player& player, std::uint8_t* bytes);
void decodePlayer(const std::uint8_t* bytes, Player& player);
void encodeCoach(const Coach& coach, std::uint8_t* bytes);
void decodeCoach(const std::uint8_t* bytes, Coach& coach);
void encodeTransferRecord(const TransferRecord& transfer, std::uint8_t* bytes);
void decodeTransferRecord(const std::uint8_t* bytes, TransferRecord& transfer);
void encodeHonourRecord(const HonourRecord& honour, std::uint8_t* bytes);
void decodeHonourRecord(const std::uint8_t* bytes, HonourRecord& honour);

// Where each field of a record image begins and how many bytes it takes, in file order, as the
// codec's walk derives them; an array (the gates of a team too) is one field.
struct FieldSpan {
    int offset;  // the field's first byte in the record image
    int bytes;   // the field's size
};
inline constexpr int kMaxRecordFields = 64;
struct RecordFields {
    FieldSpan fields[kMaxRecordFields] = {};  // the first count are the record's fields
    int count = 0;                            // fields found
    int totalBytes = 0;                       // where the walk ended: the record's size
};
RecordFields fieldsOfTeam();
RecordFields fieldsOfGateRecord();
RecordFields fieldsOfPlayer();
RecordFields fieldsOfCoach();
RecordFields fieldsOfTransferRecord();
RecordFields fieldsOfHonourRecord();

// The single values the saved game stores beside the records.
void encodeInt16(std::int16_t value, std::uint8_t* bytes);
std::int16_t decodeInt16(const std::uint8_t* bytes);
