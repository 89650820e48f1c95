// The cup draw and the shared cup screens: who meets whom, the reveal, the tie list in both
// modes, the clubs through with the winner's prize and honour, the presentation of the final.
#include "cup/draw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "match/sample_league.h"
#include "platform/random.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

std::string nameText(int team) {
    const auto& n = game.teams[team].name;
    return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.used()));
}

std::string padded(const std::string& text, int width) {
    return text + std::string(static_cast<std::size_t>(width) - text.size(), ' ');
}

class CupDrawTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = 1;
    }

    static std::vector<int> drawnSlots(int count) {
        std::vector<int> slots;
        for (int s = 1; s <= count; ++s) slots.push_back(game.cupDraw[s]);
        return slots;
    }
};

// The clubs through shown, the round closed, the next one drawn and revealed.
void closeRoundAsACupDayDoes() {
    showCupQualifiers();
    closeCupRound();
    drawCup();
    showCupDraw();
}

TEST_F(CupDrawTest, OpponentIsTheOtherSlotOfTheTieAndZeroOutsideTheDraw) {
    const int draw[] = {5, 17, 32, 1};
    for (int i = 0; i < 4; ++i) game.cupDraw[i + 1] = static_cast<std::int16_t>(draw[i]);
    EXPECT_EQ(cupOpponentOf(5), 17);
    EXPECT_EQ(cupOpponentOf(17), 5);
    EXPECT_EQ(cupOpponentOf(32), 1);
    EXPECT_EQ(cupOpponentOf(1), 32);
    EXPECT_EQ(cupOpponentOf(9), 0);
    game.cupDraw[32] = 9;
    game.cupDraw[31] = 12;
    EXPECT_EQ(cupOpponentOf(9), 12);
}

TEST_F(CupDrawTest, TheFirstRoundPlacesAllClubsAndTheRevealEmptiesTheList) {
    game.cupSize = 16;
    std::vector<std::string> listBeforeReveal;
    std::vector<long> waits;
    onWait([&](long ms) {
        if (ms == 0) return;
        if (waits.empty())
            for (int row = 15; row <= 22; ++row) listBeforeReveal.push_back(screenText(row, 1, 80));
        waits.push_back(ms);
    });
    drawCup();
    showCupDraw();
    std::vector<int> slots = drawnSlots(32);
    std::vector<int> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    for (int t = 1; t <= 32; ++t) EXPECT_EQ(sorted[t - 1], t);

    // The frames, the title, and the participants n/2 to a column before the reveal.
    EXPECT_EQ(screenText(1, 1, 80), "┌" + [] { std::string s; for (int i = 0; i < 77; ++i) s += "─"; return s; }() + "┐ ");
    EXPECT_EQ(screenText(2, 27, 51), "SORTEIO DOS JOGOS DA TACA");
    EXPECT_EQ(screenText(13, 1, 1) + screenText(14, 1, 1) + screenText(23, 79, 79), "└┌┘");
    ASSERT_EQ(listBeforeReveal.size(), 8u);
    EXPECT_EQ(listBeforeReveal[0], "│ " + padded(nameText(1), 18) + padded(nameText(9), 18) + padded(nameText(17), 18) +
                                       padded(nameText(25), 22) + "│ ");
    EXPECT_EQ(listBeforeReveal[7].substr(0, 4 + 14), "│ " + padded(nameText(8), 14));  // "│" is 3 bytes

    // After the reveal every tie stands in its half and the list is empty.
    for (int k = 1; k <= 16; ++k) {
        int row = 4 + (k - 1) % 8 + 1;
        int x = k <= 8 ? 3 : 44;
        EXPECT_EQ(screenText(row, x, x + 13), padded(nameText(slots[2 * k - 2]), 14)) << "tie " << k;
        EXPECT_EQ(screenText(row, x + 17, x + 30), padded(nameText(slots[2 * k - 1]), 14)) << "tie " << k;
    }
    for (int row = 15; row <= 22; ++row) EXPECT_EQ(screenText(row, 2, 78), std::string(77, ' ')) << row;
    // Blue on green for the screen and the blanked list, each club in its own colours.
    EXPECT_EQ(foreAt(27, 2) * 16 + backAt(27, 2), 1 * 16 + 2);
    EXPECT_EQ(foreAt(3, 15) * 16 + backAt(3, 15), 1 * 16 + 2);
    int firstHome = slots[0];
    EXPECT_EQ(foreAt(3, 5), game.teams[firstHome].foreColour % 16);
    EXPECT_EQ(backAt(3, 5), game.teams[firstHome].backColour % 8);
    std::vector<long> expectedWaits(32, 1000);  // a second before each club of a tie
    expectedWaits.push_back(5000);
    EXPECT_EQ(waits, expectedWaits);
}

