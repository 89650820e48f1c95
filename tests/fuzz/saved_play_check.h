// What must hold when a damaged real saved game is loaded and played: the input's first byte
// picks one of the automatic saves of a played game (tests/fuzz/corpus/saved_game/autosave_*),
// and every further four bytes patch it (an offset of three bytes, the byte to put there). When
// the loader accepts the result, the game is started on the shipped data files, loads it through
// the load dialog and plays on to the end of that season, the coaches answered by the game
// check's fixed round of keys. Nothing may crash, hang or read outside its memory (the fuzzer
// runs it under AddressSanitizer and UndefinedBehaviorSanitizer, every array checks its indexes
// and every loop that waits for an outcome is bounded); and when the loaded game kept every rule
// of core/invariants, it keeps them after every league round and cup day (a game of another
// faithful copy may break them from the start, and is only played).
// Shared by the fuzzer and by the test that replays its corpus; an empty answer means all is well.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/invariants.h"
#include "fuzz/game_check.h"
#include "storage/save_image.h"

namespace fuzz_saved_play {

inline constexpr const char* kSaveName = "JOGO";
// Answers the first question with S, keeps the directory offered and loads JOGO.210.
inline constexpr const char* kLoadScript = "#season\n\"S\" <Enter> \"JOGO\" <Enter>\n";

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The automatic saves of the corpus, in the order of their names.
inline const std::vector<std::vector<std::uint8_t>>& realSaves() {
    static const std::vector<std::vector<std::uint8_t>> saves = [] {
        namespace fs = std::filesystem;
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::directory_iterator(BOLARO_SOURCE_DIR "/tests/fuzz/corpus/saved_game"))
            if (entry.path().filename().string().rfind("autosave_", 0) == 0) paths.push_back(entry.path().string());
        std::sort(paths.begin(), paths.end());
        std::vector<std::vector<std::uint8_t>> images;
        for (const std::string& path : paths) {
            std::string bytes = readWhole(path);
            images.emplace_back(bytes.begin(), bytes.end());
        }
        return images;
    }();
    return saves;
}

// The save the input picks, with its patches.
inline std::vector<std::uint8_t> damagedSave(const std::uint8_t* data, std::size_t size) {
    const auto& saves = realSaves();
    if (saves.empty() || size == 0) return {};
    std::vector<std::uint8_t> image = saves[data[0] % saves.size()];
    for (std::size_t i = 1; i + 4 <= size; i += 4) {
        std::size_t offset = (data[i] | data[i + 1] << 8 | static_cast<std::size_t>(data[i + 2]) << 16) % image.size();
        image[offset] = data[i + 3];
    }
    return image;
}

}  // namespace fuzz_saved_play

inline std::string checkSavedPlay(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_saved_play;
    std::vector<std::uint8_t> image = damagedSave(data, size);
    if (image.empty()) return {};
    auto loaded = std::make_unique<GameState>();
    if (!decodeSaveImage(image.data(), image.size(), *loaded).ok) return {};
    const std::string& dir = fuzz_game::workDirectory();
    fuzz_game::writeFile(dir + "/equipas.blr", readWhole(BOLARO_SOURCE_DIR "/data/equipas.blr"));
    fuzz_game::writeFile(dir + "/treinad.blr", readWhole(BOLARO_SOURCE_DIR "/data/treinad.blr"));
    fuzz_game::removeSavedGames(dir);
    fuzz_game::writeFile(dir + "/" + kSaveName + ".210", std::string(image.begin(), image.end()));
    fuzz_game::run() = fuzz_game::Run{};
    fuzz_game::run().keepsRules = invariantFaults(*loaded).empty();
    return fuzz_game::playScripts(dir, kLoadScript, "");
}
