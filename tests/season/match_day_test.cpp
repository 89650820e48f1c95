// A club's turn on a match day and the wages paid after it.
#include "season/match_day.h"

#include "club/squad_sums.h"
#include "core/rules.h"
#include "club/market_league.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

using namespace market_league;

class MatchDayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        build();
    }
};

// The wages are those of the squad after the turn: the reviews' new salaries count, whatever
// the book held before the turn.
TEST_F(MatchDayTest, AClubPaysTheWagesOfItsSquadAfterItsTurn) {
    shrinkSquad(6, 13);  // a squad this small sells nobody: the money moves by the wages alone
    for (int k = 1; k <= 13; ++k) game.players[playerAt(6, k)].salary = static_cast<std::uint16_t>(1000 + 100 * k);
    SquadBook book;
    const std::int32_t before = sumsOf(book, 6).wages;
    randomSeed(5);
    takeTurnAndPay(6, kLeagueDay, book);
    EXPECT_NE(wageBill(6), before);  // the reviews changed salaries
    EXPECT_EQ(game.teams[6].money, kRichClub - wageBill(6));
    EXPECT_EQ(sumsOf(book, 6).wages, wageBill(6));
}

}  // namespace
