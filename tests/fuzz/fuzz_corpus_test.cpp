// The fuzzers' seed corpus and every input that once broke a reader, replayed through the same
// checks the fuzzers run, so that what was fixed stays fixed without running a fuzzer.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/data_files_check.h"
#include "fuzz/game_check.h"
#include "fuzz/history_book_check.h"
#include "fuzz/league_csv_check.h"
#include "fuzz/record_codec_check.h"
#include "fuzz/saved_game_check.h"
#include "fuzz/saved_play_check.h"
#include "fuzz/script_check.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct CorpusFile {
    std::string name;                 // file name, for the failure message
    std::vector<std::uint8_t> bytes;  // its contents
};

std::vector<CorpusFile> filesIn(const std::string& dir) {
    std::vector<CorpusFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        CorpusFile file{entry.path().filename().string(),
                        std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})};
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    return files;
}

std::string corpusDir(const std::string& input) { return sourceDir() + "/tests/fuzz/corpus/" + input; }

using Check = std::string (*)(const std::uint8_t*, std::size_t);

void replay(const std::string& dir, Check check, std::size_t atLeast) {
    std::vector<CorpusFile> files = filesIn(dir);
    EXPECT_GE(files.size(), atLeast) << "the corpus in " << dir << " is missing";
    for (const CorpusFile& file : files) EXPECT_EQ(check(file.bytes.data(), file.bytes.size()), "") << file.name;
}

class FuzzCorpusTest : public GameTest {};

TEST_F(FuzzCorpusTest, HistoryBooksReadAndWriteBackForEveryInput) {
    replay(corpusDir("history_book"), checkHistoryBook, 4);
}

TEST_F(FuzzCorpusTest, DataFilesReadersHoldForEveryInput) {
    replay(corpusDir("data_files"), checkDataFiles, 5);
    replay(sourceDir() + "/data", checkDataFiles, 2);  // the game's own equipas.blr and treinad.blr
}

TEST_F(FuzzCorpusTest, AGamePlayedFromEveryInputKeepsItsRules) {
    replay(corpusDir("game"), checkGame, 6);
    // The seeds reach as far as the fuzzer plays: two league rounds and their cup days.
    for (const CorpusFile& file : filesIn(corpusDir("game"))) {
        checkGame(file.bytes.data(), file.bytes.size());
        if (file.name.rfind("season_", 0) == 0) {  // whole seasons, their ends included
            EXPECT_TRUE(fuzz_game::run().seasonEnded) << file.name;
            // 14 league rounds and 14 cup dates a season; two seasons in English
            EXPECT_EQ(fuzz_game::run().checks, file.name == "season_two_in_english" ? 56 : 28) << file.name;
            // Ctrl+F then s 1, s 9, c 5 and a 3 (Ctrl+F then x makes nothing)
            EXPECT_EQ(fuzz_game::run().prefixKeys, file.name == "season_keys_through_ctrl_f" ? 4 : 0) << file.name;
            continue;
        }
        // The second game of this one loads what the first saved.
        if (file.name == "save_then_load") {
            EXPECT_TRUE(game.lastSaveName.equals("JOGO"_cp)) << file.name;
        }
        bool plays = file.name != "quit_at_the_first_office";
        EXPECT_EQ(fuzz_game::run().checks, plays ? fuzz_game::kChecksToPlay : 0) << file.name;
    }
}

