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

// The turn starts by cutting the cash back to the cap, for a human coach's office as for the
// computer's turn; a club below it keeps what it has.
TEST_F(MatchDayTest, TheTurnStartsWithTheMoneyCutBackToTheCap) {
    struct Case {
        bool human;
        std::int32_t money;
        std::int32_t kept;
    };
    for (const Case& c : {Case{false, 120000000, kMoneyCap}, Case{true, 150000000, kMoneyCap},
                          Case{false, kMoneyCap - 1, kMoneyCap - 1}}) {
        SetUp();
        shrinkSquad(6, 13);  // a squad this small sells nobody
        for (int k = 1; k <= 13; ++k) game.players[playerAt(6, k)].lockRounds = 10;  // nor talks salaries
        game.teams[6].money = c.money;
        game.coaches[game.teams[6].coach].human = c.human ? 1 : 0;
        std::int32_t shown = 0;
        if (c.human) {
            onWait([&shown](long) {
                if (shown == 0) shown = game.teams[6].money;
            });
        }
        answerKeys({"<A-F3>"});  // the office is left with the strongest eleven
        SquadBook book;
        takeTurnAndPay(6, kLeagueDay, book);
        EXPECT_EQ(game.teams[6].money, c.kept - wageBill(6)) << c.money;
        if (c.human) {
            EXPECT_EQ(shown, kMoneyCap) << "the office opens with the capped cash";
        }
        TearDown();
    }
}

}  // namespace