TEST_F(CupDrawTest, ALaterRoundDrawsExactlyTheClubsStillInTheCup) {
    std::vector<int> still;
    for (int t = 1; t <= kTeamCount; ++t) {
        game.teams[t].cupStatus = t % 4 == 1 || t % 4 == 2 ? 1 : 0;
        if (game.teams[t].cupStatus == 1) still.push_back(t);
    }
    for (int s = 1; s <= 32; ++s) game.cupDraw[s] = 7;  // the last round's draw is emptied first
    game.cupSize = 8;
    drawCup();
    showCupDraw();
    std::vector<int> slots = drawnSlots(16);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, still);
    for (int s = 17; s <= 32; ++s) EXPECT_EQ(game.cupDraw[s], 0) << s;
    // frames of 4 inner rows each; the list in rows 11..14
    EXPECT_EQ(screenText(9, 1, 1) + screenText(10, 1, 1) + screenText(15, 79, 79), "└┌┘");
}

// Only a damaged saved game can hold a cup whose clubs do not fill the round: the draw must
// neither wait for ever for a place nor reveal a club that is not there.
TEST_F(CupDrawTest, ARoundWithTooFewOrTooManyClubsIsDrawnAsFarAsItGoes) {
    for (int clubs : {15, 17}) {
        SCOPED_TRACE(clubs);
        for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t <= clubs ? 1 : 0;
        game.cupSize = 8;
        drawCup();
        showCupDraw();
        int filled = 0;
        for (int s = 1; s <= 16; ++s) filled += game.cupDraw[s] != 0 ? 1 : 0;
        EXPECT_EQ(filled, std::min(clubs, 16));
    }
}

TEST_F(CupDrawTest, TheFinalIsDrawnSilentlyAndAfterItTheWinnerStaysInSlotOne) {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 12 || t == 30 ? 1 : 0;
    game.cupSize = 1;
    std::vector<long> waits;
    onWait([&](long ms) { waits.push_back(ms); });
    writeAt(1, 1, "x"_cp);
    drawCup();
    showCupDraw();
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(screenText(1, 1, 1), "x");
    std::vector<int> finalists = drawnSlots(2);
    std::sort(finalists.begin(), finalists.end());
    EXPECT_EQ(finalists, (std::vector<int>{12, 30}));

    game.teams[12].cupStatus = 0;
    game.cupSize = 0;
    drawCup();
    showCupDraw();
    EXPECT_EQ(game.cupDraw[1], 30);
    EXPECT_EQ(game.cupDraw[2], 0);
    EXPECT_EQ(waits, (std::vector<long>{5000}));
}

