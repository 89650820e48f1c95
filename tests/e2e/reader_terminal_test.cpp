// Playing blind in a real terminal. --plain: the title's question, the names prompt and the
// office arrive as lines on standard output (here a file: an output that is no terminal), keys
// typed reach the game, a whole match day writes no escape byte, and the round table shown
// during the pause after it is said once. The normal front end: the
// terminal's cursor stands on the field being typed or the chooser's highlighted name, where a
// screen reader that follows it reads. The game runs in a private tmux server, killed at the end.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "e2e/tmux_session.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;
using tmux_session::readFile;
using tmux_session::rowOf;

std::string game() { return bolaroBinary() + " --data " + sourceDir() + "/data --seed 21 --speed 100"; }

// The column (from 0) of text in a captured row, counted in characters as the terminal does.
int columnOf(const std::string& row, const std::string& text) {
    const std::size_t at = row.find(text);
    if (at == std::string::npos) return -1;
    int column = 0;
    for (std::size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    return column;
}

struct Plain : tmux_session::Session {
    std::string out = "/tmp/" + name + ".out";  // the game's standard output

    Plain() : Session("plain") {}
    ~Plain() { std::remove(out.c_str()); }
    void start() const { startSession("LANG=C.UTF-8 " + game() + " --plain >" + out + "; sleep 600"); }
    std::string said() const { return readFile(out); }
    bool waitForLine(const std::string& line, std::size_t from = 0, std::chrono::seconds limit = 20s) const {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < limit;) {
            const std::string text = said();
            if (text.size() > from && ("\n" + text.substr(from)).find("\n" + line + "\n") != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // Offers nothing (Esc) at each sale the game asks Ana about, until the line comes.
    bool passSalesUntil(const std::string& line, std::size_t from) const {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 60s;) {
            const std::string text = said();
            if (("\n" + text.substr(from)).find("\n" + line + "\n") != std::string::npos) return true;
            const std::string field = "→ Ana:\n";
            if (text.size() >= field.size() && text.compare(text.size() - field.size(), field.size(), field) == 0) {
                send("Escape");
                from = text.size();  // the next sale's lines end with the field again
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
};

TEST(ReaderTerminalTest, PlainSaysTheChangedRowsAsLinesAndAMatchDayWithoutAnEscapeByte) {
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux;
    Plain plain;
    plain.start();
    ASSERT_TRUE(plain.waitForLine("Quer continuar um jogo?")) << plain.said();
    plain.send("N");
    ASSERT_TRUE(plain.waitForLine("NOME EQUIPA")) << plain.said();
    EXPECT_TRUE(plain.waitForLine("→")) << "the empty name field, marked";
    for (const char* key : {"A", "n", "a"}) {  // one at a time, as a person types
        plain.send(key);
        std::this_thread::sleep_for(150ms);
    }
    ASSERT_TRUE(plain.waitForLine("→ Ana")) << plain.said();
    plain.send("Enter");
    ASSERT_TRUE(plain.waitForLine("Ana Quarvense SC")) << plain.said();
    std::this_thread::sleep_for(300ms);  // the second coach's field has flushed what was typed ahead
    plain.send("Enter");
    ASSERT_TRUE(plain.passSalesUntil("Preço dos bilhetes: 10", 0)) << plain.said();
    // The office box by box: the squad and the coming match at the left, then the club, the
    // formations and the money at the right.
    const std::string office = plain.said();
    const char* const kOffice =
        "G Sebastiao Bacelo 14 1300 0\nIsidro Narciso 11 1000 0\nD Lourenço Ferrao 13 1400 0\n"
        "Teodoro Codeço 15 1800 0\nNorberto Barroca 12 1300 0\nRogério Nabais 13 1600 0\n"
        "Chidozie Nwankwe NIG 15 1500 0\nM Matias Seixas 11 1400 0\nSalvador Tavira 14 1500 0\n"
        "Norberto Sabino 13 1500 0\nUnai Villamor ESP 14 1300 0\nHorácio Bacelo 12 1100 0\n"
        "A Josué Cavalcante BRA 14 1200 0\nHélder Vidigal 13 1600 0\nZvonko Kovacic CRO 10 1200 0\n"
        "Leandro Penedo 13 1500 0\nJuv. Pinhelvo FORA\n7º lugar 0 pontos\n1ª JORNADA\n"
        "Quarvense SC POR\nAna\n5º lugar 0 pontos\n40000 lugares 13045 sócios\n"
        "TACTICAS\nF1 3-4-3\nF2 4-3-3\nF3 4-4-2\nF4 4-5-1\nF5 5-2-3\nF6 5-3-2\nF7 5-4-1\nF8 5-5-0\n"
        "Dinheiro: 320000\nOrdenados: 22200\nPreço dos bilhetes: 10\n";
    const std::size_t squad = office.rfind("\nG Sebastiao Bacelo");
    ASSERT_NE(squad, std::string::npos) << office;
    EXPECT_EQ(office.substr(squad + 1), kOffice);

    plain.send("F3");  // the match day: 4-4-2, the sales, the live matches, half time
    ASSERT_TRUE(plain.passSalesUntil("Esc Fim", office.size())) << plain.said();
    const std::string halfTime = plain.said().substr(office.size());
    EXPECT_NE(halfTime.find("\n17' GOLO Juv. Pinhelvo 1, Quarvense SC 0\n"), std::string::npos) << halfTime;
    EXPECT_NE(halfTime.find("\nINTERVALO\n"), std::string::npos) << halfTime;
    EXPECT_EQ(halfTime.find(" 1ª JORNADA"), std::string::npos) << "the clock and the live screen are not said";
    plain.send("Escape");  // no substitution
    ASSERT_TRUE(plain.waitForLine("FIM DO JOGO", office.size())) << plain.said();
    ASSERT_TRUE(plain.waitForLine("FC Ribafrades 2, CF Valmorisco 0", office.size())) << plain.said();
    EXPECT_NE(plain.said().find("\nFIM DO JOGO\nJuv. Pinhelvo 1, Quarvense SC 1\nAtl. Torvela 2, Sp. Montenor 0\n"),
              std::string::npos) << "Ana's match first, then the others as the screen lists them";
    ASSERT_TRUE(plain.passSalesUntil("2ª JORNADA", office.size())) << plain.said();

    // The round table, shown only during a pause, is said once as it comes, after the results:
    // its title, then each division's panel; an auction's result, shown during a pause too.
    const std::string all = plain.said();
    const std::string day = all.substr(office.size());
    EXPECT_NE(day.find("\nFC Ribafrades 2, CF Valmorisco 0\nCLASSIFICAÇAO 1ª JORNADA\n1ª DIVISAO\n"
                       "FC Alcarva 1 0 0 4: 0 2\nAtl. Torvela 1 0 0 2: 0 2\n"), std::string::npos) << day;
    EXPECT_NE(day.find("\n4ª DIVISAO\nFC Ribafrades 1 0 0 2: 0 2\nDep. Ervinhal 1 0 0 1: 0 2\n"
                       "Sp. Fonterva 0 1 0 1: 1 1\nQuarvense SC 0 1 0 1: 1 1\n"), std::string::npos) << day;
    EXPECT_EQ(day.find("CLASSIFICAÇAO"), day.rfind("CLASSIFICAÇAO")) << "the table is said once";
    EXPECT_LT(day.find("CLASSIFICAÇAO"), day.find("\n2ª JORNADA\n")) << day;
    EXPECT_NE(day.find("\nTRANSFERIDO PARA O Unidos Lamarim\nNOVO ORDENADO : 6700\n"), std::string::npos) << day;
    EXPECT_EQ(all.find('\x1b'), std::string::npos) << "an escape byte in the plain lines";
    EXPECT_EQ(all.find('\x07'), std::string::npos) << "a bell in the plain lines";
}

struct Terminal : tmux_session::Session {
    Terminal() : Session("cursor") {}
    void start() const { startSession(game() + "; sleep 600"); }
    // The cursor as tmux has it: column and row from 0.
    std::pair<int, int> cursor() const {
        const std::string at = command("display-message -p -t " + session + " '#{cursor_x},#{cursor_y}'");
        const std::size_t comma = at.find(',');
        return {std::atoi(at.c_str()), comma == std::string::npos ? -1 : std::atoi(at.c_str() + comma + 1)};
    }
    bool passSalesUntil(const std::string& text) const {
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 60s;) {
            const std::string screen = capture();
            if (screen.find(text) != std::string::npos) return true;
            if (screen.find("Ana:") != std::string::npos) send("Escape");
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }
};

TEST(ReaderTerminalTest, TheCursorStandsOnTheFieldOrTheHighlightedName) {
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux;
    Terminal tmux;
    tmux.start();
    ASSERT_TRUE(tmux.toNameEntry()) << tmux.capture();
    tmux.sendLiteral("Ana");
    ASSERT_TRUE(tmux.waitFor("│ Ana")) << tmux.capture();
    tmux.send("Enter");
    std::this_thread::sleep_for(300ms);
    tmux.send("Enter");
    // The auction's offer field: the cursor after "Ana: ", on row 23.
    ASSERT_TRUE(tmux.waitFor("Ana:")) << tmux.capture();
    std::this_thread::sleep_for(200ms);
    const std::string offer = rowOf(tmux.capture(), 23);
    EXPECT_EQ(tmux.cursor(), std::make_pair(columnOf(offer, "Ana:") + 5, 22)) << offer;

    // The office's chooser (Ctrl+F1, the sale, by the fallback): on the first name, then the next.
    ASSERT_TRUE(tmux.passSalesUntil("TACTICAS")) << tmux.capture();
    std::this_thread::sleep_for(500ms);
    tmux.send("C-f c 1");
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(tmux.cursor(), std::make_pair(4, 1)) << tmux.capture();
    tmux.send("Down");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(tmux.cursor(), std::make_pair(4, 2)) << tmux.capture();
    tmux.send("Escape");

    // The line-up at half time: F1 highlights the bench's first name, Down the next; Enter takes
    // him and the bar moves to the eleven.
    ASSERT_TRUE(tmux.waitFor("1ª JORNADA")) << tmux.capture();
    std::this_thread::sleep_for(300ms);
    tmux.send("F3");
    ASSERT_TRUE(tmux.passSalesUntil("Substituir")) << tmux.capture();
    tmux.send("F1");
    ASSERT_TRUE(tmux.waitFor("Entra:")) << tmux.capture();
    std::this_thread::sleep_for(300ms);
    const std::string screen = tmux.capture();
    // (the names start under the lists' headings; the bar may hide its name in the club's colours)
    const int bench = columnOf(rowOf(screen, 7), "JOGADORES NO BANCO"), pitch = columnOf(rowOf(screen, 7), "JOGADORES EM CAMPO");
    ASSERT_GT(bench, pitch);
    EXPECT_EQ(tmux.cursor(), std::make_pair(bench, 8)) << screen;
    tmux.send("Down");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(tmux.cursor(), std::make_pair(bench, 9)) << tmux.capture();
    tmux.send("Enter");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(tmux.cursor(), std::make_pair(pitch, 8)) << tmux.capture();
}

}  // namespace
