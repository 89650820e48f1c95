// Saved games from the outside: the real binary is killed in the middle of a match day, and a
// new process continues the game from its automatic save; the load dialog's way back to a new
// game.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "piped_game.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

constexpr int kRecordBytes = 1420;
const std::vector<std::string> kScriptFromInput = {"--seed", "3", "--script", "-"};

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The league round a saved game resumes at: record 37 holds it at offset 289.
int savedRound(const Bytes& file) {
    if (file.size() != 112u * kRecordBytes) return 0;
    std::size_t at = 36 * kRecordBytes + 289;
    return static_cast<std::int16_t>(file[at] | file[at + 1] << 8);
}

bool shows(const std::vector<std::string>& rows, const std::string& text) {
    for (const std::string& row : rows)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

class SavedGameEndToEndTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::current_path() / "jogo";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SavedGameEndToEndTest, AGameKilledDuringRoundFiveGoesOnFromRoundFiveInANewProcess) {
    PipedGame first;
    first.start(dir.string(), kScriptFromInput);
    first.send("\"N\" \"Ana\" <Enter> <Enter> @screen");
    bool atRoundFive = false;
    int asked = 0;
    for (; asked < 400 && !atRoundFive; ++asked) {
        std::vector<std::string> rows = first.nextDump().rows;
        ASSERT_EQ(rows.size(), 25u) << "the game ended before round 5";
        atRoundFive = savedRound(readBytes(dir / "AUTOSAVE.210")) == 5 && shows(rows, "JOGADORES EM CAMPO");
        if (atRoundFive) break;
        if (shows(rows, "JOGADORES EM CAMPO")) first.send("<Esc> @screen");  // leaves the half-time screen
        else if (shows(rows, "VENDA PELA MELHOR OFERTA DE ORDENADO")) first.send("<Esc> @screen");  // offers nothing
        else if (shows(rows, "(s/n) ?")) first.send("\"N\" @screen");      // an offer from another club
        else if (shows(rows, "Aceita o aumento (S/N)")) first.send("\"N\" @screen");  // a raise refused
        else first.send("<A-F3> @screen");  // leaves the office with the strongest eleven
    }
    ASSERT_TRUE(atRoundFive);
    std::printf("[ saved game ] round 5's half time reached after %d screens\n", asked);
    // The half-time screen of round 5 is up: the match day is under way when the game dies.
    EXPECT_EQ(first.kill(), SIGKILL);
    Bytes atKill = readBytes(dir / "AUTOSAVE.210");
    ASSERT_EQ(savedRound(atKill), 5);

    PipedGame second;
    second.start(dir.string(), kScriptFromInput);
    second.send("\"S\" <Enter> \"autosave\" <Enter> @screen");
    std::vector<std::string> rows = second.nextDump().rows;
    // The computer clubs before Ana's may sell and ask her for an offer first.
    for (int sales = 0; sales < 32 && rows.size() == 25u && shows(rows, "VENDA PELA MELHOR OFERTA DE ORDENADO");
         ++sales) {
        second.send("<Esc> @screen");
        rows = second.nextDump().rows;
    }
    ASSERT_EQ(rows.size(), 25u);
    // Round 5 is played again from its start: the coach is back in his office before the match.
    EXPECT_TRUE(shows(rows, "TACTICAS"));
    EXPECT_TRUE(shows(rows, "5ª JORNADA"));
    EXPECT_EQ(second.waitForEnd(), 0);
    // The resumed round saved itself again before any club's turn, and found the game exactly as
    // it was: no season start, no new cup draw, no wages paid twice.
    EXPECT_EQ(readBytes(dir / "AUTOSAVE.210"), atKill);
}

TEST_F(SavedGameEndToEndTest, LeavingTheLoadDialogOfAnEmptyDirectoryLeadsToTheCoachEntry) {
    int status = -1;
    std::string out = runCommand("cd " + dir.string() + " && " + bolaroBinary() + " --data " + sourceDir() +
                                     "/data --seed 1 --script - <<'EOF'\n\"S\" <Enter> \"N\" @screen\nEOF",
                                 &status);
    EXPECT_EQ(status, 0);
    std::size_t dump = out.find("--- screen 1 ---");
    ASSERT_NE(dump, std::string::npos);
    std::string screen = out.substr(dump, 30 * 82);
    EXPECT_NE(screen.find("NOME"), std::string::npos);
    EXPECT_NE(screen.find("EQUIPA"), std::string::npos);
}

}  // namespace
