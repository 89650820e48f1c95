// The game in English (--lang en): a seeded headless run from the title through the first cup
// draw to the round table of round 1, compared with its golden file, and three seasons, with no
// Portuguese text of the catalogue left on any of their screens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "e2e/dumps.h"
#include "e2e/golden_file.h"
#include "platform/language.h"
#include "test_support.h"

namespace {

// Two coaches, Ana and Rui; the sales ask them fourteen times (Esc offers nothing); each leaves
// the office with the strongest eleven; Esc on both half-time substitution screens. The run
// then plays on to the next key asked for: past the round table of round 1.
const char* const kScript =
    "@screen\n"
    "\"N\" \"Ana\" <Enter> \"Rui\" <Enter> <Enter>\n"
    "<Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc>\n"
    "<A-F3> <Esc> <Esc> <A-F3>\n"
    "@screen <Esc> <Esc>\n";

// The screens before every wait of 5 s or more: the title, the cup draw, the line-ups, the
// round table.
std::vector<dumps::Dump> englishRun() {
    int status = -1;
    const std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() +
                                           "/data --seed 1 --lang en --script - --trace-waits 5000 <<'EOF'\n" +
                                           kScript + "EOF\n",
                                       &status);
    EXPECT_EQ(status, 0);
    return dumps::dumpsOf(out);
}

const dumps::Dump* firstShowing(const std::vector<dumps::Dump>& all, const std::string& text) {
    for (const dumps::Dump& d : all)
        if (d.shows(text)) return &d;
    return nullptr;
}

// No Portuguese text of the catalogue (of four letters or more, and unlike its English) on any
// screen; names from the data files are no catalogue texts.
void expectNoPortuguese(const std::vector<dumps::Dump>& all) {
    const Catalogue& english = kCatalogues[0];
    ASSERT_STREQ(english.code, "en");
    for (int i = 0; i < english.count; ++i) {
        const std::string portuguese = dumps::trimmed(english.entries[i].portuguese);
        if (portuguese.size() < 4 || portuguese == dumps::trimmed(english.entries[i].translated)) continue;
        if (portuguese.find('\r') != std::string::npos) continue;
        for (const dumps::Dump& d : all) {
            if (!d.shows(portuguese)) continue;
            ADD_FAILURE() << d.heading << " shows \"" << portuguese << "\" (" << english.entries[i].place << ")";
            break;
        }
    }
}

TEST(EnglishTest, APlayThroughShowsEnglishFromTheTitleToTheFirstRoundTable) {
    const std::vector<dumps::Dump> all = englishRun();
    ASSERT_GE(all.size(), 4u);
    for (const dumps::Dump& d : all) ASSERT_EQ(d.rows.size(), 25u) << d.heading;

    EXPECT_EQ(dumps::screen(all, "1").text(1, 25, 30), "Continue a saved game? (Y/N)  ");
    const dumps::Dump* draw = firstShowing(all, "THE CUP DRAW");
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->text(34, 2, 12), "THE CUP DRAW");  // centred in the box as the Portuguese is
    EXPECT_EQ(draw->text(3, 12, 30), "Aguias Sorvel    CF Valmorisco");  // the draw done
    const dumps::Dump* office = firstShowing(all, "F1  Substitute");
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->text(53, 19, 7), "Esc End");
    const dumps::Dump* table = firstShowing(all, "LEAGUE TABLE");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(3, 2, 76), std::string(25, ' ') + "LEAGUE TABLE    1st ROUND" + std::string(26, ' '));
    EXPECT_EQ(table->text(2, 5, 11) + table->text(41, 15, 11), "┌1st DIV.──┌4th DIV.──");

    expectNoPortuguese(all);

    std::vector<std::string> lines;
    for (const dumps::Dump& d : all) {
        lines.push_back(d.heading);
        lines.insert(lines.end(), d.rows.begin(), d.rows.end());
    }
    golden::compareWithGolden("english_round1_seed1", lines, golden::Layout::Lines);
}

// Three whole seasons of the guide's coach (docs/pictures/season.keys: the strongest eleven,
// no offers, every raise refused with N), every screen before a wait of a second or more: the
// office, the live rounds, the cup days and draws, the season's end, the sackings.
TEST(EnglishTest, ThreeSeasonsShowNoPortugueseText) {
    int status = -1;
    const std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() + "/data --seed 3 --lang en --script " +
                                           sourceDir() + "/docs/pictures/season.keys --trace-waits 1000",
                                       &status);
    EXPECT_EQ(status, 0);
    const std::vector<dumps::Dump> all = dumps::dumpsOf(out);
    ASSERT_GT(all.size(), 5000u);
    EXPECT_NE(firstShowing(all, "COACHES SACKED"), nullptr);
    EXPECT_NE(firstShowing(all, "CUP FINAL"), nullptr);
    EXPECT_NE(firstShowing(all, "LEAGUE TABLE    14th ROUND"), nullptr);
    // The names in the sentences of the sackings lose the blanks of their fields (the data
    // files pad every coach name to 16 letters).
    ASSERT_NE(firstShowing(all, " was sacked by "), nullptr);
    EXPECT_EQ(firstShowing(all, "  was sacked by "), nullptr);
    expectNoPortuguese(all);
}

// The title's question in English takes Y for yes; the Portuguese S is no answer there.
TEST(EnglishTest, TheQuestionsTakeYAndNotS) {
    int status = -1;
    const std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() +
                                           "/data --seed 1 --lang en --script - <<'EOF'\n\"s\" @screen \"y\" @screen\nEOF\n",
                                       &status);
    const std::vector<dumps::Dump> all = dumps::dumpsOf(out);
    ASSERT_EQ(all.size(), 4u) << out;  // each screen dump with its attribute dump
    EXPECT_EQ(all[0].text(1, 25, 30), "Continue a saved game? (Y/N)  ");  // "s" left it asking
    EXPECT_EQ(all[2].text(33, 3, 15), "CONTINUE A GAME");
}

}  // namespace
