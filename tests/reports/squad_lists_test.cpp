// Squad lists: the player chooser over the office list, the eleven and the bench lists, the
// position names and the counts.
#include "reports/squad_lists.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/office_state.h"
#include "match/squad_builder.h"
#include "test_presenter.h"
#include "screen/colours.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

constexpr int kClub = 3;
// The club writes yellow (14) on blue (1); the bar swaps them: blue on brown (14 & 7 = 6).
constexpr int kClubAttr = 0x1e;
constexpr int kBarAttr = 0x61;

class SquadListsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game.teams[kClub].foreColour = 14;
        game.teams[kClub].backColour = 1;
    }

    // A player named "Jogador<place>" with that lock, listed on row listRow.
    int add(const char* position, int lockRounds, int listRow, bool foreign = false) {
        int p = addPlayer(kClub, position, 20, foreign);
        int place = game.teams[kClub].squadCount;
        setText(game.players[p].name, ("Jogador" + std::to_string(place)).c_str());
        game.players[p].lockRounds = static_cast<std::int16_t>(lockRounds);
        office.listNumber[place] = static_cast<std::int16_t>(listRow);
        return p;
    }

    // The office list as the chooser finds it: every name at column 5 of its row + 1.
    void drawList() {
        setColour(kClub);
        for (int k = 1; k <= game.teams[kClub].squadCount; ++k)
            writeAt(5, office.listNumber[k] + 1, atPlace(kClub, k).name.view());
    }

    // Answers the chooser's key requests in turn; before each answer notes the list rows
    // (1-based) that carry the bar.
    void answerWatchingBar(const std::vector<std::string>& keys) {
        auto left = std::make_shared<std::deque<std::string>>(keys.begin(), keys.end());
        testSetKeySource([this, left]() {
            if (left->empty()) return false;
            std::vector<int> rows;
            for (int r = 1; r <= game.teams[kClub].squadCount; ++r)
                if (attrAt(5, r + 1) == kBarAttr) rows.push_back(r);
            barRows.push_back(rows.size() == 1 ? rows[0] : -static_cast<int>(rows.size()));
            pressKey(left->front());
            left->pop_front();
            return true;
        });
    }

    std::vector<int> barRows;  // the bar's row at each key asked for (-n: n rows lit at once)
};

TEST_F(SquadListsTest, ChooserSkipsLockedPlayersAndTurnsAtTheEnds) {
    // The list order differs from squad order: row 1 is squad place 2.
    add("df", 0, 3);  // place 1, row 3
    add("gr", 3, 1);  // place 2, row 1: locked
    add("md", 1, 2);  // place 3, row 2: refused with lock limit 0
    add("av", 0, 4);  // place 4, row 4
    add("av", 2, 5);  // place 5, row 5: locked
    drawList();
    answerWatchingBar({"<Left>", "<Down>", "<Down>", "<Up>", "<Up>", "<Enter>"});

    EXPECT_EQ(choosePlayer(kClub, 0), 1);
    // Starts on row 3 below the locked ones; Left is no chooser key; Down to 4; Down past the
    // locked last row turns back up to 4; Up to 3; Up over 2 and 1 turns down again to 3.
    EXPECT_EQ(barRows, (std::vector<int>{3, 3, 4, 4, 3, 3}));
    EXPECT_EQ(attrAt(5, 4), kBarAttr);  // Enter leaves the chosen name lit
    EXPECT_EQ(attrAt(5, 5), kClubAttr);
    EXPECT_EQ(screenText(4, 5, 12), "Jogador1");
}

TEST_F(SquadListsTest, ChooserWithOnlyTheLastPlayerPickableStaysOnHim) {
    add("gr", 2, 1);
    add("df", 5, 2);
    add("md", 1, 3);
    drawList();
    answerWatchingBar({"<Up>", "<Down>", "<Enter>"});
    EXPECT_EQ(choosePlayer(kClub, 1), 3);
    EXPECT_EQ(barRows, (std::vector<int>{3, 3, 3}));
}

