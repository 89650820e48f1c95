// The end of a season: place money, league records, the prize screen, promotion and
// relegation by record swaps, the seeding in slot order and the champions list.
#include "season/end_season.h"

#include <string>

#include "core/game_state.h"
#include "core/season_rules.h"
#include "match/sample_league.h"
#include "season/season.h"
#include "test_support.h"

namespace {

using sample_league::nameOf;
using sample_league::playerOf;

// Final places of a division's slots 1..8 (the same in every division): first in slot 3,
// second in slot 5, seventh in slot 2, eighth in slot 4.
const int kFinalPlaces[8] = {4, 7, 1, 8, 2, 6, 3, 5};

class EndSeasonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        // One best attack (slot 12, 60 goals) and one best defence (slot 30, 5 against);
        // nobody has scored, so no top-scorer prize unless a test gives goals.
        for (int t = 1; t <= kTeamCount; ++t) {
            game.teams[t].goalsFor = static_cast<std::int16_t>(10 + t);
            game.teams[t].goalsAgainst = static_cast<std::int16_t>(20 + t);
        }
        game.teams[12].goalsFor = 60;
        game.teams[30].goalsAgainst = 5;
    }

    static void finishSeasonWithPlaces() {
        for (int t = 1; t <= kTeamCount; ++t) game.teams[t].tablePosition = static_cast<std::int16_t>(kFinalPlaces[(t - 1) % 8]);
    }

    // The slot that now holds the club that started in slot `original` (its coach tells).
    static int slotNowOf(int original) {
        for (int t = 1; t <= kTeamCount; ++t)
            if (game.teams[t].coach == original) return t;
        return 0;
    }

    static std::string clubName(int t) {
        const auto& n = game.teams[t].name;
        return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
    }

    static std::string padded(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }
};

TEST_F(EndSeasonTest, TwoUpTwoDownAndEveryDivisionSeededInSlotOrder) {
    finishSeasonWithPlaces();
    std::string names[kTeamCount + 1];
    for (int t = 1; t <= kTeamCount; ++t) names[t] = clubName(t);
    endSeason();

    // The club that played the season in that slot, for every slot of the new season.
    const int kNewSlots[kTeamCount] = {
        3,  5,  7,  1,  8,  6,  11, 13,  // division 1 keeps places 1..6; 1st and 2nd of division 2
        2,  4,  15, 9,  16, 14, 19, 21,  // division 1's 7th and 8th head division 2
        10, 12, 23, 17, 24, 22, 27, 29,
        18, 20, 31, 25, 32, 30, 26, 28,  // division 4's 7th and 8th stay, in slots 31 and 32
    };
    for (int t = 1; t <= kTeamCount; ++t) {
        int from = kNewSlots[t - 1];
        EXPECT_EQ(clubName(t), names[from]) << "slot " << t;
        EXPECT_EQ(game.teams[t].coach, from) << "slot " << t << ": the whole record moved";
        EXPECT_EQ(game.teams[t].tablePosition, (t - 1) % 8 + 1) << "slot " << t;
    }
}

TEST_F(EndSeasonTest, PlaceMoneyForTheFirstDivisionOnlyAndRecordsPerDivision) {
    finishSeasonWithPlaces();
    game.teams[8].bestPosition[1] = 3;    // finishes 5th: keeps 3
    game.teams[1].bestPosition[1] = 0;    // first season there: gets 4
    game.teams[21].bestPosition[3] = 6;   // finishes 2nd: improves to 2
    game.teams[3].championships[1] = 2;   // first again
    game.teams[21].championships[3] = 1;  // second this time
    endSeason();

    struct Expected {
        int original;        // slot the club played the season in
        std::int32_t money;  // its money afterwards
    };
    const Expected kMoney[] = {
        {3, 1200000},  // champion of division 1
        {5, 700000},   // runner-up
        {7, 500000},   // third
        {1, 200000},   // fourth: nothing
        {11, 200000},  // champion of division 2: promotion, no money
        {12, 400000},  // best attack
        {30, 400000},  // best defence
    };
    for (const Expected& e : kMoney) EXPECT_EQ(game.teams[slotNowOf(e.original)].money, e.money) << e.original;

    EXPECT_EQ(game.teams[slotNowOf(8)].bestPosition[1], 3);
    EXPECT_EQ(game.teams[slotNowOf(1)].bestPosition[1], 4);
    EXPECT_EQ(game.teams[slotNowOf(21)].bestPosition[3], 2);
    EXPECT_EQ(game.teams[slotNowOf(21)].bestPosition[2], 0);  // promoted: no place in division 2 yet
    EXPECT_EQ(game.teams[slotNowOf(3)].championships[1], 3);
    EXPECT_EQ(game.teams[slotNowOf(21)].championships[3], 1);
    for (int original : {11, 19, 27})  // the winners of divisions 2..4 count as champions too
        EXPECT_EQ(game.teams[slotNowOf(original)].championships[(original - 1) / 8 + 1], 1) << original;
    EXPECT_EQ(game.teams[slotNowOf(5)].championships[1], 0);
}

