// The office from the outside: a new game's first office of a human coach, every report it
// offers in round 1, leaving with 4-4-2 into the live screen; and quitting to the system.
#include <fstream>
#include <string>
#include <vector>

#include "e2e/dumps.h"
#include "test_support.h"

namespace {

using dumps::Dump;
using dumps::screen;
using dumps::trimmed;

std::vector<Dump> run(const std::string& script, int* status) {
    const std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() +
                                           "/data --seed 1 --script - --trace-waits 300 <<'EOF'\n" + script + "EOF\n",
                                       status);
    return dumps::dumpsOf(out);
}

// The slot of a club in a new game: its block of 20 lines in the clubs file.
int slotInClubsFile(const std::string& name) {
    std::ifstream in(sourceDir() + "/data/equipas.blr", std::ios::binary);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
        if (n % 20 == 0 && toCp437(name) == line.substr(0, name.size())) return n / 20 + 1;
    return 0;
}

// A fixed text expected on a screen of the run: the dump's name, where the text starts.
struct Shown {
    const char* dump;  // "1" .. "9", as the script's @screen tokens count them
    int x, y;          // its first cell
    std::string text;  // UTF-8, one character a column
};

// The columns a UTF-8 text takes: one for each character.
int columnsOf(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Before Ana's first office the computer clubs' sales ask her for an offer seven times; Esc offers
// nothing.
const std::string kOffersBeforeTheOffice = "<Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc>\n";

TEST(OfficeEndToEndTest, FirstOfficeEveryReportAndFourFourTwoIntoTheLiveScreen) {
    int status = -1;
    const auto dumps = run(
        "\"N\" \"Ana\" <Enter> <Enter>\n" + kOffersBeforeTheOffice +
        "@screen                       # 1: the first office\n"
        "<Enter> @screen               # 2: the league page of the help panel\n"
        "<S-F1> @screen <Esc>          # 3: the calendars\n"
        "<S-F2> @screen <Esc>          # 4: the results grid\n"
        "<S-F3> @screen <Esc>          # 5: the honours\n"
        "<S-F7> @screen <Esc>          # 6: the next rounds\n"
        "<Enter> <C-F3> @screen <Esc>  # 7: the prizes\n"
        "<C-F4> @screen <Esc>          # 8: the sales before the office\n"
        "<S-F4> <S-F5> <S-F6> <C-F5> @screen  # 9: nothing else is offered yet\n"
        "<F3> <Esc> <Esc> <Esc> <Esc>  # the sales after the office ask her again\n",
        &status);
    EXPECT_EQ(status, 0);
    const Dump& o = screen(dumps, "1");

    const Shown fixedTexts[] = {
        // 1, the first office. The club panel: Ana's club, its nationality, its coach, no points yet.
        {"1", 75, 2, "POR"},
        {"1", 50, 3, "Ana "},
        {"1", 51, 4, "º lugar  0 pontos"},
        {"1", 71, 5, " sócios"},
        {"1", 50, 24, "Preço dos bilhetes: 10"},  // the fourth division's price
        {"1", 3, 2, "G"},                         // the squad list in its groups
        {"1", 4, 23, "º lugar  0 pontos"},        // the match panel: the opponent, the round
        {"1", 3, 24, "1ª JORNADA"},
        {"1", 49, 8, " TACTICAS"},  // the formations the squad can field, at their rows
        {"1", 49, 12, " F3 4-4-2"},
        // 2, the league page of the help panel: no scorers in round 1
        {"2", 49, 8, " CAMPEONATO "},
        {"2", 49, 10, " Shift+F1 Calendário"},
        {"2", 49, 13, std::string(20, ' ')},
        {"2", 49, 16, " Shift+F7 Próximas jornadas"},
        // 3, the calendars over the squad panel; the help panel is cleared
        {"3", 3, 3, "Dep. Ervinhal"},
        {"3", 49, 10, std::string(30, ' ')},
        {"4", 9, 3, "╔══════════════╦"},  // 4, the results grid
        {"4", 11, 4, "4ª DIVISÄO"},
        {"4", 72, 21, "╝"},
        {"5", 37, 3, "PALMARES"},  // 5, the honours
        {"5", 4, 7, "Dep. Ervinhal"},
        {"5", 4, 9, "4ª DIVISAO: 1 época"},
        {"5", 4, 19, "4ª DIVISÄO: 1 época"},
        {"6", 14, 2, "PROXIMAS JORNADAS"},  // 6, the next rounds
        {"6", 2, 5, "  1ª JORNADA"},
        {"7", 37, 7, "PREMIOS"},  // 7, the prizes
        {"7", 23, 10, " VENCEDOR DO CAMPEONATO     1000000"},
        {"8", 24, 3, "ULTIMAS TRANSFERENCIAS REALIZADAS"},  // 8, the sales before the office
        {"9", 49, 8, " FINANÇAS   "},  // 9, the keys of reports with nothing to show
    };
    for (const Shown& f : fixedTexts)
        EXPECT_EQ(screen(dumps, f.dump).text(f.x, f.y, columnsOf(f.text)), f.text) << "screen " << f.dump << " at " << f.x
                                                                                     << "," << f.y;

    // The club panel: Ana's club and its standing.
    const std::string club = trimmed(o.text(50, 2, 14));
    EXPECT_EQ(club, "Dep. Ervinhal");
    EXPECT_NE(o.text(50, 4, 1), " ");
    EXPECT_NE(o.text(50, 5, 13).find(" lugares"), std::string::npos);
    // The finances: the starting money of the slot, the squad's wages, the division's price.
    const int slot = slotInClubsFile(club);
    ASSERT_GT(slot, 24);  // a fourth-division club
    EXPECT_EQ(o.text(50, 22, 20), "Dinheiro: " + [&] {
        std::string m = std::to_string(610000 - 10000 * slot);
        return std::string(10 - m.size(), ' ') + m;
    }());
    long wages = 0;
    int players = 0;
    for (int y = 2; y <= 19; ++y) {
        const std::string salary = trimmed(o.text(29, y, 5));
        if (salary.empty()) continue;
        wages += std::stol(salary);
        ++players;
    }
    EXPECT_EQ(players, 16);
    std::string w = std::to_string(wages);
    EXPECT_EQ(o.text(50, 23, 20), "Ordenados: " + std::string(9 - w.size(), ' ') + w);
    // The match panel: the opponent and where it is played.
    EXPECT_NE(o.text(3, 22, 1), " ");
    const std::string venue = o.text(41, 22, 4);
    EXPECT_TRUE(venue == "CASA" || venue == "FORA") << venue;

    EXPECT_EQ(screen(dumps, "2").text(1, 2, 47), o.text(1, 2, 47));  // Enter leaves the squad panel alone

    const Dump& calendar = screen(dumps, "3");
    EXPECT_EQ(trimmed(calendar.text(25, 3, 14)), trimmed(o.text(3, 22, 14)));  // the opponent's calendar
    EXPECT_EQ(trimmed(calendar.text(3, 5, 14)), trimmed(o.text(3, 22, 14)));   // round 1: that opponent
    EXPECT_EQ(calendar.text(18, 5, 2), venue == "CASA" ? "C " : "F ");

    // The computer clubs' sales before the office are the last transfers.
    EXPECT_NE(screen(dumps, "8").text(3, 9, 16), std::string(16, ' '));

    // The keys of reports with nothing to show leave the office as it was.
    const Dump& unchanged = screen(dumps, "9");
    EXPECT_EQ(unchanged.text(1, 2, 47), o.text(1, 2, 47));
    for (std::size_t y = 21; y <= 25; ++y) EXPECT_EQ(unchanged.rows.at(y - 1), o.rows.at(y - 1)) << "row " << y;

    // F3: the eleven and the bench for seven seconds, then the live screen of round 1.
    std::size_t i = 0;
    while (i < dumps.size() && dumps[i].heading.find(" 7000 ---") == std::string::npos) ++i;
    ASSERT_LT(i, dumps.size());
    EXPECT_EQ(dumps[i].text(4, 2, 13), "Dep. Ervinhal");
    EXPECT_EQ(dumps[i].text(4, 4, 3), " 1 ");
    EXPECT_EQ(dumps[i].text(14, 14, 3), "11 ");
    EXPECT_EQ(dumps[i].text(50, 8, 9), "SUPLENTES");
    while (i < dumps.size() && dumps[i].heading.find(" 300 ---") == std::string::npos) ++i;
    ASSERT_LT(i, dumps.size());
    EXPECT_EQ(dumps[i].text(34, 3, 10), "1ª JORNADA");
}

TEST(OfficeEndToEndTest, QuittingClearsTheScreenAndEndsWithStatusOne) {
    int status = -1;
    const auto dumps = run("\"N\" \"Ana\" <Enter> <Enter>\n" + kOffersBeforeTheOffice + "<A-F10> \"S\"\n", &status);
    EXPECT_EQ(status, 1);
    ASSERT_FALSE(dumps.empty());
    const Dump& last = screen(dumps, "end");
    for (const std::string& row : last.rows) EXPECT_EQ(row, std::string(80, ' '));
}

}  // namespace
