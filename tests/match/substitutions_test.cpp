// The half-time substitutions: the screen, who may replace whom, the bench closing up, Esc.
#include "match/substitutions.h"

#include "core/game_state.h"
#include "core/rules.h"
#include "match/lineup.h"
#include "match/sample_league.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "test_support.h"

namespace {

using sample_league::nameOf;
using sample_league::playerOf;

// Club 1 (human coach, yellow on blue) against club 2. Squad places 1..11 are on the pitch in
// a mixed order, 12..16 on the bench.
const char* const kClubPositions[16] = {"av", "df", "gr", "md", "df", "av", "md", "df",
                                        "md", "df", "av", "df", "md", "gr", "av", "md"};
// The pitch list the screen must build: goalkeeper, defenders, midfielders, forwards.
const int kExpectedPitch[11] = {3, 2, 5, 8, 10, 4, 7, 9, 1, 6, 11};

class SubstitutionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        game.coaches[1].human = 1;
        Team& club = game.teams[1];
        club.foreColour = 14;
        club.backColour = 1;
        for (int k = 1; k <= 16; ++k) {
            sample_league::setAscii(game.players[playerOf(1, k)].position, kClubPositions[k - 1]);
            game.players[playerOf(1, k)].onPitch = k <= 11 ? 1 : 0;
        }
        for (int b = 1; b <= 5; ++b) club.bench[b] = static_cast<std::int16_t>(11 + b);
        club.substitutionsLeft = 2;
        club.matchGoals = 3;
        game.teams[2].matchGoals = 1;
    }

    SubstitutionScreen screenOfClub1() {
        SubstitutionScreen s;
        s.club = 1;
        s.opponent = 2;
        buildPitchList(s);
        return s;
    }

    void makeForeigner(int place) {
        sample_league::setAscii(game.players[playerOf(1, place)].nationality, "BRA");
    }
};

TEST_F(SubstitutionsTest, ScreenShowsBothTeamsThePitchListInPositionOrderAndTheBench) {
    answerKeys({"<Esc>"});
    showSubstitutions(1, 2);

    EXPECT_EQ(screenText(3, 4, 15), "Vila Serrana");
    EXPECT_EQ(screenText(3, 22, 22), "3");
    EXPECT_EQ(screenText(3, 60, 70), "Porto Alvim");
    EXPECT_EQ(screenText(3, 78, 78), "1");
    EXPECT_EQ(screenText(7, 4, 21), "JOGADORES EM CAMPO");
    EXPECT_EQ(screenText(7, 53, 70), "JOGADORES NO BANCO");
    for (int entry = 1; entry <= 11; ++entry) {
        std::string name = nameOf(playerOf(1, kExpectedPitch[entry - 1]));
        EXPECT_EQ(screenText(entry + 8, 4, 3 + static_cast<int>(name.size())), name) << "entry " << entry;
    }
    for (int place = 1; place <= 5; ++place) {
        std::string name = nameOf(playerOf(1, 11 + place));
        EXPECT_EQ(screenText(place + 8, 53, 52 + static_cast<int>(name.size())), name) << "bench " << place;
    }
    EXPECT_EQ(screenText(18, 53, 66), "F1  Substituir");
    EXPECT_EQ(screenText(19, 53, 59), "Esc Fim");
    EXPECT_EQ(screenText(22, 2, 3), "┌─");
    EXPECT_EQ(screenText(24, 77, 78), "─┘");
    EXPECT_EQ(foreAt(4, 3), 14);
    EXPECT_EQ(backAt(4, 3), 1);
    EXPECT_EQ(game.teams[1].substitutionsLeft, 2);
}

// Who may make way: the incoming bench place, the foreigners on the pitch, the allowed entries.
struct ComeOffCase {
    const char* what;
    int benchPlace;                   // 1..5 of the incoming player
    std::vector<int> foreignPlaces;   // squad places made foreigners
    std::vector<int> allowedEntries;  // pitch list entries that may come off (empty: refused)
};