TEST_F(FuzzCorpusTest, LeagueImportHoldsForEveryInput) {
    replay(corpusDir("league_csv"), checkLeagueCsv, 5);
    // The seeds reach the import's whole way: the shipped league and its spreadsheet form import.
    for (const char* clean : {"shipped_league", "semicolons_bom_quotes"}) {
        std::string bytes = readFile(corpusDir("league_csv") + "/" + clean);
        EXPECT_TRUE(leagueFromCsv(fuzz_league_csv::partsOf(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "").empty())
            << clean;
    }
}

// A real save as it stands, or damaged where the fuzzer found a fault, is loaded and played on
// to the end of its season: the saves of rounds 3, 7 and 13 and of a second season's round 1
// play 12, 8, 2 and 14 league rounds, each with its cup date.
TEST_F(FuzzCorpusTest, ADamagedRealSaveLoadedAndPlayedOnKeepsItsRules) {
    ASSERT_EQ(fuzz_saved_play::realSaves().size(), 4u);
    replay(corpusDir("saved_play"), checkSavedPlay, 4);
    const int kChecks[] = {24, 16, 4, 28};
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t pick = static_cast<std::uint8_t>(k);
        EXPECT_EQ(checkSavedPlay(&pick, 1), "") << "save " << k;
        EXPECT_TRUE(game.lastSaveName.equals("JOGO"_cp)) << "save " << k;
        EXPECT_TRUE(fuzz_game::run().keepsRules) << "save " << k;
        EXPECT_TRUE(fuzz_game::run().seasonEnded) << "save " << k;
        EXPECT_EQ(fuzz_game::run().checks, kChecks[k]) << "save " << k;
    }
}

TEST_F(FuzzCorpusTest, ScriptReaderHoldsForEveryInput) { replay(corpusDir("script"), checkScript, 7); }

TEST_F(FuzzCorpusTest, RecordCodecHoldsForEveryInput) { replay(corpusDir("record_codec"), checkRecordCodec, 6); }

TEST_F(FuzzCorpusTest, SavedGameLoaderHoldsForEveryInput) {
    replay(corpusDir("saved_game"), checkSavedGame, 16);
    // The corpus reaches past the checks: the automatic saves of a played game are accepted;
    // the patches are not, nor the saves whose fields disagree with each other (a cup draw that
    // leaves out the clubs in the cup or lists one twice, a table place of 32767).
    int accepted = 0;
    for (const CorpusFile& file : filesIn(corpusDir("saved_game"))) {
        auto loaded = std::make_unique<GameState>();
        const bool ok = decodeSaveImage(file.bytes.data(), file.bytes.size(), *loaded).ok;
        EXPECT_EQ(ok, file.name.rfind("autosave_", 0) == 0) << file.name;
        accepted += ok;
        if (file.name.rfind("patch_", 0) != 0) continue;
        std::vector<std::uint8_t> image = fuzz_saved_game::patched(file.bytes.data(), file.bytes.size());
        EXPECT_FALSE(decodeSaveImage(image.data(), image.size(), *loaded).ok) << file.name;
    }
    EXPECT_EQ(accepted, 4);
    std::vector<std::uint8_t> good = fuzz_saved_game::goodImage();
    auto loaded = std::make_unique<GameState>();
    EXPECT_TRUE(decodeSaveImage(good.data(), good.size(), *loaded).ok);
}

// The fuzzer reads scripts from memory, the game from a stream: both must give the same tokens,
// errors and lines included.
TEST_F(FuzzCorpusTest, AScriptReadsTheSameFromAStreamAsFromMemory) {
    for (const CorpusFile& file : filesIn(corpusDir("script"))) {
        std::FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        std::fwrite(file.bytes.data(), 1, file.bytes.size(), stream);
        std::rewind(stream);
        ScriptSource source = scriptSourceOfFile(stream);
        std::vector<ScriptToken> fromMemory = tokenizeScript(file.bytes.data(), file.bytes.size());
        for (const ScriptToken& expected : fromMemory) {
            ScriptToken token = readScriptToken(source);
            EXPECT_EQ(token.kind, expected.kind) << file.name;
            EXPECT_EQ(token.bytes, expected.bytes) << file.name;
            EXPECT_EQ(token.typed, expected.typed) << file.name;
            EXPECT_EQ(token.message, expected.message) << file.name;
            EXPECT_EQ(token.line, expected.line) << file.name;
        }
        std::fclose(stream);
    }
}

}  // namespace
