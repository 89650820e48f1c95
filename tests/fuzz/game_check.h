// What must hold when a new game is played from any data files and any keys: the input is split
// at the lines "~~~~" into the clubs file, the coaches file, a headless script and, after a
// fourth separator, the script of a second game; a new game starts from the two files on the
// test host and plays the script's keys until they run out, the program would end (a quit, a
// data-file error) or two league rounds with their cup days have passed. A script whose first
// line is "#season" plays a whole season instead, its end, cup final and prizes included ("#season
// 2": two seasons; a word "en" on that line: in English); when its keys run out the coaches'
// questions are answered by a fixed round of keys, which also opens each of the office's reports
// and dialogs in turn. The headless presenter delivers the script's keys as it does to a --script
// run (its dumps, and those of the waits of 5 s or more, go to a stream nobody reads), and every
// character goes through the Ctrl+F prefix of the terminal and the page ("♠1", Ctrl+F then 1, is
// F1). Saves are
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
#include "../test_presenter.h"
#include "platform/headless_presenter.h"
#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/key_decoding.h"
#include "platform/language.h"
#include "platform/key_queue.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/presenter_status.h"
#include "season/season.h"

namespace fuzz_game {

inline constexpr const char* kSeparator = "\n~~~~\n";
inline constexpr int kChecksToPlay = 4;  // two league rounds and the cup dates after them
inline constexpr const char* kWholeSeason = "#season";  // a script's first line: play a season
inline constexpr int kMostAnswers = 20000;  // keys of the fixed round, past a season's needs
inline constexpr long kTracedWaitMs = 5000;  // waits this long are dumped, as --trace-waits 5000 does

// How a game under the fuzzer stops: thrown by the harness's own hooks, caught by checkGame.
struct GameStopped {};

struct Run {
    std::FILE* script = nullptr;      // the script as the headless presenter reads it
    std::vector<std::uint8_t> bytes;  // the script itself
    int checks = 0;                   // between-rounds checks made
    bool wholeSeason = false;         // the script asks for a whole season
    int seasons = 1;                  // seasons a whole-season script plays
    FunctionKeyPrefix prefix;         // the Ctrl+F prefix of the typed keys
    int prefixKeys = 0;               // function keys the prefix made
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

// The office's reports and dialogs, opened in turn by the fixed answers: Shift+F1..F9, Ctrl+F1..F6,
// Alt+F1, Alt+F2, Alt+F4 and Alt+F10 (scan codes).
inline constexpr std::uint8_t kOfficeKeys[] = {
    keyNamed("<S-F1>").scanCode, keyNamed("<S-F2>").scanCode, keyNamed("<S-F3>").scanCode,
    keyNamed("<S-F4>").scanCode, keyNamed("<S-F5>").scanCode, keyNamed("<S-F6>").scanCode,
    keyNamed("<S-F7>").scanCode, keyNamed("<S-F8>").scanCode, keyNamed("<S-F9>").scanCode,
    keyNamed("<C-F1>").scanCode, keyNamed("<C-F2>").scanCode, keyNamed("<C-F3>").scanCode,
    keyNamed("<C-F4>").scanCode, keyNamed("<C-F5>").scanCode, keyNamed("<C-F6>").scanCode,
    keyNamed("<A-F1>").scanCode, keyNamed("<A-F2>").scanCode, keyNamed("<A-F4>").scanCode,
    keyNamed("<A-F10>").scanCode,
};
inline constexpr int kOfficeKeyCount = static_cast<int>(sizeof kOfficeKeys / sizeof kOfficeKeys[0]);
inline constexpr int kAnswersPerRound = 6;

// After the script of a whole season, the answers that leave every screen sooner or later: one
// of the office's keys in turn (elsewhere it is ignored), Esc leaves reports and offers, the space
// bar the home and away table, N declines, Alt+F3 leaves the office with the strongest eleven,
// Enter ends a field.
inline void answerAfterTheScript() {
    const int answer = run().answers++;
    switch (answer % kAnswersPerRound) {
        case 0: keyboardPushExtended(kOfficeKeys[answer / kAnswersPerRound % kOfficeKeyCount]); return;
        case 1: keyboardPush(27); return;
        case 2: keyboardPush(' '); return;
        case 3: keyboardPush('N'); return;
        case 4: keyboardPushExtended(keyNamed("<A-F3>").scanCode); return;
        default: keyboardPush(13); return;
    }
}

// A typed byte as the terminal's keyboard hands it on: Ctrl+F (6) and what follows it make a
// function key; a byte that breaks the prefix gives nothing.
inline void typeThroughThePrefix(std::uint8_t typed) {
    int scanCode = 0;
    switch (prefixFeed(run().prefix, typed, scanCode)) {
        case PrefixStep::NotMine: keyboardPush(typed); return;
        case PrefixStep::Complete:
            keyboardPushExtended(static_cast<std::uint8_t>(scanCode));
            ++run().prefixKeys;
            return;
        case PrefixStep::Pending:
        case PrefixStep::Cancelled: return;
    }
}

// Where the dumps the script asks for, and those of the long waits, go: nobody reads them.
inline std::FILE* dumpSink() {
    static std::FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

// Queues the next key of the script as the headless presenter delivers it (a typed text one
// character at a time, its dumps written first), each character through the Ctrl+F prefix; at
// the script's end (or at a token it refuses) the game stops, or a whole season goes on with the
// fixed answers.
inline bool nextKey() {
    Run& r = run();
    for (;;) {
        const PresenterStatus status = headlessWaitForKey();
        if (status == PresenterStatus::ScriptEnded && r.wholeSeason && r.answers < kMostAnswers) {
            answerAfterTheScript();
            return true;
        }
        if (status != PresenterStatus::Ok) throw GameStopped{};
        if (keyboardQueued() != 1) return true;  // an extended key comes whole
        typeThroughThePrefix(static_cast<std::uint8_t>(keyQueueTake()));
        if (keyBuffered()) return true;
    }
}

// A long wait is dumped as --trace-waits dumps it.
inline void traceLongWait(long ms) { headlessBeforeWait(ms); }

// The first line of a whole-season script: "#season", then "2" for two seasons and "en" for
// English, in any order.
inline void readSeasonLine(const std::string& script, Run& r) {
    r.wholeSeason = script.rfind(kWholeSeason, 0) == 0;
    r.seasons = 1;
    if (!r.wholeSeason) return;
    const std::string line = script.substr(0, script.find('\n'));
    std::size_t at = std::string(kWholeSeason).size();
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        const std::string word = line.substr(at, end - at);
        if (word == "2") r.seasons = 2;
        if (word == "en") setLanguage("en");
        at = end + 1;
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
        r.bytes.push_back('\n');  // a stream in memory cannot be empty; a blank changes nothing
        r.script = fmemopen(r.bytes.data(), r.bytes.size(), "r");
        if (r.script == nullptr) break;
        headlessStart(r.script, kTracedWaitMs);
        headlessSetOutput(dumpSink() != nullptr ? dumpSink() : stdout);
        r.prefix = FunctionKeyPrefix{};
        setLanguage("pt");
        readSeasonLine(script, r);
        r.answers = 0;
        if (which == 1) r.checks = 0;
        testSetKeySource(nextKey);
        testSetWaitHook(traceLongWait);
        testSetExitHook([](int) { throw GameStopped{}; });
        setBetweenRoundsHook(checkBetweenRounds);
        if (r.wholeSeason) setSeasonLimit(r.seasons);
        try {
            mainSequence();
            r.seasonEnded = true;
        } catch (const GameStopped&) {
        }
        headlessReset();
        std::fclose(r.script);
        r.script = nullptr;
    }
    testSetKeySource({});
    testSetWaitHook({});
    testSetExitHook({});
    filesTestSetWriteHook({});
    setLanguage("pt");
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
