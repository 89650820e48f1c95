// Golden screens: the real binary plays a scripted start of a game with a fixed seed, and chosen
// dumps are compared with the files in tests/e2e/golden/ (the 25 screen lines, then the 25
// attribute lines when the case has them). Each case also checks a few positions by hand, so a
// failing golden says what broke. BOLARO_UPDATE_GOLDEN=1 writes the files from the run instead of
// comparing; the position checks still run, so a wrong screen cannot be blessed unnoticed.
#include <ostream>
#include <string>
#include <vector>

#include "e2e/dumps.h"
#include "e2e/golden_file.h"
#include "test_support.h"

namespace {

// The first question, over the finished title.
const char* const kTitleScript = "@screen @attrs\n";

// Two coaches typed in; the box of the third name is open.
const char* const kCoachEntryScript = "\"N\" \"Ana\" <Enter> \"Rui\" <Enter> @screen @attrs\n";

// Round 1 with Ana (Dep. Ervinhal) and Rui (Juv. Pinhelvo) as the human coaches. The sales of
// the computer clubs before them ask both coaches for an offer, fourteen times in all, and Esc
// offers nothing; Ana leaves her office with the strongest eleven (Alt+F3), two more sales ask,
// and Rui leaves his. The next key asked for is Esc on Ana's half-time substitution screen, then
// on Rui's; the run then plays on to the next key asked for, where the script has ended.
const char* const kRoundOneScript =
    "\"N\" \"Ana\" <Enter> \"Rui\" <Enter> <Enter>\n"
    "<Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc> <Esc>\n"
    "<A-F3> <Esc> <Esc> <A-F3>\n"
    "@screen @attrs <Esc> <Esc>\n";

// Every run traces the pauses of a minute on the live screen (two of 300 ms) and longer ones.
const int kTraceWaits = 300;

// One dump: the screen as CP437 bytes, a byte a cell, and the attribute lines when there are any.
struct Dump {
    std::vector<std::string> cells;  // 25 rows of 80 CP437 bytes
    std::vector<std::string> attrs;  // 25 rows of 160 hex digits, or none

