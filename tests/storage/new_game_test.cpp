// Building a new game: the values drawn, the order of the draws, the coach entry, and the
// messages that end the program when a data file is missing or unreadable.
#include "storage/new_game.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/game_state.h"
#include "core/rules.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Writes the screen rows that carry the start-up messages to standard error when a test
// child aborts at an unanswered key wait, so a death test can match them.
void dumpScreenOnAbort(int) {
    std::string text;
    for (int row = 1; row <= 25; ++row) {
        text += "row " + std::to_string(row) + ": ";
        for (int x = 1; x <= 80; ++x) text += charAt(x, row) < 128 ? static_cast<char>(charAt(x, row)) : '#';
        text += "\n";
    }
    ssize_t ignored = write(2, text.data(), text.size());
    (void)ignored;
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

class NewGameTest : public GameTest {
protected:
    fs::path dir;

    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() / ("bolaro_new_game_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(sourceDir() + "/data/equipas.blr", dir / "equipas.blr");
        fs::copy_file(sourceDir() + "/data/treinad.blr", dir / "treinad.blr");
        setDataDirectory(dir.string());
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // The first lines of a shipped file.
    std::string headOf(const std::string& name, int lines) {
        std::ifstream in(dir / name, std::ios::binary);
        std::string line, out;
        for (int i = 0; i < lines && std::getline(in, line); ++i) out += line + "\n";
        return out;
    }
    // The keys of a new game, handed over one at a time as the game asks: "N", then each name
    // letter by letter with Enter (an empty name ends the entry when fewer than five are given).
    // The bottom row is noted at the first request, when the question is on the screen.
    void answerNewGame(const std::vector<std::string>& names) {
        std::vector<std::string> keys{"N"};
        for (const auto& n : names) {
            for (char ch : n) keys.push_back(std::string(1, ch));
            keys.push_back("<Enter>");
        }
        if (names.size() < 5) keys.push_back("<Enter>");
        answerKeys(keys, [this](int key) {
            if (key > 0) return;
            firstAsked = screenText(25);
            firstAskedAttr = attrAt(1, 25);
        });
    }
    std::string firstAsked;  // the bottom row when the game first asked for a key
    int firstAskedAttr = -1; // the colours of its first cell then
};

TEST_F(NewGameTest, EveryClubAndPlayerGetsTheValuesOfANewGame) {
    answerNewGame({});
    startGame();
    for (int t = 1; t <= 32; ++t) {
        const Team& team = game.teams[t];
        EXPECT_EQ(team.coach, t);
        EXPECT_EQ(team.tablePosition, (t - 1) % 8 + 1);
        EXPECT_EQ(team.money, 0);
        EXPECT_LE(team.supporters, 45000 - 1000 * t);
        EXPECT_GT(team.supporters, 45000 - 1000 * t - 6000);
        int most = 12 - t / 7;
        EXPECT_LE(team.standCount, most) << t;
        EXPECT_GE(team.standCount, std::max(2, most - 4)) << t;
        for (int k = 1; k <= 30; ++k) {
            if (k > team.standCount) {
                EXPECT_EQ(team.standLife[k], 0);
            } else {
                EXPECT_LT(team.standLife[k], 70);
            }
            if (k > 1 && k <= team.standCount) {
                EXPECT_LE(team.standLife[k - 1], team.standLife[k]);
            }
        }
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(team.form[k], 'e');
        EXPECT_EQ(team.squadCount, 16);
        EXPECT_EQ(team.squad[16], 16 * t);
    }
    for (int p = 1; p <= 512; ++p) {
        const Player& player = game.players[p];
        int top = 50 - p * 40 / 512;
        EXPECT_LE(player.strength, top);
        EXPECT_GE(player.strength, std::max(1, top - 4));
        EXPECT_GE(player.salary, 500);
        EXPECT_LE(player.salary, (player.strength + 3) * 100 > 500 ? (player.strength + 3) * 100 : 500);
        EXPECT_EQ(player.salary % 100, 0);
    }
    EXPECT_EQ(game.economyFactor, 1.0);
    EXPECT_EQ(game.transfers[15].fromTeam.length, 14);
    EXPECT_TRUE(game.transfers[15].toTeam.isBlank());
    EXPECT_EQ(game.leagueChampions[20].coach, 0);
    for (int c = 1; c <= 36; ++c) EXPECT_EQ(game.coaches[c].human, 0);
    EXPECT_EQ(firstAsked, "Quer continuar um jogo? " + std::string(56, ' '));
    EXPECT_EQ(firstAskedAttr, 0x1E);  // yellow on blue
}

TEST_F(NewGameTest, FinishingComesFromTheStartUpStateAndTheDrawsKeepTheirOrder) {
    randomSetFixedSeed(99);
    randomInt(1000);  // whatever ran before, finishing starts again from the fixed state
    randomStartLog();
    answerNewGame({"Ana"});
    startGame();
    const std::vector<RandomDraw> log = randomLog();

    randomStopScript();
    randomResetToStartState();
    for (int p = 1; p <= 512; ++p) ASSERT_EQ(game.players[p].finishing, randomInt(5) + 1) << p;
    for (int p = 1; p <= 512; ++p) ASSERT_EQ(log[p - 1].range, 5);

    // After the title's colours: per club supporters, stands, one life per stand; then per
    // player strength and salary; then the club of the one coach and the empty name's draw.
    std::size_t i = 512;
    while (i < log.size() && log[i].range != 6000) ++i;
    for (int t = 1; t <= 32; ++t) {
        ASSERT_EQ(log[i++].range, 6000) << t;
        ASSERT_EQ(log[i++].range, 5) << t;
        for (int k = 1; k <= game.teams[t].standCount; ++k) ASSERT_EQ(log[i++].range, 70) << t;
    }
    for (int p = 1; p <= 512; ++p) {
        ASSERT_EQ(log[i++].range, 5) << p;
        ASSERT_EQ(log[i++].range, 6) << p;
    }
    ASSERT_EQ(log.size(), i + 2);
    EXPECT_EQ(log[i].range, 5);
}

// The finishing values are the same in every run; everything drawn after them follows the
// clock (here two different seeds stand in for two different clocks).
TEST_F(NewGameTest, OnlyTheFinishingValuesAreTheSameInEveryRun) {
    std::vector<double> finishing[2];
    std::vector<int> drawn[2];
    for (int run = 0; run < 2; ++run) {
        resetEverything();  // the data directory too
        setDataDirectory(dir.string());
        randomSetFixedSeed(static_cast<std::uint64_t>(run + 1));
        answerNewGame({});
        startGame();
        for (int p = 1; p <= 512; ++p) finishing[run].push_back(game.players[p].finishing);
        for (int t = 1; t <= 32; ++t) drawn[run].push_back(game.teams[t].supporters);
        for (int p = 1; p <= 512; ++p) drawn[run].push_back(game.players[p].strength);
    }
    EXPECT_EQ(finishing[0], finishing[1]);
    EXPECT_NE(drawn[0], drawn[1]);
}

TEST_F(NewGameTest, FiveCoachesGetFiveClubsOfTheLastSlotsShownInTheirColours) {
    answerNewGame({"Ana", "Bruno", "Carla", "Duarte", "Eva"});
    startGame();
    std::set<int> clubs;
    const char* names[] = {"Ana", "Bruno", "Carla", "Duarte", "Eva"};
    for (int n = 0; n < 5; ++n) {
        int row = 3 * n + 7;
        EXPECT_EQ(screenText(row, 22, 22 + static_cast<int>(std::string(names[n]).size()) - 1), names[n]);
        int found = 0;
        for (int t = 28; t <= 32; ++t)
            if (game.coaches[t].human && screenText(row, 42, 55) == fromCp437(std::string(game.teams[t].name.chars, game.teams[t].name.chars + 14)))
                found = t;
        ASSERT_NE(found, 0) << row;
        const ShortString<16>& coach = game.coaches[found].name;
        EXPECT_EQ(std::string(coach.chars, coach.chars + coach.length), names[n]);
        EXPECT_EQ(foreAt(42, row), game.teams[found].foreColour);
        EXPECT_EQ(backAt(42, row), game.teams[found].backColour);
        clubs.insert(found);
    }
    EXPECT_EQ(clubs.size(), 5u);
    for (int t = 1; t <= 27; ++t) EXPECT_EQ(game.coaches[t].human, 0);
    EXPECT_EQ(screenText(3, 22, 25), "NOME");
    EXPECT_EQ(screenText(3, 40, 45), "EQUIPA");
    EXPECT_EQ(attrAt(22, 3), 0x02);  // headings green on black
    EXPECT_EQ(attrAt(40, 3), 0x02);
    EXPECT_EQ(attrAt(20, 2), 0x04);  // frames red on black
    EXPECT_EQ(attrAt(20, 18), 0x04);
    EXPECT_EQ(screenText(22, 20, 60), std::string(41, ' '));  // no sixth box
    EXPECT_EQ(keyboardQueued(), 0);
}

TEST_F(NewGameTest, AnEmptyFirstNameLeavesEveryClubToTheComputer) {
    answerNewGame({});
    startGame();
    for (int c = 1; c <= 36; ++c) EXPECT_EQ(game.coaches[c].human, 0);
    for (int t = 1; t <= 32; ++t) EXPECT_FALSE(isHuman(t));
}

TEST_F(NewGameTest, AShortCoachesFileLeavesTheLastCoachWithoutAName) {
    writeFile("treinad.blr", headOf("treinad.blr", 35));
    answerNewGame({});
    startGame();
    EXPECT_EQ(game.coaches[36].name.length, 0);
    EXPECT_EQ(std::string(game.coaches[35].name.chars, game.coaches[35].name.chars + 16),
              "Nicolau Abreu   ");
}

TEST_F(NewGameTest, AShortTeamsFileGivesEmptyClubsWithoutAMessage) {
    writeFile("equipas.blr", headOf("equipas.blr", 60));
    answerNewGame({});
    startGame();
    EXPECT_EQ(game.teams[3].name.length, 14);
    EXPECT_EQ(game.teams[4].name.length, 0);
    EXPECT_EQ(game.teams[32].foreColour, 0);
    EXPECT_EQ(game.teams[32].backColour, 0);
    EXPECT_EQ(firstAsked.substr(0, 24), "Quer continuar um jogo? ");
}

// The failures: each one shows its message, waits for Esc and ends with status 1.
struct FailureCase {
    const char* name;
    const char* file;      // the file to spoil
    bool remove;           // missing instead of malformed
    const char* message;   // what the screen says, as "row N: " and the row's text
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class NewGameFailureTest : public NewGameTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NewGameFailureTest, ShowsItsMessageAndEndsWithStatusOne) {
    const FailureCase& c = GetParam();
    if (c.remove) fs::remove(dir / c.file);
    else writeFile(c.file, "FC Alcarva    POR\r\nazul\r\n1\r\n");
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_DEATH(
        {
            std::signal(SIGABRT, dumpScreenOnAbort);
            startGame();
        },
        c.message);
    EXPECT_EXIT(
        {
            pressKey("<F1>");  // other keys are ignored
            pressKey("<Esc>");
            startGame();
        },
        ::testing::ExitedWithCode(1), "");
}

const FailureCase kFailures[] = {
    {"MissingTeams", "equipas.blr", true, "row 1: Nao encontrei EQUIPAS\\.BLR {55}\n"},
    {"MissingCoaches", "treinad.blr", true, "row 1: Nao encontrei TREINAD\\.BLR {55}\n"},
    {"ColourNotANumber", "equipas.blr", false,
     "row 10: .{24}#{31}.*row 12: .{37}ERRO .*row 14: .{24}# *VERIFIQUE O FICHEIRO *#.*"
     "row 15: .{24}# *EQUIPAS\\.BLR *#.*row 16: .{24}#{31}"},
};

INSTANTIATE_TEST_SUITE_P(Files, NewGameFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
