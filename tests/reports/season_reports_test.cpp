// The season reports: what each writes where, the rounds walked and put back, the cut of the
// top scorers, the singular and plural lines of the honours.
#include "reports/season_reports.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/rules.h"
#include "match/fixtures.h"
#include "match/sample_league.h"
#include "screen/colours.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

constexpr int kClub = 3;  // "Ribamar", division 1

using sample_league::kClubNames;

class SeasonReportsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
    }
};

std::string score(int goalsFor, int goalsAgainst) { return std::to_string(goalsFor) + ":" + std::to_string(goalsAgainst); }

// The text at (x, y) is exactly s, with a blank after it.
void expectWritten(int x, int y, const std::string& s) {
    const int n = static_cast<int>(toCp437(s).size());
    EXPECT_EQ(screenText(y, x, x + n), s + " ") << "at (" << x << "," << y << ")";
}

// Columns from..to of a row holding these texts at these columns, blanks elsewhere.
std::string fields(int from, int to, const std::vector<std::pair<int, std::string>>& texts) {
    std::vector<std::string> cells(static_cast<std::size_t>(to - from + 1), " ");
    for (const auto& [column, text] : texts) {
        const std::string cp = toCp437(text);
        for (std::size_t i = 0; i < cp.size(); ++i) cells[static_cast<std::size_t>(column - from) + i] = fromCp437(cp.substr(i, 1));
    }
    std::string row;
    for (const std::string& c : cells) row += c;
    return row;
}

std::string colours(int team) { return std::to_string(game.teams[team].backColour << 4 | game.teams[team].foreColour); }

TEST_F(SeasonReportsTest, CalendarShowsTheScoresOfThePlayedRoundsOnly) {
    Team& t = game.teams[kClub];
    for (int r = 1; r <= kRoundsPerSeason; ++r) {
        t.roundGoalsFor[r] = static_cast<std::int16_t>(r % 4);
        t.roundGoalsAgainst[r] = static_cast<std::int16_t>(r % 3);
    }
    for (char kind : {kLeagueDay, kCupDay}) {
        game.currentRound = 5;
        showCalendar(kClub, 2, kind);
        EXPECT_EQ(screenText(3, 3, 9), "Ribamar");
        const int lastPlayed = kind == kLeagueDay ? 4 : 5;
        for (int r = 1; r <= kRoundsPerSeason; ++r) {
            std::string line = std::string(kClubNames[opponentOf(kClub, r) - 1]) + (playsAtHome(kClub, r) ? " C " : " F ");
            if (r <= lastPlayed) line += score(r % 4, r % 3);
            expectWritten(3, 4 + r, line);
        }
        EXPECT_EQ(attrAt(60, 12), 0x12);  // the help panel cleared green on blue
    }
    // The opponent's calendar goes into the right half from column 25.
    game.currentRound = 1;
    showCalendar(7, 24, kLeagueDay);
    EXPECT_EQ(screenText(3, 25, 35), "Fontelas FC");
    EXPECT_EQ(screenText(5, 25, 25 + static_cast<int>(std::string(kClubNames[opponentOf(7, 1) - 1]).size()) - 1),
              kClubNames[opponentOf(7, 1) - 1]);
}

