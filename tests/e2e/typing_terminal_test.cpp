// Typing in a real terminal, where keys arrive in bursts (a paste, a slow link, tmux
// send-keys): a name sent in one burst reaches the coach entry whole, and a burst of digits the
// number field of an offer. The game runs in a private tmux server, killed at the end.
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e/tmux_session.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

struct Tmux : tmux_session::Session {
    Tmux() : Session("typing") {}
    std::string game() const { return bolaroBinary() + " --data " + sourceDir() + "/data --seed 1 --speed 100"; }
    void start() const { startSession(game() + "; sleep 600"); }  // the title and the pauses quicker
    void startShell() const {  // an interactive shell with job control, its prompt known
        startSession("env PS1=READY: bash --norc --noprofile -i");
    }
};

TEST(TypingTerminalTest, ABurstReachesTheNameFieldAndTheNumberFieldWhole) {
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux;
    Tmux tmux;
    tmux.start();
    ASSERT_TRUE(tmux.toNameEntry()) << tmux.capture();
    tmux.sendLiteral("Rui Costa");
    EXPECT_TRUE(tmux.waitFor("Rui Costa")) << tmux.capture();
    tmux.send("Enter");
    std::this_thread::sleep_for(300ms);
    tmux.send("Enter");
    // With seed 1 a computer club's sale comes first and asks Rui Costa for an offer.
    ASSERT_TRUE(tmux.waitFor("Rui Costa:")) << tmux.capture();
    tmux.sendLiteral("12345");
    EXPECT_TRUE(tmux.waitFor("Rui Costa: 12345")) << tmux.capture();
}

// A Portuguese letter the PC table lacks is kept as the game keeps its own: "João" typed is
// stored with the byte of "NÃO"'s "Ã" family and shows as the game's texts show, "Joäo".
TEST(TypingTerminalTest, APortugueseLetterThePcTableLacksIsKept) {
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux;
    Tmux tmux;
    tmux.start();
    ASSERT_TRUE(tmux.toNameEntry()) << tmux.capture();
    tmux.sendLiteral("João");
    EXPECT_TRUE(tmux.waitFor("│ Joäo")) << tmux.capture();
}

// Ctrl+Z suspends the game as in every terminal program: the shell's prompt with the terminal in
// its own modes, and fg brings the same screen back, where the game goes on.
TEST(TypingTerminalTest, CtrlZSuspendsToTheShellAndFgBringsTheScreenBack) {
    if (tmux_session::tmuxMissing() || runCommand("command -v bash").empty())
        GTEST_SKIP() << "tmux and bash are needed for the job-control test";
    Tmux tmux;
    tmux.startShell();
    ASSERT_TRUE(tmux.waitFor("READY:")) << tmux.capture();
    tmux.sendLiteral(tmux.game());
    tmux.send("Enter");
    ASSERT_TRUE(tmux.toNameEntry()) << tmux.capture();
    std::this_thread::sleep_for(500ms);  // the boxes have opened
    const std::string before = tmux.capture();
    tmux.send("C-z");
    ASSERT_TRUE(tmux.waitFor("Stopped")) << tmux.capture();
    tmux.sendLiteral("stty -a | grep -w -q -e -icanon -e -echo -e -isig || echo COOKED");
    tmux.send("Enter");
    EXPECT_TRUE(tmux.waitFor("\nCOOKED")) << tmux.capture();  // the shell's own line modes
    tmux.sendLiteral("clear; fg");
    tmux.send("Enter");
    EXPECT_TRUE(tmux.waitFor("NOME")) << tmux.capture();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(tmux.capture(), before);
    tmux.sendLiteral("Ana");
    EXPECT_TRUE(tmux.waitFor("│ Ana")) << tmux.capture();
}

}  // namespace