TEST_F(CupDrawTest, TheTieListHeadingNamesTheRoundAndTheLeg) {
    struct Case {
        int ties, leg;
        const char* heading;
    };
    const Case cases[] = {
        {16, 1, "1ª ELIMINATORIA (1ª MAO)"}, {8, 2, "2ª ELIMINATORIA (2ª MAO)"},
        {4, 2, "QUARTOS DE FINAL  (2ª MAO)"}, {2, 1, "MEIAS FINAIS (1ª MAO)"}, {1, 1, "FINAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        game.cupSize = static_cast<std::int16_t>(c.ties);
        for (int s = 1; s <= 2 * c.ties; ++s) game.cupDraw[s] = static_cast<std::int16_t>(s);
        showCupTies(c.leg, CupTiesMode::results);
        // centred between columns 3 and 78
        int length = static_cast<int>(toCp437(c.heading).size());
        int x = (3 + 78 - length) / 2;
        EXPECT_EQ(screenText(3, x, x + length - 1), c.heading);
        EXPECT_EQ(screenText(3, x - 1, x - 1) + screenText(3, x + length, x + length), "  ");
        EXPECT_EQ(screenText(c.ties + 7, 2, 2) + screenText(c.ties + 7, 79, 79), "└┘");
    }
}

TEST_F(CupDrawTest, BeforeASecondLegTheListShowsTheFirstLegInTheHomeClubsOrderAndTakesTheGates) {
    game.cupSize = 2;
    game.currentRound = 12;
    const int draw[] = {3, 20, 7, 8};
    for (int i = 0; i < 4; ++i) game.cupDraw[i + 1] = static_cast<std::int16_t>(draw[i]);
    game.teams[3].firstLegGoals = 1;   // club 20 won the first leg 3-1 at its own ground
    game.teams[20].firstLegGoals = 3;
    game.teams[8].cupStatus = 0;       // a settled tie leaves its row empty
    std::int32_t moneyBefore = game.teams[3].money;
    takeCupGates();
    showCupTies(2, CupTiesMode::preMatch);
    EXPECT_EQ(screenText(7, 3, 16), padded(nameText(3), 14));
    EXPECT_EQ(screenText(7, 23, 36), padded(nameText(20), 14));
    EXPECT_EQ(screenText(7, 19, 20), "  ");  // no scores before the match
    EXPECT_EQ(screenText(7, 44, 48), "(1:3)");
    const GateRecord& gate = game.teams[3].gateHistory[5];
    EXPECT_GT(gate.spectators, 0);
    EXPECT_EQ(gate.matchKind, 0);
    EXPECT_TRUE(sameText(gate.opponentName, game.teams[20].name));
    EXPECT_EQ(game.teams[3].money, moneyBefore + gate.receipts);
    std::string crowd = std::to_string(gate.spectators);
    EXPECT_EQ(screenText(7, 72, 77), std::string(6 - crowd.size(), ' ') + crowd);
    EXPECT_EQ(screenText(8, 3, 78), std::string(76, ' '));

    // In results mode the scores are shown and the gate is only read back.
    game.teams[3].matchGoals = 2;
    game.teams[20].matchGoals = 11;
    showCupTies(2, CupTiesMode::results);
    EXPECT_EQ(screenText(7, 19, 20) + "|" + screenText(7, 39, 40), " 2|11");
    // the scores yellow on blue, the bracket green on blue, the names in their clubs' colours
    EXPECT_EQ(foreAt(20, 7) * 16 + backAt(20, 7), 14 * 16 + 1);
    EXPECT_EQ(foreAt(45, 7) * 16 + backAt(45, 7), 2 * 16 + 1);
    EXPECT_EQ(foreAt(23, 7), game.teams[20].foreColour % 16);
    EXPECT_EQ(screenText(7, 72, 77), std::string(6 - crowd.size(), ' ') + crowd);
    EXPECT_EQ(game.teams[3].money, moneyBefore + gate.receipts);
}

TEST_F(CupDrawTest, QualifiersAreListedByDivisionCreditedAndTheNextRoundDrawn) {
    // Four clubs through, from divisions 2 and 4 only.
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 10 || t == 12 || t == 27 || t == 31 ? 1 : 0;
    game.cupSize = 4;
    std::string shownBeforeTheDraw[8];
    onWait([&](long ms) {
        if (ms != 7000) return;
        shownBeforeTheDraw[0] = screenText(3, 32, 47);
        for (int row = 4; row <= 10; ++row) shownBeforeTheDraw[row - 3] = screenText(row, 3, 40);
    });
    closeRoundAsACupDayDoes();
    EXPECT_EQ(shownBeforeTheDraw[0], "EQUIPAS APURADAS");
    EXPECT_EQ(shownBeforeTheDraw[2], "2ª DIVISAO  " + padded(nameText(10), 26));
    EXPECT_EQ(shownBeforeTheDraw[3], std::string(12, ' ') + padded(nameText(12), 26));
    EXPECT_EQ(shownBeforeTheDraw[4], std::string(38, ' '));
    EXPECT_EQ(shownBeforeTheDraw[5], "4ª DIVISAO  " + padded(nameText(27), 26));
    EXPECT_EQ(shownBeforeTheDraw[6], std::string(12, ' ') + padded(nameText(31), 26));
    EXPECT_EQ(shownBeforeTheDraw[7], std::string(38, ' '));
    for (int t : {10, 12, 27, 31}) EXPECT_GT(game.coaches[t].merit, 0.0) << t;
    EXPECT_EQ(game.coaches[11].merit, 0.0);
    EXPECT_EQ(game.cupSize, 2);
    std::vector<int> semis = drawnSlots(4);
    std::sort(semis.begin(), semis.end());
    EXPECT_EQ(semis, (std::vector<int>{10, 12, 27, 31}));
    EXPECT_EQ(game.cupWinners[1].coach, 0);  // no winner before the final
}

TEST_F(CupDrawTest, TheWinnerIsPaidAndJoinsTheWinnersAndTheTwentyFirstPushesTheOldestOut) {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = t == 6 ? 1 : 0;
    for (int k = 1; k <= 19; ++k) game.cupWinners[k].coach = static_cast<std::int16_t>(k);
    std::int32_t moneyBefore = game.teams[6].money;
    game.cupSize = 1;
    closeRoundAsACupDayDoes();
    EXPECT_EQ(game.teams[6].money, moneyBefore + 500000);
    EXPECT_EQ(game.cupWinners[20].coach, 6);
    EXPECT_TRUE(sameText(game.cupWinners[20].teamName, game.teams[6].name));
    EXPECT_EQ(game.cupSize, 0);
    EXPECT_EQ(game.cupDraw[1], 6);
    EXPECT_NE(screenText(3, 2, 79).find("VENCEDOR DA TACA"), std::string::npos);
    EXPECT_EQ(screenText(5, 3, 13), "1ª DIVISAO ");
    EXPECT_EQ(screenText(5, 15, 28), padded(nameText(6), 14));

    // The list is full: the oldest entry goes and the newest is the twenty-first winner.
    game.coaches[7].merit = 0;
    game.teams[6].cupStatus = 0;
    game.teams[7].cupStatus = 1;
    game.cupSize = 1;
    closeRoundAsACupDayDoes();
    EXPECT_EQ(game.cupWinners[1].coach, 2);
    EXPECT_EQ(game.cupWinners[19].coach, 6);
    EXPECT_EQ(game.cupWinners[20].coach, 7);
    EXPECT_TRUE(sameText(game.cupWinners[20].teamName, game.teams[7].name));
}

TEST_F(CupDrawTest, TheFinalIsPresentedWithTheClubsEachFinalistKnockedOut) {
    const int firstOpponents[4] = {17, 3, 25, 9};
    const int secondOpponents[4] = {30, 22, 14, 4};
    for (int r = 1; r <= 4; ++r) {
        game.teams[5].cupOpponent[r] = static_cast<std::int16_t>(firstOpponents[r - 1]);
        game.teams[11].cupOpponent[r] = static_cast<std::int16_t>(secondOpponents[r - 1]);
    }
    std::vector<std::string> presentation, knockedOut;
    std::vector<long> waits;
    onWait([&](long ms) {
        if (ms == 0) return;
        waits.push_back(ms);
        if (ms != 5000) return;
        for (int row = 5; row <= 21; ++row) presentation.push_back(screenText(row, 1, 80));
        for (int row = 17; row <= 20; ++row) knockedOut.push_back(screenText(row, 21, 34) + "|" + screenText(row, 46, 59));
    });
    showCupFinal(5, 11);
    EXPECT_EQ(waits, (std::vector<long>{5000, 7000, 10000}));
    ASSERT_EQ(presentation.size(), 17u);
    EXPECT_EQ(presentation[0].substr(0, 11 + 3), std::string(11, ' ') + "╔");
    EXPECT_NE(presentation[2].find("FINAL DA TACA"), std::string::npos);
    EXPECT_NE(presentation[4].find(nameText(5) + "     -     " + nameText(11)), std::string::npos);
    EXPECT_NE(presentation[10].find("EQUIPAS ELIMINADAS"), std::string::npos);
    ASSERT_EQ(knockedOut.size(), 4u);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(knockedOut[r - 1], padded(nameText(firstOpponents[r - 1]), 14) + "|" +
                                         padded(nameText(secondOpponents[r - 1]), 14))
            << "round " << r;
}

}  // namespace