TEST_F(SeasonReportsTest, ResultsGridPutsEachHomeResultInTheHomeClubsRow) {
    for (int team = 1; team <= 8; ++team)
        for (int r = 1; r <= kRoundsPerSeason; ++r) {
            game.teams[team].roundGoalsFor[r] = static_cast<std::int16_t>((team + r) % 5);
            game.teams[team].roundGoalsAgainst[r] = static_cast<std::int16_t>((team * r) % 4);
        }
    sample_league::setText(game.teams[5].name, "Sao");
    game.currentRound = 8;
    game.currentTeam = kClub;
    pressKey("<Enter>");
    pressKey("<Esc>");
    showResultsGrid(kLeagueDay);

    EXPECT_EQ(screenText(4, 11, 20), "1ª DIVISÄO");
    EXPECT_EQ(screenText(4, 36, 41), "║Ribam");
    EXPECT_EQ(screenText(4, 48, 53), "║Sao  ");
    EXPECT_EQ(screenText(2 * 4 + 4, 10, 21), "Sporting Lua");
    // The own cell of each club holds the diagonal.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(screenText(2 * i + 4, 6 * i + 19, 6 * i + 23), "-----") << i;
    // Rounds 1..7: every pair has met once, at the home of one of them.
    int filled = 0;
    for (int r = 1; r <= 7; ++r) {
        for (int i = 1; i <= 8; ++i) {
            if (!playsAtHome(i, r)) continue;
            const int j = opponentOf(i, r);
            EXPECT_EQ(screenText(2 * i + 4, 6 * j + 20, 6 * j + 23),
                      (score((i + r) % 5, (i * r) % 4) + "    ").substr(0, 4))
                << "round " << r << " home " << i;
            ++filled;
        }
    }
    EXPECT_EQ(filled, 28);
    // Round 8 is not played yet: its home clubs' cells against their opponents are empty.
    for (int i = 1; i <= 8; ++i) {
        if (!playsAtHome(i, 8)) continue;
        EXPECT_EQ(screenText(2 * i + 4, 6 * opponentOf(i, 8) + 20, 6 * opponentOf(i, 8) + 23), "    ") << i;
    }
}

TEST_F(SeasonReportsTest, HonoursLinesTakeTheirSingularAndPluralForms) {
    Team& a = game.teams[1];
    a.seasonsInDivision[1] = 1;
    a.seasonsInDivision[3] = 2;
    a.championships[1] = 1;
    a.cupHistory[1] = 1;  // one final, no cup: the final is the line, no stage line
    a.cupHistory[2] = 3;
    Team& b = game.teams[2];
    b.seasonsInDivision[2] = 4;
    b.championships[1] = 3;
    showHonours(1, 2);
    EXPECT_EQ(screenText(3, 37, 44), "PALMARES");
    EXPECT_EQ(attrAt(37, 3), 0x21);
    expectWritten(4, 7, "Vila Serrana");
    expectWritten(4, 9, "1ª DIVISAO: 1 época");
    expectWritten(4, 10, "3ª DIVISAO: 2 épocas");
    expectWritten(40, 9, "1 campeonato da 1ª divisäo");
    expectWritten(40, 10, "1 presença na final da taça");
    EXPECT_EQ(screenText(11, 40, 78), std::string(39, ' '));
    expectWritten(4, 19, "2ª DIVISÄO: 4 épocas");
    expectWritten(40, 19, "3 campeonatos da 1ª divisäo");

    // The furthest stage of a club without a final; the second club writes " presenca".
    struct Case {
        int semis, quarters, seconds;
        const char* first;   // the line of the first club
        const char* second;  // of the second
    };
    const Case cases[] = {
        {2, 1, 1, "2 presenças nas meias-finais", "2 presenças nas meias-finais"},
        {0, 1, 5, "1 presença nos quartos-de-final", "1 presença nos quartos-de-final"},
        {0, 0, 2, "2 presenças na 2ª eliminatória", "2 presencas na 2ª eliminatória"},
        {0, 0, 1, "1 presença na 2ª eliminatória", "1 presenca na 2ª eliminatória"},
    };
    for (const Case& c : cases) {
        for (int t : {1, 2}) {
            Team& team = game.teams[t];
            team.championships[1] = 0;
            team.cupHistory[1] = 0;
            team.cupHistory[17] = t == 1 ? 2 : 0;  // cups won are counted even without a final
            team.cupHistory[2] = c.semis;
            team.cupHistory[4] = c.quarters;
            team.cupHistory[8] = c.seconds;
        }
        showHonours(1, 2);
        expectWritten(40, 9, "2 taças");
        expectWritten(40, 10, c.first);
        expectWritten(40, 19, c.second);
    }
}

