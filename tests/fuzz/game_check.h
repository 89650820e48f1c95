// What must hold when a new game is played from any data files and any keys: the input is split
// at the lines "~~~~" into the clubs file, the coaches file and a headless script; a new game
// starts from the two files on the test host and plays the script's keys until they run out,
// the program would end (a quit, a data-file error) or two league rounds with their cup days
// have passed. Nothing may crash or read outside its memory (the fuzzer runs it under
// AddressSanitizer and UndefinedBehaviorSanitizer, and every array checks its indexes), and after
// every league round and cup day every rule of the game state holds (core/invariants).
// Shared by the fuzzer and by the test that replays its corpus; an empty answer means all is well.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../global_reset.h"
#include "core/game_state.h"
#include "core/invariants.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/script_tokens.h"
#include "season/season.h"

namespace fuzz_game {

inline constexpr const char* kSeparator = "\n~~~~\n";
inline constexpr int kChecksToPlay = 4;  // two league rounds and the cup dates after them

// How a game under the fuzzer stops: thrown by the harness's own hooks, caught by checkGame.
struct GameStopped {};

struct Run {
    ScriptSource script;              // the keys still to come
    std::vector<std::uint8_t> bytes;  // the script itself
    int checks = 0;                   // between-rounds checks made
    std::string fault;                // the first broken rule
};

inline Run& run() {
    static Run r;
    return r;
}

// A directory of the fuzzer's own for the two data files, and the current directory while a
// game runs, so that the saved-game dialog lists and writes nothing of anybody else's.
inline const std::string& workDirectory() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/bolaro-game-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return dir;
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The three parts; a missing separator leaves the parts after it empty.
inline std::vector<std::string> split(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (int k = 0; k < 2; ++k) {
        std::size_t at = input.find(kSeparator, from);
        if (at == std::string::npos) break;
        parts.push_back(input.substr(from, at - from));
        from = at + std::string(kSeparator).size();
    }
    parts.push_back(input.substr(from));
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

// Queues the next key of the script; at its end (or at a token it refuses) the game stops.
inline bool nextKey() {
    for (;;) {
        ScriptToken token = readScriptToken(run().script);
        if (token.kind == ScriptTokenKind::End || token.kind == ScriptTokenKind::Error) throw GameStopped{};
        if (token.kind != ScriptTokenKind::Keys || token.bytes.empty()) continue;
        for (std::uint8_t b : token.bytes) keyboardPush(b);
        return true;
    }
}

inline void checkBetweenRounds() {
    std::vector<std::string> faults = invariantFaults();
    if (!faults.empty() && run().fault.empty())
        run().fault = "round " + std::to_string(game.currentRound) + ": " + faults.front();
    if (!run().fault.empty() || ++run().checks >= kChecksToPlay) throw GameStopped{};
}

// Every global as a new run of the program finds it, the data files in place.
inline void resetForGame(const std::string& dir) {
    resetGameGlobals();
    setDataDirectory(dir);
    randomSetFixedSeed(1);
    dirChange(dir);
}

}  // namespace fuzz_game

inline std::string checkGame(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_game;
    const std::string& dir = workDirectory();
    std::string previous;
    dirGetCurrent(previous);
    std::vector<std::string> parts = split(data, size);
    writeFile(dir + "/equipas.blr", parts[0]);
    writeFile(dir + "/treinad.blr", parts[1]);
    resetForGame(dir);
    Run& r = run();
    r = Run{};
    r.bytes.assign(parts[2].begin(), parts[2].end());
    r.script = scriptSourceOfBytes(r.bytes.data(), r.bytes.size());
    hostTestSetKeySource(nextKey);
    hostTestSetExitHook([](int) { throw GameStopped{}; });
    filesTestSetWriteHook([] { return false; });  // a save fails as on a full disk: no file stays
    setBetweenRoundsHook(checkBetweenRounds);
    try {
        mainSequence();
    } catch (const GameStopped&) {
    }
    hostTestSetKeySource({});
    hostTestSetExitHook({});
    filesTestSetWriteHook({});
    resetSeasonLoop();
    setDataDirectory("");
    dirChange(previous);
    return r.fault;
}
