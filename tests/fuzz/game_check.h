// What must hold when a new game is played from any data files and any keys: the input is split
// at the lines "~~~~" into the clubs file, the coaches file, a headless script and, after a
// fourth separator, the script of a second game; a new game starts from the two files on the
// test host and plays the script's keys until they run out, the program would end (a quit, a
// data-file error) or two league rounds with their cup days have passed. A script whose first
// line is "#season" plays a whole season instead, its end, cup final and prizes included; when
// its keys run out the coaches' questions are answered by a fixed round of keys. Saves are
// written to the fuzzer's own directory (emptied of saved games before each input), where the
// second game, started from the same files, can load what the first saved. Nothing may crash or read outside its memory (the fuzzer runs it under
// AddressSanitizer and UndefinedBehaviorSanitizer, and every array checks its indexes), and after
// every league round and cup day every rule of the game state holds (core/invariants).
// Shared by the fuzzer and by the test that replays its corpus; an empty answer means all is well.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../global_reset.h"
#include "core/game_state.h"
#include "core/invariants.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/script_tokens.h"
#include "season/season.h"

namespace fuzz_game {

inline constexpr const char* kSeparator = "\n~~~~\n";
inline constexpr int kChecksToPlay = 4;  // two league rounds and the cup dates after them
inline constexpr const char* kWholeSeason = "#season";  // a script's first line: play a season
inline constexpr int kMostAnswers = 20000;  // keys of the fixed round, past a season's needs

// How a game under the fuzzer stops: thrown by the harness's own hooks, caught by checkGame.
struct GameStopped {};

struct Run {
    ScriptSource script;              // the keys still to come
    std::vector<std::uint8_t> bytes;  // the script itself
    int checks = 0;                   // between-rounds checks made
    bool wholeSeason = false;         // the script asks for a whole season
    int answers = 0;                  // keys of the fixed round given after the script's end
    bool seasonEnded = false;         // a game played its season to the end
    bool keepsRules = true;           // the rules of core/invariants are checked between rounds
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

// The four parts; a missing separator leaves the parts after it empty.
inline std::vector<std::string> split(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (int k = 0; k < 3; ++k) {
        std::size_t at = input.find(kSeparator, from);
        if (at == std::string::npos) break;
        parts.push_back(input.substr(from, at - from));
        from = at + std::string(kSeparator).size();
    }
    parts.push_back(input.substr(from));  // the last part keeps any further separators
    while (parts.size() < 4) parts.emplace_back();
    return parts;
}

// After the script of a whole season, the answers that leave every screen sooner or later: Esc
// leaves reports and offers, N declines, Alt+F3 leaves the office with the strongest eleven,
// Enter ends a field.
inline void answerAfterTheScript() {
    switch (run().answers++ % 4) {
        case 0: keyboardPush(27); return;
        case 1: keyboardPush('N'); return;
        case 2: keyboardPushExtended(kScanAltF1 + 2); return;
        default: keyboardPush(13); return;
    }
}

// Queues the next key of the script; at its end (or at a token it refuses) the game stops, or
// a whole season goes on with the fixed answers.
inline bool nextKey() {
    for (;;) {
        ScriptToken token = readScriptToken(run().script);
        if (token.kind == ScriptTokenKind::End && run().wholeSeason && run().answers < kMostAnswers) {
            answerAfterTheScript();
            return true;
        }
        if (token.kind == ScriptTokenKind::End || token.kind == ScriptTokenKind::Error) throw GameStopped{};
        if (token.kind != ScriptTokenKind::Keys || token.bytes.empty()) continue;
        for (std::uint8_t b : token.bytes) keyboardPush(b);
        return true;
    }
}

inline void checkBetweenRounds() {
    std::vector<std::string> faults = run().keepsRules ? invariantFaults() : std::vector<std::string>{};
    if (!faults.empty() && run().fault.empty())
        run().fault = "round " + std::to_string(game.currentRound) + ": " + faults.front();
    ++run().checks;
    if (!run().fault.empty() || (!run().wholeSeason && run().checks >= kChecksToPlay)) throw GameStopped{};
}

// The saved games of earlier inputs removed, so that every input finds the same directory.
inline void removeSavedGames(const std::string& dir) {
    std::vector<std::string> names;
    if (!dirList(dir, "*.210*", names)) return;
    for (const std::string& name : names) std::remove((dir + "/" + name).c_str());
}

// Every global as a new run of the program finds it, the data files in place.
inline void resetForGame(const std::string& dir) {
    resetGameGlobals();
    setDataDirectory(dir);
    randomSetFixedSeed(1);
    dirChange(dir);
}

// Plays a game of each script in turn (the second only when it is not empty) from the data
// files already written to dir; the fault found, or "".
inline std::string playScripts(const std::string& dir, const std::string& first, const std::string& second) {
    std::string previous;
    dirGetCurrent(previous);
    Run& r = run();
    for (int which = 0; which < 2 && r.fault.empty(); ++which) {
        const std::string& script = which == 0 ? first : second;
        if (which == 1 && script.empty()) break;
        resetForGame(dir);
        r.bytes.assign(script.begin(), script.end());
        r.script = scriptSourceOfBytes(r.bytes.data(), r.bytes.size());
        r.wholeSeason = script.rfind(kWholeSeason, 0) == 0;
        r.answers = 0;
        if (which == 1) r.checks = 0;
        hostTestSetKeySource(nextKey);
        hostTestSetExitHook([](int) { throw GameStopped{}; });
        setBetweenRoundsHook(checkBetweenRounds);
        if (r.wholeSeason) setSeasonLimit(1);
        try {
            mainSequence();
            r.seasonEnded = true;
        } catch (const GameStopped&) {
        }
    }
    hostTestSetKeySource({});
    hostTestSetExitHook({});
    filesTestSetWriteHook({});
    resetSeasonLoop();
    setDataDirectory("");
    dirChange(previous);
    return r.fault;
}

}  // namespace fuzz_game

inline std::string checkGame(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_game;
    const std::string& dir = workDirectory();
    std::vector<std::string> parts = split(data, size);
    writeFile(dir + "/equipas.blr", parts[0]);
    writeFile(dir + "/treinad.blr", parts[1]);
    removeSavedGames(dir);
    run() = Run{};
    return playScripts(dir, parts[2], parts[3]);
}