TEST_F(SeasonReportsTest, TopScorersLeaveOutAGroupLevelWithTheSixteenth) {
    struct Case {
        const char* name;
        std::vector<int> goals;  // of places 1.. in order
        int shown;
    };
    std::vector<int> levelFrom12(20, 5);
    for (int j = 0; j < 11; ++j) levelFrom12[static_cast<std::size_t>(j)] = 30 - j;
    const Case cases[] = {
        {"fifteen scorers", {20, 18, 15, 15, 12, 11, 10, 9, 9, 8, 7, 6, 5, 4, 3}, 15},
        {"places 12..20 level", levelFrom12, 11},
        {"the first sixteen level", std::vector<int>(16, 4), 15},
    };
    for (const Case& c : cases) {
        resetEverything();
        sample_league::build();
        for (std::size_t j = 0; j < c.goals.size(); ++j) {
            const int player = 16 * static_cast<int>(j) + 5;  // a player of club j + 1
            game.scorerList[static_cast<int>(j) + 1] = static_cast<std::int16_t>(player);
            game.players[player].seasonGoals = static_cast<std::int16_t>(c.goals[j]);
        }
        showTopScorers();
        EXPECT_EQ(screenText(3, 30, 48), "MELHORES MARCADORES") << c.name;
        EXPECT_EQ(screenText(c.shown + 6, 20, 21), "└─") << c.name;
        EXPECT_EQ(screenText(c.shown + 5, 21, 23), (c.shown < 10 ? " " : "") + std::to_string(c.shown) + " ") << c.name;
        EXPECT_EQ(screenText(c.shown + 7, 20, 60), std::string(41, ' ')) << c.name;
    }
    // The leader in capitals; the club and the goals right after the club's name.
    std::string leader = sample_league::nameOf(5);
    for (char& ch : leader) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(screenText(6, 21, 59), fields(21, 59, {{21, " 1"}, {24, leader}, {40, "  Vila Serrana   4"}}));
    EXPECT_EQ(screenText(7, 21, 59), fields(21, 59, {{21, " 2"}, {24, sample_league::nameOf(21)}, {40, "  Porto Alvim   4"}}));
    EXPECT_EQ(std::to_string(attrAt(24, 7)), colours(2));
}

TEST_F(SeasonReportsTest, NextRoundsOfTheLastRoundListAllFourMatches) {
    game.currentRound = kRoundsPerSeason;
    pressKey("<Esc>");
    showNextRounds(kClub);
    EXPECT_EQ(screenText(2, 14, 30), "PROXIMAS JORNADAS");
    EXPECT_EQ(screenText(5, 2, 13), " 14ª JORNADA");
    for (int m = 1; m <= 4; ++m) {
        const int home = homeClubOf(1, m, kRoundsPerSeason);
        const int away = awayClubOf(1, m, kRoundsPerSeason);
        expectWritten(16, 4 + m, std::string(kClubNames[home - 1]) + " " + kClubNames[away - 1]);
        EXPECT_EQ(std::to_string(attrAt(16, 4 + m)), colours(home));
    }
    EXPECT_EQ(screenText(9, 2, 46), std::string(45, ' '));
}