TEST_F(SquadListsTest, ChooserEscRestoresTheNameAndNoPickableDrawsNothing) {
    add("gr", 0, 1);
    add("df", 4, 2);
    drawList();
    answerWatchingBar({"<Esc>"});
    EXPECT_EQ(choosePlayer(kClub, 0), 0);
    EXPECT_EQ(attrAt(5, 2), kClubAttr);
    EXPECT_EQ(barRows, (std::vector<int>{1}));

    atPlace(kClub, 1).lockRounds = 2;
    EXPECT_EQ(choosePlayer(kClub, 1), 0);  // nobody at 1 or below: no key asked for
    EXPECT_EQ(attrAt(5, 2), kClubAttr);
    EXPECT_EQ(barRows.size(), 1u);
}

TEST_F(SquadListsTest, LineupIsASlantingListInPositionOrder) {
    // Squad order mixes the positions; a 4-4-2 is on the pitch, one defender is not.
    const char* positions[] = {"av", "df", "md", "gr", "df", "md", "df", "md", "av", "df", "md", "df"};
    for (const char* pos : positions) add(pos, 0, 0);
    for (int k = 1; k <= 12; ++k) atPlace(kClub, k).onPitch = k == 12 ? 0 : 1;
    setText(game.teams[kClub].name, "Uniao Serra");
    setWindow(3, 2, 46, 19);
    showLineup(kClub, 2);
    setFullWindow();

    EXPECT_EQ(screenText(2, 4, 14), "Uniao Serra");
    EXPECT_EQ(screenText(3, 3, 46), std::string(44, ' '));
    EXPECT_EQ(screenText(4, 4, 15), " 1 Jogador4 ");  // the goalkeeper first
    const int expected[11] = {4, 2, 5, 7, 10, 3, 6, 8, 11, 1, 9};
    for (int n = 1; n <= 11; ++n) {
        std::string num = (n < 10 ? " " : "") + std::to_string(n);
        std::string name = "Jogador" + std::to_string(expected[n - 1]);
        EXPECT_EQ(screenText(n + 3, 3 + n, 3 + n + 3 + static_cast<int>(name.size())), num + " " + name + " ")
            << "number " << n;
    }
    EXPECT_EQ(screenText(15, 3, 46), std::string(44, ' '));  // the defender off the pitch is not listed
}

TEST_F(SquadListsTest, BenchNumbersFollowTheBenchPlaces) {
    for (int k = 0; k < 8; ++k) add("df", 0, 0);
    Team& t = game.teams[kClub];
    t.bench[1] = 3;
    t.bench[3] = 7;
    t.bench[4] = 9;  // outside the squad: ignored
    setWindow(49, 8, 78, 19);
    showBench(kClub, 2);
    setFullWindow();

    EXPECT_EQ(screenText(8, 50, 58), "SUPLENTES");
    EXPECT_EQ(screenText(10, 50, 60), "12 Jogador3");
    EXPECT_EQ(screenText(11, 49, 51), "   ");
    EXPECT_EQ(screenText(11, 52, 62), "14 Jogador7");
    EXPECT_EQ(screenText(12, 49, 78), std::string(30, ' '));
}

TEST_F(SquadListsTest, PositionNamesAndCounts) {
    int g = add("gr", 0, 0);
    int d = add("df", 0, 0, true);
    int m = add("md", 0, 0);
    int a = add("av", 0, 0, true);
    add("av", 0, 0, true);
    add("md", 0, 0);
    const struct {
        int player;
        const char* name;
    } names[] = {{g, "Guarda-redes"}, {d, "Defesa"}, {m, "Medio"}, {a, "Avancado"}};
    for (const auto& c : names) {
        gotoXY(1, 1);
        clearToEndOfLine();
        writePositionName(c.player);
        EXPECT_EQ(screenText(1, 1, 12), (c.name + std::string(12, ' ')).substr(0, 12));
        EXPECT_EQ(whereX(), 1 + static_cast<int>(std::string(c.name).size()));
    }
    setText(game.players[m].position, "xx");
    gotoXY(1, 1);
    writePositionName(m);
    EXPECT_EQ(whereX(), 1);

    EXPECT_EQ(countPosition(kClub, "av"), 2);
    EXPECT_EQ(countPosition(kClub, "md"), 1);  // "xx" is no midfielder any more
    EXPECT_EQ(countForeign(kClub, "av"), 2);
    EXPECT_EQ(countForeign(kClub, "gr"), 0);
    EXPECT_EQ(countForeignPlayers(kClub), 3);
    for (int k = 1; k <= game.teams[kClub].squadCount; ++k) setText(atPlace(kClub, k).nationality, "POR");
    EXPECT_EQ(countForeignPlayers(kClub), 0);
}

}  // namespace