TEST_F(EndSeasonTest, ChampionsListFillsFromTheEndWithTheWinnerNotTheSlot) {
    finishSeasonWithPlaces();  // the champion plays in slot 3 and moves to slot 1
    std::string winner = clubName(3);
    endSeason();
    EXPECT_EQ(game.champion, 3);
    EXPECT_EQ(fromCp437(std::string(reinterpret_cast<const char*>(game.leagueChampions[20].teamName.chars),
                                    game.leagueChampions[20].teamName.length)),
              winner);
    EXPECT_EQ(game.leagueChampions[20].coach, 3);
    for (int k = 1; k <= 19; ++k) {
        EXPECT_EQ(game.leagueChampions[k].coach, 0) << k;
        EXPECT_EQ(game.leagueChampions[k].teamName.length, 0) << k;
    }

    // Twenty more seasons, each won by the club in slot 1: the first champion is dropped.
    for (int season = 2; season <= 21; ++season) {
        sample_league::setText(game.teams[1].name, "Campeao " + std::to_string(season));
        endSeason();
    }
    auto entry = [](int k) {
        const auto& n = game.leagueChampions[k].teamName;
        return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
    };
    EXPECT_EQ(entry(1), "Campeao 2");
    EXPECT_EQ(entry(19), "Campeao 20");
    EXPECT_EQ(entry(20), "Campeao 21");
}

TEST_F(EndSeasonTest, PrizeScreenListsTiesAndPaysEveryTiedClub) {
    game.teams[5].goalsFor = 70;  // two best attacks
    game.teams[20].goalsFor = 70;
    game.players[playerOf(9, 12)].seasonGoals = 15;  // two top scorers of one club
    game.players[playerOf(9, 13)].seasonGoals = 15;
    game.players[playerOf(2, 12)].seasonGoals = 9;
    rebuildScorerList();
    game.teams[13].cupStatus = 1;  // both in the cup: the later one is written over the other
    game.teams[22].cupStatus = 1;
    paySeasonPrizes();
    showSeasonPrizes();

    EXPECT_EQ(charAt(2, 2), 201);
    EXPECT_EQ(screenText(3, 3, 78), std::string(28, ' ') + "PREMIOS DA TEMPORADA" + std::string(28, ' '));
    EXPECT_EQ(screenText(6, 2, 26), "╔═VENCEDOR DO CAMPEONATO═");
    EXPECT_EQ(screenText(7, 3, 39), " " + padded(clubName(1), 34) + " ║");
    EXPECT_EQ(foreAt(4, 7), game.teams[1].foreColour);
    EXPECT_EQ(backAt(37, 7), game.teams[1].backColour % 8);
    EXPECT_EQ(foreAt(38, 7), 14);  // the box's own yellow on red after the padding
    EXPECT_EQ(backAt(38, 7), 4);
    EXPECT_EQ(screenText(6, 41, 59), "╔═VENCEDOR DA TAÇA═");
    EXPECT_EQ(screenText(7, 43, 78), padded(clubName(22), 35) + " ");
    EXPECT_EQ(foreAt(77, 7), game.teams[22].foreColour);

    EXPECT_EQ(screenText(10, 2, 28), "┌─MELHOR ATAQUE (70 GOLOS)─");
    EXPECT_EQ(screenText(11, 4, 38), padded(clubName(5), 34) + " ");
    EXPECT_EQ(screenText(12, 4, 38), padded(clubName(20), 34) + " ");
    EXPECT_EQ(screenText(13, 2, 3), "└─");  // the box grew by one row for the tie
    EXPECT_EQ(charAt(39, 13), 217);
    EXPECT_EQ(screenText(10, 41, 66), "┌─MELHOR DEFESA (5 GOLOS)─");
    EXPECT_EQ(screenText(11, 43, 78), padded(clubName(30), 35) + " ");
    EXPECT_EQ(charAt(41, 12), 192);

    EXPECT_EQ(screenText(15, 20, 48), "┌─MELHOR MARCADOR (15 GOLOS)─");
    for (int row : {16, 17}) {
        int player = playerOf(9, row == 16 ? 12 : 13);
        EXPECT_EQ(screenText(row, 22, 59), padded(nameOf(player), 20) + padded(clubName(9), 17) + " ") << row;
        EXPECT_EQ(foreAt(58, row), game.teams[9].foreColour) << row;
    }
    EXPECT_EQ(charAt(20, 18), 192);
    EXPECT_EQ(charAt(60, 18), 217);

    const std::int32_t kMoney[kTeamCount + 1] = {
        0,      200000, 200000, 200000, 200000, 400000, 200000, 200000, 200000,
        600000, 200000, 200000, 200000, 200000, 200000, 200000, 200000,  // club 9: two scorers
        200000, 200000, 200000, 400000, 200000, 200000, 200000, 200000,
        200000, 200000, 200000, 200000, 200000, 400000, 200000, 200000,  // club 30: best defence
    };
    for (int t = 1; t <= kTeamCount; ++t) EXPECT_EQ(game.teams[t].money, kMoney[t]) << t;
}