const ComeOffCase kComeOffCases[] = {
    {"goalkeeper for the goalkeeper only", 3, {}, {1}},
    {"outfield player for any outfield player", 1, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"four foreigners on: a foreigner may still replace a home player", 5, {2, 5, 1, 6, 16},
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"five foreigners on: a foreigner only for a foreigner", 5, {2, 5, 4, 1, 6, 16}, {2, 3, 6, 9, 10}},
    {"five foreigners on: a home player for anyone outfield", 2, {2, 5, 4, 1, 6}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"five foreigners on: the home goalkeeper cannot be replaced", 3, {2, 5, 4, 1, 6}, {}},
};

TEST_F(SubstitutionsTest, IncomingPlayerDecidesWhoMayComeOff) {
    for (const auto& c : kComeOffCases) {
        SetUp();
        for (int place : c.foreignPlaces) makeForeigner(place);
        SubstitutionScreen s = screenOfClub1();
        for (int i = 1; i < c.benchPlace; ++i) pressKey("<Down>");
        pressKey("<Enter>");
        int beeps = consoleBeepCount();
        chooseIncoming(s);

        std::vector<int> allowed;
        for (int entry = 1; entry <= 11; ++entry)
            if (s.mayComeOff[entry]) allowed.push_back(entry);
        EXPECT_EQ(allowed, c.allowedEntries) << c.what;
        EXPECT_EQ(s.incoming, c.allowedEntries.empty() ? 0 : c.benchPlace) << c.what;
        EXPECT_EQ(consoleBeepCount() - beeps, c.allowedEntries.empty() ? 1 : 0) << c.what;
        std::string name = nameOf(playerOf(1, 11 + c.benchPlace));
        EXPECT_EQ(screenText(23, 4, 9), "Entra:") << c.what;
        EXPECT_EQ(screenText(23, 11, 10 + static_cast<int>(name.size())), name) << c.what;
        if (c.allowedEntries.empty()) {  // the refused player's bench name is back in normal colours
            EXPECT_EQ(foreAt(53, 8 + c.benchPlace), 14) << c.what;
            EXPECT_EQ(backAt(53, 8 + c.benchPlace), 1) << c.what;
        }
        TearDown();
    }
}

TEST_F(SubstitutionsTest, ChooserCursorIsReverseVideoAndStopsAtTheEnds) {
    SubstitutionScreen s = screenOfClub1();
    game.teams[1].bench[4] = 0;  // three on the bench: Down stops on place 3
    game.teams[1].bench[5] = 0;
    for (const char* key : {"<Up>", "<Down>", "<Down>", "<Down>", "<Down>", "<Enter>"}) pressKey(key);
    chooseIncoming(s);

    EXPECT_EQ(s.incoming, 3);
    EXPECT_EQ(foreAt(53, 11), 1);  // yellow on blue reversed: blue on brown
    EXPECT_EQ(backAt(53, 11), 6);
    for (int row : {9, 10}) {
        EXPECT_EQ(foreAt(53, row), 14) << row;
        EXPECT_EQ(backAt(53, row), 1) << row;
    }
}

TEST_F(SubstitutionsTest, SubstitutionSwapsPlayersClosesUpTheBenchAndRecomputesStrength) {
    game.teams[1].attack = 0;
    game.teams[1].defence = 0;
    // the 4th bench player (a forward) replaces pitch entry 10 (the forward in squad place 6)
    answerKeys({"<F1>", "<Down>", "<Down>", "<Down>", "<Enter>", "<Down>", "<Down>", "<Down>", "<Down>",
                "<Down>", "<Down>", "<Down>", "<Down>", "<Down>", "<Enter>", "<Esc>"});
    showSubstitutions(1, 2);

    const Team& club = game.teams[1];
    EXPECT_EQ(game.players[playerOf(1, 15)].onPitch, 1);
    EXPECT_EQ(game.players[playerOf(1, 6)].onPitch, 0);
    const int expectedBench[5] = {12, 13, 14, 16, 0};
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(club.bench[b], expectedBench[b - 1]) << "bench place " << b;
    EXPECT_EQ(club.substitutionsLeft, 1);

    int sums[4] = {};
    const char* positions[4] = {"gr", "df", "md", "av"};
    for (int k = 1; k <= 16; ++k) {
        int p = playerOf(1, k);
        if (game.players[p].onPitch != 1) continue;
        for (int i = 0; i < 4; ++i)
            if (playsAs(p, positions[i])) sums[i] += game.players[p].strength;
    }
    EXPECT_EQ(club.defence, elevenDefence(sums[0], sums[1], sums[2], sums[3]));
    EXPECT_EQ(club.attack, elevenAttack(sums[1], sums[2], sums[3]));
    EXPECT_GT(club.attack, 0);

    // the redrawn screen: the former 5th bench player now stands in place 4, place 5 is empty
    std::string fifth = nameOf(playerOf(1, 16));
    EXPECT_EQ(screenText(12, 53, 52 + static_cast<int>(fifth.size())), fifth);
    EXPECT_EQ(screenText(13, 53, 78), std::string(26, ' '));
}

