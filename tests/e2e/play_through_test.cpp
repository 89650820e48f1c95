// A game played through in a real terminal, as a person plays it: a new game with one human
// coach at --speed 200, the office, a formation, the live screen with a half-time substitution,
// the round table, a cup day, a save, quitting with Alt+F10 and S (status 1), and the saved game
// loaded into a new process. The game runs in a private tmux server (killed at the end), in a
// scratch directory of its own for the saves.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/tmux_session.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

using tmux_session::readFile;

using tmux_session::rowOf;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A club's text and background colours as the clubs file gives them (lines 2 and 3 of its block).
bool clubColours(const std::string& club, int& fore, int& back) {
    std::istringstream lines(readFile(sourceDir() + "/data/equipas.blr"));
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n % 20 != 0 || line.compare(0, club.size(), club) != 0) continue;
        std::string foreLine, backLine;
        std::getline(lines, foreLine);
        std::getline(lines, backLine);
        fore = std::atoi(foreLine.c_str());
        back = std::atoi(backLine.c_str());
        return true;
    }
    return false;
}

// The escape sequence tmux writes before text in these PC colours: on a 256-colour terminal
// (tmux-256color) the game draws the PC's own colours, from the terminal's fixed ones.
std::string colourSequence(int fore, int back) {
    static const int kPcPalette[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
    return "\x1b[38;5;" + std::to_string(kPcPalette[fore % 16]) + "m\x1b[48;5;" + std::to_string(kPcPalette[back % 8]) +
           "m";
}

struct Tmux : tmux_session::Session {
    int starts = 0;                                  // games started so far
    const ScratchDirectory scratch{"play"};          // the saves, gone with the test
    const std::string dir = scratch.path;            // the game's working directory
    const std::string statusFile = dir + "/status";  // the game's exit status

    Tmux() : Session("play") {}
    ~Tmux() { command("kill-server"); }  // before the scratch directory goes
    // The game in a new window of 80 x 25, in the scratch directory; its status goes to a file.
    // Each start has a server of its own: a new one on the socket of a server still shutting
    // down could lose the commands sent to it.
    void start() {
        std::remove(statusFile.c_str());
        const std::string game = bolaroBinary() + " --data " + sourceDir() + "/data --seed 1 --speed 200";
        if (starts > 0) command("kill-server");
        name = "bolaro-play-" + std::to_string(getpid()) + "-" + std::to_string(++starts);
        startSession("sh -c 'cd " + dir + "; " + game + "; echo \\$? > " + statusFile + "; sleep 600'",
                     "set-option -s escape-time 10 \\; ");
    }
    // Text typed in one burst, as a paste: a line field takes every key of it.
    void type(const std::string& text) const { sendLiteral(text); }
    // Waits for a screen that satisfies done; meanwhile answers what the computer clubs ask the
    // coach: a player's raise (S, he stays) and an offer for a player on sale (Esc, none).
    // Returns the screen, or "" after the time limit.
    std::string advanceTo(const std::function<bool(const std::string&)>& done, std::chrono::seconds limit = 60s) const {
        for (auto begin = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - begin < limit;) {
            const std::string screen = capture();
            if (done(screen)) return screen;
            if (contains(screen, "Aceita o aumento (S/N)")) answer(screen, "S");
            else if (contains(rowOf(screen, 23), "Ana:")) answer(screen, "Escape");
            std::this_thread::sleep_for(50ms);
        }
        return "";
    }
    std::string advanceTo(const std::string& text, std::chrono::seconds limit = 60s) const {
        return advanceTo([&](const std::string& s) { return contains(s, text); }, limit);
    }
    // A key for the screen shown, then a moment for the screen to change (so it is sent once).
    void answer(const std::string& screen, const std::string& key) const {
        send(key);
        for (int i = 0; i < 40 && capture() == screen; ++i) std::this_thread::sleep_for(50ms);
    }
    // The office is drawn panel by panel; it waits for a key once its match panel, the last one,
    // shows the round (and a moment for the rest of its line).
    std::string office(const std::string& round) const {
        std::string screen = advanceTo([&](const std::string& s) { return contains(s, "TACTICAS") && contains(s, round); });
        std::this_thread::sleep_for(150ms);
        return screen.empty() ? screen : capture();
    }
    int status() const {
        for (int i = 0; i < 100; ++i) {
            std::string text = readFile(statusFile);
            if (!text.empty()) return std::atoi(text.c_str());
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }
};

bool isLiveRound(const std::string& s) { return contains(s, "ª JORNADA") && contains(s, "████████████"); }

TEST(PlayThroughTest, ANewGameIsPlayedSavedQuitAndLoadedInARealTerminal) {
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux;
    Tmux tmux;
    ASSERT_NE(tmux.dir, "");
    tmux.start();
    ASSERT_NE(tmux.advanceTo("Quer continuar"), "") << tmux.capture();
    tmux.send("N");
    ASSERT_NE(tmux.advanceTo("NOME"), "") << tmux.capture();
    tmux.type("Ana");
    tmux.send("Enter");
    std::this_thread::sleep_for(500ms);
    tmux.send("Enter");  // no second coach

    // The office of round 1, in the club's own colours.
    std::string screen = tmux.office("1ª JORNADA");
    ASSERT_NE(screen, "") << tmux.capture();
    EXPECT_TRUE(contains(rowOf(screen, 3), "Ana")) << screen;
    std::smatch club;
    const std::string header = rowOf(screen, 2);
    ASSERT_TRUE(std::regex_search(header, club, std::regex("║║ (\\S.*?\\S)  +[A-Z]{3} ║"))) << header;
    int fore = -1, back = -1;
    ASSERT_TRUE(clubColours(club[1].str(), fore, back)) << club[1];
    EXPECT_TRUE(contains(tmux.captureColours(), colourSequence(fore, back) + " " + club[1].str()))
        << "the club's row is not in its colours " << fore << " on " << back;

    // A formation; the live screen runs to half time, where a defender comes on from the bench.
    tmux.send("F1");
    ASSERT_NE(tmux.advanceTo(isLiveRound), "") << tmux.capture();
    screen = tmux.advanceTo("JOGADORES EM CAMPO");
    ASSERT_NE(screen, "") << tmux.capture();
    std::this_thread::sleep_for(300ms);
    screen = tmux.capture();
    EXPECT_TRUE(contains(screen, "F1  Substituir") && contains(screen, "Esc Fim")) << screen;
    const std::string incoming = std::regex_replace(rowOf(screen, 9), std::regex(R"(^.*│ (\S.*?)\s+│\s*$)"), "$1");
    tmux.send("F1");
    std::this_thread::sleep_for(300ms);
    // The chooser's cursor: the club's colours turned round (background as text, text as background).
    EXPECT_TRUE(contains(tmux.captureColours(), colourSequence(back, fore % 8) + incoming))
        << "the chooser's cursor on " << incoming << " is not in the club's reversed colours";
    tmux.send("Enter");  // the first substitute comes on
    std::this_thread::sleep_for(300ms);
    tmux.send("Down");   // for the player after the goalkeeper
    std::this_thread::sleep_for(200ms);
    tmux.send("Enter");
    screen = tmux.advanceTo([&](const std::string& s) {
        for (int row = 9; row <= 19; ++row)
            if (contains(rowOf(s, row).substr(0, 45), incoming)) return true;
        return false;
    }, 10s);
    EXPECT_NE(screen, "") << incoming << " is not on the pitch:\n" << tmux.capture();
    tmux.send("Escape");

    // The second half, then the round table of the four divisions.
    screen = tmux.advanceTo("CLASSIFICAÇAO");
    ASSERT_NE(screen, "") << tmux.capture();
    EXPECT_TRUE(contains(screen, "1ª JORNADA")) << screen;

    // Round 2 (no substitution), then the cup day that follows it.
    ASSERT_NE(tmux.office("2ª JORNADA"), "") << tmux.capture();
    tmux.send("F1");
    ASSERT_NE(tmux.advanceTo("JOGADORES EM CAMPO"), "") << tmux.capture();
    tmux.answer(tmux.capture(), "Escape");
    screen = tmux.office("1ª ELIMINATORIA");
    ASSERT_NE(screen, "") << tmux.capture();
    tmux.send("F1");
    screen = tmux.advanceTo(
        [](const std::string& s) { return contains(s, "1ª ELIMINATORIA (1ª MAO)") && !contains(s, "TACTICAS"); });
    ASSERT_NE(screen, "") << tmux.capture();
    ASSERT_NE(tmux.advanceTo("JOGADORES EM CAMPO"), "") << tmux.capture();
    tmux.answer(tmux.capture(), "Escape");

    // Round 3: the game is saved as JOGO, and Alt+F10 with S ends it with status 1.
    screen = tmux.office("3ª JORNADA");
    ASSERT_NE(screen, "") << tmux.capture();
    const std::string money = rowOf(screen, 22).substr(rowOf(screen, 22).find("Dinheiro"));
    tmux.send("M-F1");
    ASSERT_NE(tmux.advanceTo("GRAVAR O JOGO", 10s), "") << tmux.capture();
    ASSERT_NE(tmux.advanceTo("Directoria:", 10s), "") << tmux.capture();
    tmux.send("Enter");  // this directory
    ASSERT_NE(tmux.advanceTo("Nome da gravacao:", 10s), "") << tmux.capture();
    tmux.type("jogo");
    tmux.send("Enter");
    ASSERT_NE(tmux.office("3ª JORNADA"), "") << tmux.capture();
    struct stat saved {};
    ASSERT_EQ(stat((tmux.dir + "/JOGO.210").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_size, 159040);
    tmux.send("M-F10");
    ASSERT_NE(tmux.advanceTo("SAïR PARA O DOS ?", 10s), "") << tmux.capture();
    tmux.send("S");
    EXPECT_EQ(tmux.status(), 1);

    // A new process loads JOGO and is back in the office of round 3 with the same money.
    tmux.start();
    ASSERT_NE(tmux.advanceTo("Quer continuar"), "") << tmux.capture();
    tmux.send("S");
    ASSERT_NE(tmux.advanceTo("CONTINUAR UM JOGO", 10s), "") << tmux.capture();
    ASSERT_NE(tmux.advanceTo("Directoria:", 10s), "") << tmux.capture();
    tmux.send("Enter");
    ASSERT_NE(tmux.advanceTo("Nome da gravacao:", 10s), "") << tmux.capture();
    tmux.type("JOGO");
    tmux.send("Enter");
    screen = tmux.office("3ª JORNADA");
    ASSERT_NE(screen, "") << tmux.capture();
    EXPECT_TRUE(contains(rowOf(screen, 22), money)) << money << "\n" << screen;
    tmux.send("M-F10");
    ASSERT_NE(tmux.advanceTo("SAïR PARA O DOS ?", 10s), "") << tmux.capture();
    tmux.send("S");
    EXPECT_EQ(tmux.status(), 1);
}

}  // namespace
