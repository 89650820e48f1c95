// A new game from the outside: the real binary on a script, from the title to the first season.
#include <string>
#include <vector>

#include "e2e/dumps.h"
#include "test_support.h"

namespace {

using dumps::columns;
using dumps::Dump;

// The place of the dump with this heading ("--- screen 1 ---") in the run's order, -1 for none.
int indexOf(const std::vector<Dump>& d, const std::string& heading) {
    for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i].heading == heading) return static_cast<int>(i);
    return -1;
}

TEST(NewGameEndToEndTest, FromTheTitleThroughTheCoachEntryIntoTheFirstSeason) {
    int status = -1;
    std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() +
                                     "/data --seed 1 --script - --trace-waits 3000 <<'EOF'\n"
                                     "@screen                      # the question, over the title\n"
                                     "\"N\" \"A\" \"n\" \"a\" <Enter>\n"
                                     "@screen                      # the second name is asked for\n"
                                     "<Enter>\n"
                                     "EOF\n",
                                 &status);
    EXPECT_EQ(status, 0);
    const std::vector<Dump> d = dumps::dumpsOf(out);

    int question = indexOf(d, "--- screen 1 ---");
    ASSERT_GE(question, 0) << out;
    const auto& first = d[question].rows;
    ASSERT_EQ(first.size(), 25u);
    EXPECT_EQ(first[24].rfind("Quer continuar um jogo? ", 0), 0u) << first[24];
    EXPECT_NE(first[2].find("┌"), std::string::npos) << "the logo on rows 3..14";
    EXPECT_EQ(columns(first[19], 42, 1), "E");

    int entry = indexOf(d, "--- screen 2 ---");
    ASSERT_GT(entry, question) << out;
    const auto& names = d[entry].rows;
    EXPECT_EQ(columns(names[2], 22, 4), "NOME");
    EXPECT_EQ(columns(names[2], 40, 6), "EQUIPA");
    EXPECT_EQ(columns(names[6], 22, 3), "Ana");
    const char* lastClubs[] = {"Dep. Ervinhal ", "Quarvense SC  ", "CF Valmorisco ", "Juv. Pinhelvo ",
                               "Sp. Terravel  "};
    int found = 0;
    for (const char* club : lastClubs) found += columns(names[6], 42, 14) == club;
    EXPECT_EQ(found, 1) << names[6];
    EXPECT_EQ(columns(names[8], 20, 1), "┌");  // the box of the second name, rows 9..11

    // The season starts: its 3-second pause comes after the coach entry, on a cleared screen.
    int seasonStart = -1;
    for (std::size_t i = entry; i < d.size(); ++i)
        if (d[i].heading.find(" 3000 ---") != std::string::npos && d[i].heading.rfind("--- wait ", 0) == 0) {
            seasonStart = static_cast<int>(i);
            break;
        }
    ASSERT_GT(seasonStart, entry) << out;
    for (const auto& row : d[seasonStart].rows) EXPECT_EQ(row, std::string(80, ' '));
    EXPECT_EQ(d.back().heading, "--- attrs end ---");
}

}  // namespace