// A substitution given up half-way changes nothing and beeps once.
TEST_F(SubstitutionsTest, AnAbandonedSubstitutionChangesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"Esc while choosing who comes off", {"<F1>", "<Enter>", "<Down>", "<Esc>", "<Esc>"}},
        // a defender comes on; Enter on pitch entry 1, the goalkeeper, is refused
        {"Enter on a player who may not come off", {"<F1>", "<Enter>", "<Enter>", "<Esc>"}},
    };
    for (const Case& c : cases) {
        SetUp();
        answerKeys(c.keys);
        int beeps = consoleBeepCount();
        showSubstitutions(1, 2);

        EXPECT_EQ(game.teams[1].substitutionsLeft, 2) << c.what;
        for (int b = 1; b <= 5; ++b) EXPECT_EQ(game.teams[1].bench[b], 11 + b) << c.what;
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(game.players[playerOf(1, k)].onPitch, k <= 11 ? 1 : 0) << c.what << " " << k;
        EXPECT_EQ(consoleBeepCount() - beeps, 1) << c.what;
    }
}

TEST_F(SubstitutionsTest, KeysTypedDuringTheMatchAreDiscarded) {
    pressKey("<Esc>");  // typed while the minutes ran
    answerKeys({"<F1>", "<Enter>", "<Down>", "<Enter>", "<Esc>"});
    showSubstitutions(1, 2);
    EXPECT_EQ(game.teams[1].substitutionsLeft, 1);
}

TEST_F(SubstitutionsTest, AfterTwoSubstitutionsOnlyEscLeaves) {
    // two defenders on for the first two defenders of the pitch list, then F1 is ignored
    answerKeys({"<F1>", "<Enter>", "<Down>", "<Enter>", "<F1>", "<Enter>", "<Down>", "<Enter>", "<F1>", "<Esc>"});
    game.teams[1].bench[2] = 13;
    sample_league::setAscii(game.players[playerOf(1, 13)].position, "df");
    showSubstitutions(1, 2);

    EXPECT_EQ(game.teams[1].substitutionsLeft, 0);
    EXPECT_EQ(game.players[playerOf(1, 12)].onPitch, 1);
    EXPECT_EQ(game.players[playerOf(1, 13)].onPitch, 1);
    EXPECT_EQ(game.players[playerOf(1, 2)].onPitch, 0);
    EXPECT_EQ(game.players[playerOf(1, 5)].onPitch, 0);
    EXPECT_EQ(game.teams[1].bench[1], 14);
    EXPECT_EQ(screenText(18, 53, 66), std::string(14, ' '));
    EXPECT_EQ(screenText(19, 53, 59), "Esc Fim");
}

TEST_F(SubstitutionsTest, NoScreenForAComputerClubOrWithoutSubstitutionsLeft) {
    struct Case {
        const char* what;
        bool human;
        int substitutionsLeft;
    };
    for (const Case& c : {Case{"computer club", false, 2}, Case{"no substitutions left", true, 0}}) {
        SetUp();
        game.coaches[1].human = c.human ? 1 : 0;
        game.teams[1].substitutionsLeft = static_cast<std::int16_t>(c.substitutionsLeft);
        pressKey("<F1>");  // typed ahead: must stay queued, nothing may read or discard it
        showSubstitutions(1, 2);
        EXPECT_EQ(keyboardQueued(), 2) << c.what;
        EXPECT_EQ(screenText(7, 1, 80), std::string(80, ' ')) << c.what;
        TearDown();
    }
}

}  // namespace
