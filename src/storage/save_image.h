// The byte image of a saved game: 112 records of 1420 bytes, each carrying its own slices of
// the state (clubs, players, coaches, transfers, honours and the few scalars needed to resume),
// written through one reused record buffer. Reading checks the whole image before anything can
// use it. Called by the saved-game dialogs and the automatic save; calls the record codecs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"

inline constexpr int kSaveRecordCount = 112;
inline constexpr int kSaveRecordBytes = 1420;
inline constexpr int kSaveFileBytes = kSaveRecordCount * kSaveRecordBytes;  // 159040

// The file image of the game's stored records and scalars.
std::vector<std::uint8_t> encodeSaveImage(const GameState& state);

// What reading an image found.
struct SaveImageCheck {
    bool ok = false;           // the image is whole and every index and length in it is in range
    int missingRecord = 0;     // a short image: the first record it does not hold (1..112); else 0
    std::string fault;         // what is wrong, in a few words (for tests and the fuzzer)
};

// Decodes the image into state and checks the result: exact size, club, player and coach
// indexes in range, squads of 14..21 holding every player exactly once, at most five human
// coaches, text lengths within their fields, the round 1..14, cup draw entries 0..32, reals
// that are numbers no rule can overflow; and what relates fields to each other: each
// division's table places 1..8 once each, cup statuses 0 or 1 (the state between two cup days)
// and a draw that holds the clubs in the cup, each once, in ties of two, within the ties of the
// cup round the league round stands in (round 1 may come before its draw). Nothing else is refused: the rules this game keeps
// between rounds (core/invariants) are for the games it plays, not for the files of another
// faithful copy, whose values load as they stand. Only the stored
// fields of state are written. On a failed check state holds a partial, unusable
// decoding: the caller passes a copy and keeps it only when ok.
SaveImageCheck decodeSaveImage(const std::uint8_t* bytes, std::size_t size, GameState& state);