    // Columns x .. x + n - 1 of row y, as UTF-8.
    std::string text(int x, int y, int n) const { return fromCp437(cells[y - 1].substr(x - 1, n)); }
    int attr(int x, int y) const { return std::stoi(attrs[y - 1].substr(2 * (x - 1), 2), nullptr, 16); }
};

using Check = void (*)(const Dump&);

struct GoldenCase {
    const char* name;    // the file tests/e2e/golden/<name>.txt: what the screen shows, and the seed
    int seed;            // --seed
    const char* script;  // keys and dump tokens, on standard input
    int waitMs;          // 0: the script's own "@screen @attrs"; else a traced wait of this length,
    int nth;             // the nth such wait of the run
    Check check;         // the positions checked by hand
};

// The headings and the 25 lines under each, in the order the run wrote them.
using Dumps = std::vector<dumps::Dump>;

Dumps runScript(int seed, const std::string& script, int* status) {
    const std::string out = runCommand(bolaroBinary() + " --data " + sourceDir() + "/data --seed " +
                                           std::to_string(seed) + " --script - --trace-waits " +
                                           std::to_string(kTraceWaits) + " <<'EOF'\n" + script + "EOF\n",
                                       status);
    return dumps::dumpsOf(out);
}

const std::vector<std::string>* find(const Dumps& dumps, const std::string& heading) {
    for (const dumps::Dump& d : dumps)
        if (d.heading == heading) return &d.rows;
    return nullptr;
}

// The heading of the nth traced wait of ms milliseconds ("--- wait 92 300 ---"), or "".
std::string nthWait(const Dumps& dumps, int ms, int nth) {
    const std::string tail = " " + std::to_string(ms) + " ---";
    for (const dumps::Dump& d : dumps) {
        const std::string& h = d.heading;
        if (h.rfind("--- wait ", 0) == 0 && h.size() > tail.size() &&
            h.compare(h.size() - tail.size(), tail.size(), tail) == 0 && --nth == 0)
            return h;
    }
    return "";
}

std::string headingsOf(const Dumps& dumps) {
    std::string all;
    for (const dumps::Dump& d : dumps) all += d.heading + "\n";
    return all;
}

// The rows of the live screen that hold a match: four per division, between the separators.
const int kMatchRows[16] = {5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22, 23};

// The parts of the live screen that do not change with the minute.
void checkLiveFrame(const Dump& d) {
    EXPECT_EQ(d.text(34, 3, 10), "1ª JORNADA");
    EXPECT_EQ(d.text(2, 2, 1) + d.text(79, 2, 1) + d.text(2, 24, 1) + d.text(79, 24, 1), "┌┐└┘");
    for (int row : {9, 14, 19}) EXPECT_EQ(d.text(1, row, 2) + d.text(78, row, 3), " ├─┤ ") << "row " << row;
    // The home club of division 4's first match is Ana's; every crowd ends at column 77.
    EXPECT_EQ(d.text(3, 20, 14), "Dep. Ervinhal ");
    EXPECT_EQ(d.text(23, 20, 14), "Atl. Carvoal  ");
    for (int row : kMatchRows) {
        EXPECT_NE(d.text(77, row, 1), " ") << "row " << row;
        EXPECT_EQ(d.text(78, row, 1), " ") << "row " << row;
        EXPECT_NE(d.text(20, row, 1), " ") << "home score, row " << row;
        EXPECT_NE(d.text(40, row, 1), " ") << "away score, row " << row;
    }
    EXPECT_EQ(d.text(72, 10, 6), " 35000");  // FC Brumelo's ground, sold out (7 stands)
}

const GoldenCase kCases[] = {
    {"title_seed1", 1, kTitleScript, 0, 0,
     [](const Dump& d) {
         EXPECT_EQ(d.text(1, 25, 25), "Quer continuar um jogo?  ");
         EXPECT_EQ(d.attr(1, 25), 0x1e);   // the question in yellow on blue
         EXPECT_EQ(d.attr(24, 25), 0x1e);
         EXPECT_EQ(d.attr(25, 25), 0x4e);  // then the red band
         EXPECT_EQ(d.text(42, 20, 1), "E");
         EXPECT_EQ(d.attr(42, 20), 0x4e);
         for (int x = 1; x <= 80; ++x) {
             EXPECT_EQ(d.attr(x, 1), 0x4e) << x;
             EXPECT_EQ(d.attr(x, 2), 0x4e) << x;
             EXPECT_EQ(d.attr(x, 3), 0x1f) << x;   // the logo ends white on blue
             EXPECT_EQ(d.attr(x, 14), 0x1f) << x;
             EXPECT_EQ(d.attr(x, 15), 0x4e) << x;
             EXPECT_EQ(d.attr(x, 23), x == 1 || x >= 79 ? 0x4e : 0x0e) << x;  // the black band, 2..78
         }
         EXPECT_EQ(d.text(3, 3, 1), "┌");
     }},
    {"coach_entry_seed1", 1, kCoachEntryScript, 0, 0,
     [](const Dump& d) {
         EXPECT_EQ(d.text(20, 2, 1) + d.text(60, 4, 1), "╔╝");
         EXPECT_EQ(d.text(22, 3, 4), "NOME");
         EXPECT_EQ(d.text(40, 3, 6), "EQUIPA");
         EXPECT_EQ(d.attr(22, 3), 0x02);
         EXPECT_EQ(d.text(22, 7, 3) + d.text(22, 10, 3), "AnaRui");
         EXPECT_EQ(d.attr(22, 7), 0x04);  // the typed name keeps the box's red on black
         // Each coach's club in its own colours at column 42 of the input row.
         EXPECT_EQ(d.text(42, 7, 14), "Dep. Ervinhal ");
         EXPECT_EQ(d.attr(42, 7), 0x1a);
         EXPECT_EQ(d.attr(56, 7), 0x04);
         EXPECT_EQ(d.text(42, 10, 14), "Juv. Pinhelvo ");
         EXPECT_EQ(d.attr(42, 10), 0x2f);
         // The box of the third name, rows 12..14, still empty.
         EXPECT_EQ(d.text(20, 12, 1) + d.text(60, 14, 1), "┌┘");
         EXPECT_EQ(d.text(21, 13, 39), std::string(39, ' '));
     }},
    // Minute 45, the second of its pauses: the half-time scores, the bar down to its first block.
    {"live_round1_halftime_seed1", 1, kRoundOneScript, 300, 90,
     [](const Dump& d) {
         checkLiveFrame(d);
         EXPECT_EQ(d.text(1, 25, 80), "█" + std::string(79, ' '));
         EXPECT_EQ(d.text(20, 22, 1) + d.text(40, 22, 1), "10");
         EXPECT_EQ(d.text(50, 22, 20), "Juvenal Barbalho  7'");  // name, a space, the minute in two columns
         EXPECT_EQ(d.text(20, 21, 1) + d.text(40, 21, 1), "00");
         EXPECT_EQ(d.text(50, 21, 20), std::string(20, ' '));    // no goal in that match yet
     }},
    // The pause after minute 90: the final scores, the bar gone.
    {"live_round1_fulltime_seed1", 1, kRoundOneScript, 2000, 1,
     [](const Dump& d) {
         checkLiveFrame(d);
         EXPECT_EQ(d.text(1, 25, 80), std::string(80, ' '));
         EXPECT_EQ(d.text(20, 6, 1) + d.text(40, 6, 1), "32");
         EXPECT_EQ(d.text(50, 6, 20), "Damiao Tavira    82'");  // a late goal
         // The half-time redraw left the scorer column blank in a match without a later goal.
         EXPECT_EQ(d.text(20, 11, 1) + d.text(40, 11, 1), "20");
         EXPECT_EQ(d.text(50, 11, 20), std::string(20, ' '));
     }},
    // The round table, shown for ten seconds after the round.
    {"round_table_round1_seed1", 1, kRoundOneScript, 10000, 1,
     [](const Dump& d) {
         EXPECT_EQ(d.text(3, 2, 76), std::string(24, ' ') + "CLASSIFICAÇAO   1ª JORNADA" + std::string(26, ' '));
         EXPECT_EQ(d.text(2, 5, 11), "┌1ª DIVISAO");
         EXPECT_EQ(d.text(2, 15, 11), "┌2ª DIVISAO");
         EXPECT_EQ(d.text(41, 5, 11), "┌3ª DIVISAO");
         EXPECT_EQ(d.text(41, 15, 11), "┌4ª DIVISAO");
         EXPECT_EQ(d.text(39, 14, 1) + d.text(78, 24, 1), "┘┘");
         for (int row = 6; row <= 23; ++row) {
             if (row == 14 || row == 15) continue;
             EXPECT_EQ(d.text(32, row, 1) + d.text(71, row, 1), "::") << "row " << row;
             EXPECT_NE(d.text(38, row, 1), " ") << "points end at column 38, row " << row;
             EXPECT_NE(d.text(77, row, 1), " ") << "points end at column 77, row " << row;
         }
         // Division 4: the 2:0 winners ahead of the 1:0 ones, the 0:1 losers ahead of the 0:2 ones.
         EXPECT_EQ(d.text(42, 16, 36), "Sp. Fonterva      1  0  0   2: 0   2");
         EXPECT_EQ(d.text(42, 17, 36), "Atl. Carvoal      1  0  0   2: 0   2");
         EXPECT_EQ(d.text(42, 18, 36), "FC Ribafrades     1  0  0   1: 0   2");
         EXPECT_EQ(d.text(42, 19, 36), "Juv. Pinhelvo     1  0  0   1: 0   2");
         EXPECT_EQ(d.text(42, 20, 36), "Quarvense SC      0  0  1   0: 1   0");
         EXPECT_EQ(d.text(42, 22, 36), "Dep. Ervinhal     0  0  1   0: 2   0");
         EXPECT_EQ(d.text(42, 23, 36), "Sp. Terravel      0  0  1   0: 2   0");
     }},
    // Ana's club at half time: the eleven by position, the bench, the keys.
    {"substitutions_seed1", 1, kRoundOneScript, 0, 0,
     [](const Dump& d) {
         EXPECT_EQ(d.text(4, 3, 14), "Dep. Ervinhal ");
         EXPECT_EQ(d.text(22, 3, 1), "0");
         EXPECT_EQ(d.text(60, 3, 14), "Atl. Carvoal  ");
         EXPECT_EQ(d.text(78, 3, 1), "1");
         EXPECT_EQ(d.text(4, 7, 18), "JOGADORES EM CAMPO");
         EXPECT_EQ(d.text(53, 7, 18), "JOGADORES NO BANCO");
         EXPECT_EQ(d.text(4, 9, 16), "Leandro Zambujo ");  // the goalkeeper heads the list
         EXPECT_EQ(d.text(4, 19, 16), "Tomé Barroca    ");  // the forward ends it
         EXPECT_EQ(d.text(53, 18, 14), "F1  Substituir");
         EXPECT_EQ(d.text(53, 19, 7), "Esc Fim");
         EXPECT_EQ(d.text(2, 22, 1) + d.text(78, 24, 1), "┌┘");
         EXPECT_EQ(d.attr(4, 9), 0x1a);  // the club's colours on the cleared blue and green
         EXPECT_EQ(d.attr(1, 1), 0x12);
         EXPECT_EQ(d.attr(45, 10), 0x12);
     }},
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, MatchesItsGoldenScreen) {
    const GoldenCase& c = GetParam();
    int status = -1;
    const Dumps dumps = runScript(c.seed, c.script, &status);
    EXPECT_EQ(status, 0);
    const std::string heading = c.waitMs == 0 ? "--- screen 1 ---" : nthWait(dumps, c.waitMs, c.nth);
    const std::vector<std::string>* screen = find(dumps, heading);
    ASSERT_NE(screen, nullptr) << "no dump for " << c.name << "; the run wrote:\n" << headingsOf(dumps);
    ASSERT_EQ(screen->size(), 25u) << heading;
    const std::vector<std::string>* attrs = c.waitMs == 0 ? find(dumps, "--- attrs 1 ---") : nullptr;
    if (c.waitMs == 0) {
        ASSERT_NE(attrs, nullptr) << headingsOf(dumps);
    }

    Dump dump;
    for (const std::string& line : *screen) dump.cells.push_back(toCp437(line));
    for (const std::string& cells : dump.cells) ASSERT_EQ(cells.size(), 80u);
    if (attrs != nullptr) dump.attrs = *attrs;
    c.check(dump);

    std::vector<std::string> lines = *screen;
    if (attrs != nullptr) lines.insert(lines.end(), attrs->begin(), attrs->end());
    golden::compareWithGolden(c.name, lines);
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