TEST_F(SeasonReportsTest, ReceiptsAreOneBlankLineApartOldestFirst) {
    Team& t = game.teams[kClub];
    const struct {
        int slot;
        const char* opponent;
        int kind, price, spectators, receipts;
    } gates[] = {{3, "Porto Alvim", 1, 15, 12000, 180000}, {4, "Tojal", 2, 20, 8000, 160000}, {5, "Penedo", 1, 5, 900, 4500}};
    for (const auto& g : gates) {
        GateRecord& r = t.gateHistory[g.slot];
        sample_league::setText(r.opponentName, g.opponent);
        r.matchKind = static_cast<std::uint8_t>(g.kind);
        r.ticketPrice = static_cast<std::int16_t>(g.price);
        r.spectators = g.spectators;
        r.receipts = g.receipts;
    }
    // Whatever was on the screen before (the office) goes, in the colours current at the call.
    setColour(kRoleOffice);
    for (int y = 1; y <= 25; ++y) writeAt(1, y, "office office office"_cp);
    setColour(kClub);
    showReceipts(kClub);
    for (int y = 19; y <= 25; ++y) {
        EXPECT_EQ(screenText(y, 1, 80), std::string(80, ' ')) << y;
        for (int x : {1, 40, 80}) EXPECT_EQ(std::to_string(attrAt(x, y)), colours(kClub)) << x << "," << y;
    }
    EXPECT_EQ(screenText(2, 32, 47), "ULTIMAS RECEITAS");
    EXPECT_EQ(screenText(5, 3, 63), "ADVERSARIO        JOGO   BILHETES     ESPECTADORES    RECEITA");
    EXPECT_EQ(screenText(8, 3, 63), fields(3, 63, {{3, "Porto Alvim"}, {21, "CAMP"}, {31, " 15"}, {44, " 12000"}, {56, "  180000"}}));
    EXPECT_EQ(screenText(10, 3, 63), fields(3, 63, {{3, "Tojal"}, {21, "TAÇA"}, {31, " 20"}, {44, "  8000"}, {56, "  160000"}}));
    EXPECT_EQ(screenText(12, 3, 63), fields(3, 63, {{3, "Penedo"}, {21, "CAMP"}, {31, "  5"}, {44, "   900"}, {56, "    4500"}}));
    for (int y : {6, 7, 9, 11, 13}) EXPECT_EQ(screenText(y, 2, 79), std::string(78, ' ')) << y;
}

// The last transfer the list shows: player 40 (a midfielder of strength 33) from Ribamar to
// Penedo for 2500, looked at from the club of the tests.
void recordOneTransfer() {
    TransferRecord& tr = game.transfers[1];
    tr.player = 40;
    tr.strength = 33;
    sample_league::setText(tr.fromTeam, "Ribamar");
    sample_league::setText(tr.toTeam, "Penedo");
    tr.price = 2500;
    game.currentTeam = kClub;
}

TEST_F(SeasonReportsTest, TransfersPrizesAndWinners) {
    recordOneTransfer();
    pressKey("<Esc>");
    showTransfers();
    EXPECT_EQ(screenText(3, 24, 56), "ULTIMAS TRANSFERENCIAS REALIZADAS");
    EXPECT_EQ(screenText(9, 4, 77), fields(4, 77, {{4, sample_league::nameOf(40)}, {22, "md"}, {25, "33"}, {28, "POR"},
                                                   {36, "Ribamar"}, {54, "Penedo"}, {73, " 2500"}}));
    EXPECT_EQ(screenText(10, 4, 77), std::string(74, ' '));

    pressKey("<Esc>");
    showPrizes();
    EXPECT_EQ(screenText(7, 37, 43), "PREMIOS");
    EXPECT_EQ(screenText(14, 23, 58), fields(23, 58, {{23, " VENCEDOR DA TAÇA"}, {51, " 500000"}}));
    EXPECT_EQ(screenText(15, 23, 58), std::string(36, ' '));
    EXPECT_EQ(screenText(18, 23, 58), fields(23, 58, {{23, " MELHOR MARCADOR"}, {51, " 200000"}}));
    EXPECT_EQ(attrAt(30, 12), 0x4f);

    // Empty entries are skipped; a human coach's row is yellow, the others green.
    game.coaches[4].human = 1;
    sample_league::setAscii(game.leagueChampions[19].teamName, "Ribamar");
    game.leagueChampions[19].coach = 3;
    sample_league::setAscii(game.leagueChampions[20].teamName, "Tojal");
    game.leagueChampions[20].coach = 4;
    sample_league::setAscii(game.cupWinners[1].teamName, "Penedo");
    game.cupWinners[1].coach = 4;
    pressKey("<Esc>");
    showLastWinners();
    EXPECT_EQ(screenText(2, 31, 48), "ULTIMOS VENCEDORES");
    EXPECT_EQ(screenText(5, 4, 10) + screenText(5, 22, 34), "RibamarMister Lousao");
    EXPECT_EQ(screenText(6, 4, 8), "Tojal");
    EXPECT_EQ(screenText(5, 44, 49), "Penedo");
    EXPECT_EQ(attrAt(4, 5), 0x02);
    EXPECT_EQ(attrAt(4, 6), 0x0e);
    EXPECT_EQ(attrAt(44, 5), 0x0e);
}

