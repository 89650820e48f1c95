// The history screen on a book of two seasons: each page's texts at their places, the club
// colours and the human coach's club in the prompts' colours, the keys between pages, and a
// screen that only reads.
#include <string>
#include <vector>

#include "core/game_state.h"
#include "history/book.h"
#include "history/book_json.h"
#include "history/history_screen.h"
#include "platform/host.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

// A season of clubs "Clube 1".."Clube 32" (place order is slot order), the coach Ana at
// "Clube 30" in the fourth division.
BookSeason season(int number, int anaPlace) {
    // The season's number is worked into the scorer's goals and several records, so a check can
    // tell from a value which season a page shows. For season 2 the scorer has 19 + 2 = 21 goals
    // and the biggest win is 8-0 in round 4.
    BookSeason s;
    s.season = number;
    // Points are 19 - 2p, so each table runs from 17 for the first place down to 3 for the eighth.
    for (int d = 0; d < 4; ++d)
        for (int p = 1; p <= 8; ++p)
            s.tables[d].push_back(BookTableRow{"Clube " + std::to_string(d * 8 + p), p, 14, 9 - p, 1, 4 + p, 30 - p, 10 + p, 19 - 2 * p});
    // Rounds 4 and 5 are the semi-finals and the final. No tie is given for the quarter-finals, so
    // that heading is expected with nothing under it.
    BookCupTie semi{4, "Clube 1", "Clube 9", 0, 0, {2, 0, 1, 1}, false, false, 0, 0, "Clube 1"};
    BookCupTie final{5, "Clube 1", "Clube 17", 0, 0, {1, 1}, true, true, 4, 3, "Clube 1"};
    s.cup = {semi, final};
    s.topScorers = {BookScorer{"Zé Goleador", "Clube 30", 19 + number}};
    // Ana's place is given apart from the table, where Clube 30 is sixth (3 * 8 + 6). The career
    // page is checked against this one.
    s.coaches = {BookCoach{"Ana", "Clube 30", 4, anaPlace, number == 1 ? "stayed" : "sacked"}};
    s.records.biggestWin = BookMatch{"Clube 3", "Clube 4", 6 + number, 0, 0, false, 2 + number, 0};
    s.records.mostGoals = BookMatch{"Clube 5", "Clube 6", 5, 4, 0, true, 2, 1};
    s.records.highestGate = BookMatch{"Clube 1", "Clube 17", 0, 0, 90000 + number, true, 5, 0};
    s.records.mostPointsClub = "Clube 1";
    s.records.mostPointsDivision = 1;
    s.records.mostPoints = 17 + number;
    return s;
}

class HistoryScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int t = 1; t <= kTeamCount; ++t) {
            // The clubs in the game carry the names used in the book, converted to the screen's
            // code page, so the page can give a club of the book its colours.
            game.teams[t].name.assign(viewOf(toCp437("Clube " + std::to_string(t))));
            game.teams[t].foreColour = 15;
            // The background stays within 0 to 7: Clube 1 gets 1 and Clube 30 gets 30 % 8 = 6.
            game.teams[t].backColour = static_cast<std::int16_t>(t % 8);
        }
        appendSeason(season(1, 2));
        appendSeason(season(2, 8));
    }
};

