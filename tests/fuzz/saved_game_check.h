// What must hold for any bytes offered to the loader as a saved game: checking and decoding
// them never crashes or reads outside the file (the fuzzer runs it under AddressSanitizer and
// UndefinedBehaviorSanitizer); a file the check accepts holds no index, count or length out of
// range; and the game decoded from it, written again, is accepted again and gives back the same
// bytes when read and written once more.
//
// Each input is tried twice: as a whole file, and as patches on a good file (every four bytes an
// offset of three bytes and the byte to put there), so that the fuzzer reaches the checks behind
// the size check without having to write 159040 bytes itself. The rules this game keeps between
// rounds (core/invariants) are not asked of an accepted file: another faithful copy may break
// them. Shared by the fuzzer and by the test that replays its corpus; an empty answer means all
// is well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/rules.h"
#include "storage/save_image.h"

namespace fuzz_saved_game {

// A small good game: every club with 16 players and its own coach, round 1, every rule of the
// game state kept.
inline const std::vector<std::uint8_t>& goodImage() {
    static const std::vector<std::uint8_t> image = [] {
        auto state = std::make_unique<GameState>();
        for (int t = 1; t <= kTeamCount; ++t) {
            Team& team = state->teams[t];
            team.coach = static_cast<std::int16_t>(t);
            team.standCount = 3;
            team.supporters = 20000;
            team.tablePosition = static_cast<std::int16_t>((t - 1) % kClubsPerDivision + 1);
            team.squadCount = 16;
            for (int k = 1; k <= 16; ++k) team.squad[k] = static_cast<std::int16_t>(16 * (t - 1) + k);
        }
        for (int p = 1; p <= kPlayerCount; ++p) {
            state->players[p].finishing = 1 + p % 5;
            state->players[p].strength = static_cast<std::int16_t>(10 + p % 40);
        }
        state->currentRound = 1;
        state->economyFactor = 1.0;
        return encodeSaveImage(*state);
    }();
    return image;
}

inline std::vector<std::uint8_t> patched(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> image = goodImage();
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        std::size_t offset = (data[i] | data[i + 1] << 8 | static_cast<std::size_t>(data[i + 2]) << 16) % image.size();
        image[offset] = data[i + 3];
    }
    return image;
}

// An accepted game, checked without the loader's own checker.
inline std::string rangeFault(const GameState& s) {
    if (s.currentRound < 1 || s.currentRound > kRoundsPerSeason) return "an accepted game has a round out of range";
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = s.teams[t];
        if (team.coach < 1 || team.coach > kCoachCount) return "an accepted club has a coach out of range";
        if (team.squadCount < kSmallestSquad || team.squadCount > kMaxSquad) return "an accepted squad is too small or too big";
        for (int k = 1; k <= team.squadCount; ++k)
            if (team.squad[k] < 1 || team.squad[k] > kPlayerCount) return "an accepted squad names a player out of range";
        if (team.name.length > 14 || team.standCount < 1 || team.standCount > kMaxStands)
            return "an accepted club has a field out of range";
    }
    for (int k = 1; k <= 32; ++k)
        if (s.cupDraw[k] < 0 || s.cupDraw[k] > kTeamCount) return "an accepted cup draw is out of range";
    return {};
}

inline std::string checkImage(const std::uint8_t* bytes, std::size_t size) {
    auto loaded = std::make_unique<GameState>();
    if (!decodeSaveImage(bytes, size, *loaded).ok) return {};
    std::string fault = rangeFault(*loaded);
    if (!fault.empty()) return fault;
    std::vector<std::uint8_t> again = encodeSaveImage(*loaded);
    auto reloaded = std::make_unique<GameState>();
    if (!decodeSaveImage(again.data(), again.size(), *reloaded).ok) return "an accepted game, saved again, is refused";
    if (encodeSaveImage(*reloaded) != again) return "an accepted game does not save the same bytes twice";
    return {};
}

}  // namespace fuzz_saved_game

inline std::string checkSavedGame(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_saved_game;
    std::string fault = checkImage(data, size);
    if (!fault.empty()) return "as a file: " + fault;
    std::vector<std::uint8_t> image = patched(data, size);
    fault = checkImage(image.data(), image.size());
    if (!fault.empty()) return "as patches: " + fault;
    return {};
}