// In English the list writes the position as English does and its headings in words an
// English reader knows; the columns stay where the Portuguese puts them.
TEST_F(SeasonReportsTest, TheTransfersListInEnglishWritesEnglishPositionCodes) {
    recordOneTransfer();
    InLanguage english("en");
    pressKey("<Esc>");
    showTransfers();
    EXPECT_EQ(screenText(7, 4, 78), fields(4, 78, {{4, "PLAYER"}, {24, "STR"}, {28, "NAT"}, {36, "FROM"}, {54, "TO"},
                                                   {73, "SALARY"}}));
    EXPECT_EQ(screenText(9, 4, 77), fields(4, 77, {{4, sample_league::nameOf(40)}, {22, "MF"}, {25, "33"}, {28, "POR"},
                                                   {36, "Ribamar"}, {54, "Penedo"}, {73, " 2500"}}));
}

TEST_F(SeasonReportsTest, TitlesAreListedFromTheMostDown) {
    game.teams[6].championships[1] = 1;
    game.teams[2].championships[1] = 3;
    game.teams[9].championships[1] = 1;
    game.teams[4].cupHistory[17] = 2;
    showClubTitles();
    EXPECT_EQ(screenText(2, 31, 49), "TITULOS DAS EQUIPAS");
    EXPECT_EQ(screenText(4, 8, 18), "CAMPEONATOS");
    EXPECT_EQ(screenText(5, 8, 38), "Porto Alvim" + std::string(16, ' ') + "   3");
    EXPECT_EQ(screenText(6, 8, 19), "Atletico Sor");
    EXPECT_EQ(screenText(7, 8, 17), "Moinhos SC");
    EXPECT_EQ(screenText(8, 7, 7) + screenText(8, 39, 39), "└┘");  // three clubs: box to row 8
    EXPECT_EQ(screenText(5, 43, 73), "Sporting Lua" + std::string(15, ' ') + "   2");
    EXPECT_EQ(screenText(6, 42, 42) + screenText(6, 74, 74), "└┘");

    // Coaches: counted by the stored index, listed only while at a club.
    game.leagueChampions[18].coach = 5;
    game.leagueChampions[19].coach = 5;
    game.leagueChampions[20].coach = 35;  // a coach without a club
    game.cupWinners[1].coach = 5;
    game.coaches[5].human = 1;
    showCoachTitles();
    EXPECT_EQ(screenText(2, 18, 62), "TITULOS DOS TREINADORES NAS ULTIMAS 20 EPOCAS");
    EXPECT_EQ(screenText(5, 8, 38), "Mister Ancaes" + std::string(14, ' ') + "   2");
    EXPECT_EQ(attrAt(8, 5), 0x0e);
    EXPECT_EQ(screenText(6, 8, 38), std::string(31, ' '));  // coach 35 has a title but no club
    EXPECT_EQ(screenText(7, 7, 7) + screenText(7, 39, 39), "└┘");  // two coaches counted, one listed
    EXPECT_EQ(screenText(5, 43, 73), "Mister Ancaes" + std::string(14, ' ') + "   1");
}

}  // namespace