TEST_F(HistoryScreenTest, EachPageShowsItsSeasonAndTheKeysGoBetweenThem) {
    const std::vector<unsigned char> before = stateBytes();
    // The function runs before each key is taken, with k counted from 0, so case k sees the screen
    // left by the k keys before it. Cases 5 and 7 are the season page again after Esc and are not
    // checked; the last Esc leaves the screen.
    answerKeys({"<PgUp>", "<PgUp>", "<Down>", "<F1>", "<Esc>", "<F2>", "<Esc>", "<Esc>"}, [](int k) {
        SCOPED_TRACE("before key " + std::to_string(k + 1));
        switch (k) {
            case 0:  // the last season first
                EXPECT_EQ(screenText(1), std::string(26, ' ') + "HISTORIAL - TEMPORADA 2 / 2" + std::string(27, ' '));
                EXPECT_EQ(screenText(2, 1, 20), "┌─1ª DIVISAO───────┐");
                EXPECT_EQ(screenText(3, 1, 20), "│Clube 1        17 │");
                // Place p stands on row 2 + p, so the eighth is on row 10; the fourth table begins
                // at column 61.
                EXPECT_EQ(screenText(10, 61, 80), "│Clube 32        3 │");
                // attrAt takes the column first, screenText the row. The background is in the high
                // four bits: 1 and 15 make 0x1f.
                EXPECT_EQ(attrAt(2, 3), 1 << 4 | 15);          // Clube 1 in its colours
                // By its own colours Clube 30 would be 0x6f here, so 0x0e shows that the coach's
                // club overrides them.
                EXPECT_EQ(attrAt(62, 8), 0x0e);                // Ana's Clube 30 in the prompts' colours
                EXPECT_EQ(screenText(8, 62, 75), "Clube 30      ");
                EXPECT_EQ(screenText(13, 3, 19), "QUARTOS DE FINAL ");
                EXPECT_EQ(screenText(14, 3, 19), "MEIAS FINAIS     ");
                EXPECT_EQ(screenText(15, 3, 47), "Clube 1        2-0 1-1 Clube 9               ");
                EXPECT_EQ(screenText(16, 3, 7), "FINAL");
                EXPECT_EQ(screenText(17, 3, 47), "Clube 1        1-1     Clube 17       pen.4-3");
                // A tie of one leg leaves the second leg's place blank, which keeps the away club
                // in its column.
                EXPECT_EQ(screenText(13, 50, 79), "Zé Goleador      Clube 30  21 ");
                EXPECT_EQ(screenText(25, 8, 71), "PgUp PgDn: temporadas   F1: recordes   F2: carreiras   Esc: sair");
                break;
            case 1:
                EXPECT_EQ(screenText(1, 27, 53), "HISTORIAL - TEMPORADA 1 / 2");
                EXPECT_EQ(screenText(13, 50, 79), "Zé Goleador      Clube 30  20 ");
                break;
            case 2:  // no season before the first
                EXPECT_EQ(screenText(1, 27, 53), "HISTORIAL - TEMPORADA 1 / 2");
                break;
            case 3:
                // The Down key went one season forward, as the prompt says of PgDn.
                EXPECT_EQ(screenText(1, 27, 53), "HISTORIAL - TEMPORADA 2 / 2");
                break;
            case 4:  // the records, the greatest first
                EXPECT_EQ(screenText(1, 30, 50), "RECORDES DO HISTORIAL");
                EXPECT_EQ(screenText(3, 4, 70), "2ª TEMPORADA      Clube 3        8-0     Clube 4         4ª JORNADA");
                EXPECT_EQ(screenText(4, 4, 70), "1ª TEMPORADA      Clube 3        7-0     Clube 4         3ª JORNADA");
                // Both seasons have the same 5-4, and the earlier one is listed first.
                EXPECT_EQ(screenText(9, 4, 64), "1ª TEMPORADA      Clube 5        5-4     Clube 6         TAÇA");
                EXPECT_EQ(screenText(15, 4, 64), "2ª TEMPORADA      Clube 1          90002 Clube 17        TAÇA");
                EXPECT_EQ(screenText(21, 4, 54), "2ª TEMPORADA      Clube 1         19     1ª DIVISAO");
                break;
            case 6:  // Ana's career
                EXPECT_EQ(screenText(1, 29, 50), "CARREIRA DE Ana  (1/1)");
                EXPECT_EQ(screenText(4, 4, 60), "    1       Clube 30            4        2      continuou");
                EXPECT_EQ(screenText(5, 4, 60), "    2       Clube 30            4        8      despedido");
                EXPECT_EQ(screenText(23, 4, 24), "Campeonatos ganhos: 0");
                break;
            default:
                break;
        }
    });
    // The keys and checks were only set up above; they run inside this call, which returns after
    // the last Esc.
    showHistory();
    EXPECT_EQ(stateBytes(), before);  // it only reads
}

}  // namespace