TEST_F(EndSeasonTest, TooManyTopScorersAreCutSoTheBoxEndsOnTheLastRow) {
    // One club each for attack and defence (m = 1): twelve scorers leave room for ten names.
    for (int t = 25; t <= 30; ++t)
        for (int k : {12, 13}) game.players[playerOf(t, k)].seasonGoals = 7;
    rebuildScorerList();
    paySeasonPrizes();
    showSeasonPrizes();
    EXPECT_EQ(screenText(14, 20, 47), "┌─MELHOR MARCADOR (7 GOLOS)─");
    EXPECT_EQ(screenText(24, 22, 59), padded(nameOf(playerOf(29, 13)), 20) + padded(clubName(29), 17) + " ");
    EXPECT_EQ(charAt(20, 25), 192);
    EXPECT_EQ(charAt(60, 25), 217);
    EXPECT_EQ(screenText(3, 31, 50), "PREMIOS DA TEMPORADA");  // nothing scrolled
    for (int t = 25; t <= 29; ++t) EXPECT_EQ(game.teams[t].money, 600000) << t;  // shown or not, paid
    EXPECT_EQ(game.teams[30].money, 800000);
}

TEST_F(EndSeasonTest, NobodyScoredShowsAnEmptyTopScorerBoxAndPaysNoScorerPrize) {
    rebuildScorerList();
    ASSERT_EQ(game.scorerList[1], 0);
    paySeasonPrizes();
    showSeasonPrizes();
    EXPECT_EQ(screenText(14, 20, 47), "┌─MELHOR MARCADOR (0 GOLOS)─");
    EXPECT_EQ(charAt(20, 15), 192);
    EXPECT_EQ(screenText(16, 20, 60), std::string(41, ' '));
    std::int32_t total = 0;
    for (int t = 1; t <= kTeamCount; ++t) total += game.teams[t].money;
    EXPECT_EQ(total, 32 * 200000 + 2 * 200000);  // only best attack and best defence
}

TEST_F(EndSeasonTest, ASeasonWithoutGoalsTiesEveryClubWithoutScrollingTheScreen) {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].goalsFor = game.teams[t].goalsAgainst = 0;
    rebuildScorerList();
    paySeasonPrizes();
    showSeasonPrizes();
    EXPECT_EQ(screenText(3, 31, 50), "PREMIOS DA TEMPORADA");
    EXPECT_EQ(screenText(10, 4, 26), "MELHOR ATAQUE (0 GOLOS)");
    EXPECT_EQ(screenText(24, 4, 38), padded(clubName(14), 34) + " ");  // the 14th club is the last one listed
    EXPECT_EQ(screenText(24, 43, 78), padded(clubName(14), 35) + " ");
    EXPECT_EQ(charAt(2, 25), 192);
    EXPECT_EQ(charAt(79, 25), 217);
    for (int t = 1; t <= kTeamCount; ++t) EXPECT_EQ(game.teams[t].money, 600000) << t;
}

}  // namespace
