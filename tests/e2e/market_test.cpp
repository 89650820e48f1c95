// The market from the outside: a human coach sells a player from the office, builds a stand and
// changes a salary, each seen on the real binary's screens.
#include <string>
#include <vector>

#include "e2e/dumps.h"
#include "test_support.h"

namespace {

using dumps::Dump;
using dumps::screen;
using dumps::trimmed;

// Ana coaches Dep. Ervinhal. Before her first office the computer clubs' sales ask her for an
// offer seven times (seed 1); Esc offers nothing. Then the office is on the screen.
const std::string kToTheFirstOffice = "\"N\" \"Ana\" <Enter> <Enter>\n<Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc>\n";

std::vector<Dump> run(const std::string& keys) {
    int status = -1;
    const std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() +
                                           "/data --seed 1 --script - --trace-waits 2000 <<'EOF'\n" +
                                           kToTheFirstOffice + keys + "\nEOF\n",
                                       &status);
    EXPECT_EQ(status, 0);
    return dumps::dumpsOf(out);
}

long number(const std::string& s) { return std::stol(trimmed(s)); }

// The money and the wages of the office's finances panel.
long moneyOn(const Dump& office) { return number(office.text(60, 22, 10)); }
long wagesOn(const Dump& office) { return number(office.text(61, 23, 9)); }

TEST(MarketEndToEndTest, ACoachSellsAPlayerFromTheOffice) {
    // The third row of the list, a defender, for 50000.
    const auto dumps = run("@screen <C-F1> <Down> <Down> <Enter> \"50000\" <Enter> @screen <A-F3>");
    const Dump& before = screen(dumps, "1");
    const Dump& after = screen(dumps, "2");
    ASSERT_EQ(before.rows.size(), 25u);
    ASSERT_EQ(after.rows.size(), 25u);
    const std::string sold = trimmed(before.text(5, 4, 16));
    const long salary = number(before.text(29, 4, 5));

    // The auction's screen, shown during its result's pause.
    const Dump* auction = nullptr;
    for (const Dump& d : dumps)
        if (d.heading.find(" 3000 ---") != std::string::npos && d.shows("EQUIPA   Dep. Ervinhal")) auction = &d;
    ASSERT_NE(auction, nullptr);
    EXPECT_EQ(auction->text(3, 7, 10 + static_cast<int>(sold.size())), " JOGADOR  " + sold);
    EXPECT_EQ(auction->text(3, 11, 16), " PREÇO    50000 ");
    EXPECT_EQ(auction->text(4, 19, 19), "TRANSFERIDO PARA O ");
    const long newSalary = number(auction->text(20, 20, 6));

    // Back in the office: the player is gone, the price is in and his wage is saved.
    for (int y = 2; y <= 19; ++y) EXPECT_NE(trimmed(after.text(5, y, 16)), sold) << y;
    EXPECT_EQ(moneyOn(after), moneyOn(before) + 50000);
    EXPECT_EQ(wagesOn(after), wagesOn(before) - salary);
    EXPECT_GT(newSalary, 0);
}

TEST(MarketEndToEndTest, ACoachBuildsAStandAndTheMoneyFallsByItsPrice) {
    const auto dumps = run("@screen <A-F2> @screen \"S\" @screen \"N\" @screen <A-F3>");
    const Dump& office = screen(dumps, "1");
    const Dump& stadium = screen(dumps, "2");
    const Dump& built = screen(dumps, "3");
    const Dump& after = screen(dumps, "4");
    ASSERT_EQ(after.rows.size(), 25u);

    EXPECT_EQ(stadium.text(31, 3, 19), "SITUAÇAO DO ESTADIO");
    const std::string question = "Deseja construir uma bancada (preço: ";
    ASSERT_EQ(stadium.text(2, 24, 37), question);
    const long price = number(stadium.text(39, 24, 6));
    EXPECT_EQ(price, 100000);
    const long seats = number(office.text(50, 5, 5));
    const int stands = static_cast<int>(seats / 5000);
    // One bar more after the S, the new one of 34 blocks.
    EXPECT_EQ(trimmed(built.text(4, 6 + stands + 1, 2)), std::to_string(stands + 1));
    std::string bar;
    for (int i = 0; i < 34; ++i) bar += "█";
    EXPECT_EQ(built.text(7, 6 + stands + 1, 35), bar + " ");
    EXPECT_EQ(built.text(2, 24, 37), question);

    EXPECT_EQ(moneyOn(after), moneyOn(office) - price);
    EXPECT_EQ(number(after.text(50, 5, 5)), seats + 5000);
}

TEST(MarketEndToEndTest, ACoachChangesASalary) {
    // The first row of the list gets the most a player can earn, which he takes at once.
    const auto dumps = run("@screen <C-F2> @screen <Enter> \"64000\" <Enter> @screen <A-F3>");
    const Dump& office = screen(dumps, "1");
    const Dump& asking = screen(dumps, "2");
    const Dump& after = screen(dumps, "3");
    ASSERT_EQ(after.rows.size(), 25u);
    EXPECT_EQ(asking.text(49, 8, 19), " ALTERAR O ORDENADO");
    EXPECT_EQ(asking.text(49, 11, 18), " Escolha o jogador");
    const long salary = number(office.text(29, 2, 5));

    EXPECT_EQ(after.text(5, 2, 16), office.text(5, 2, 16));
    EXPECT_EQ(after.text(29, 2, 5), "64000");
    EXPECT_EQ(after.text(36, 2, 1), "*");  // protected for ten rounds now
    EXPECT_EQ(wagesOn(after), wagesOn(office) - salary + 64000);
    EXPECT_EQ(moneyOn(after), moneyOn(office));
}

}  // namespace
