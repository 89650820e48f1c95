// Coach sackings: who is at risk, which club sacks, the free coach or the lured one, the human
// coach's answer, and the "CHICOTADAS PSICOLOGICAS" screen.
#include "season/sackings.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "match/sample_league.h"
#include "test_presenter.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

class SackingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        const char* const kFreeCoaches[4] = {"Livre Antunes", "Livre Bessa", "Livre Coimbra", "Livre Dinis"};
        for (int c = 33; c <= 36; ++c) sample_league::setAscii(game.coaches[c].name, kFreeCoaches[c - 33]);
        for (int c = 1; c <= 32; ++c) game.coaches[c].gamesCoached = 6;
        game.currentRound = 5;
        longWaits = 0;
        onWait([this](long ms) {
            if (ms == 10000) ++longWaits;
        });
    }

    // Lost the last match, two defeats more than wins, third or lower, six matches in charge.
    static void putAtRisk(int t, double merit) {
        Team& team = game.teams[t];
        const char form[] = "eeedd";
        for (int i = 1; i <= 5; ++i) team.form[i] = static_cast<std::uint8_t>(form[i - 1]);
        if (team.tablePosition <= 2) team.tablePosition = 3;
        game.coaches[team.coach].merit = merit;
    }

    static std::string coachName(int c) {
        const auto& n = game.coaches[c].name;
        return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
    }
    static std::string clubName(int t) {
        const auto& n = game.teams[t].name;
        return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
    }
    // The text of an announcement row inside its box, without the blanks that end it.
    static std::string boxLine(int y) {
        std::string text = screenText(y, 4, 78);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    static std::vector<int> drawRanges() {
        std::vector<int> ranges;
        for (const RandomDraw& d : randomLog()) ranges.push_back(d.range);
        return ranges;
    }

    int longWaits = 0;  // waits of 10 s seen
};

TEST_F(SackingsTest, WorstCoachesGoOneByOneEachAnnouncedInItsOwnBox) {
    putAtRisk(24, 2.0);  // division 3: (5 - 3) x 2.0 / 7
    putAtRisk(27, 4.0);  // division 4: the same score, a later slot
    putAtRisk(29, 3.9);  // the lowest
    randomStartLog();
    randomQueueValues({2, 4, 32, 33, 34});  // three rounds; coach 5 is not free, so a second draw
    coachSackings();

    EXPECT_EQ(drawRanges(), (std::vector<int>{4, 36, 36, 36, 36}));
    EXPECT_EQ(game.teams[29].coach, 33);
    EXPECT_EQ(game.teams[24].coach, 34);
    EXPECT_EQ(game.teams[27].coach, 35);
    for (int c = 33; c <= 35; ++c) {
        EXPECT_EQ(game.coaches[c].merit, 0.0);
        EXPECT_EQ(game.coaches[c].gamesCoached, 0);
    }
    EXPECT_EQ(game.coaches[29].merit, 3.9);  // the sacked coach keeps his record
    EXPECT_EQ(game.coaches[29].gamesCoached, 6);

    EXPECT_EQ(screenText(3, 29, 51), "CHICOTADAS PSICOLOGICAS");
    EXPECT_EQ(charAt(2, 2), 218);
    const int kSacked[3] = {29, 24, 27};
    for (int i = 0; i < 3; ++i) {
        int y = 7 + 4 * i;
        EXPECT_EQ(charAt(2, y), 218) << y;
        EXPECT_EQ(charAt(79, y + 3), 217) << y;
        EXPECT_EQ(boxLine(y + 1), coachName(kSacked[i]) + " foi despedido do " + clubName(kSacked[i]));
        EXPECT_EQ(boxLine(y + 2), "Para o seu lugar foi escolhido " + coachName(33 + i));
    }
    EXPECT_EQ(screenText(8, 4, 34), "Mister Ancaes foi despedido do ");
    EXPECT_EQ(screenText(9, 3, 48), " Para o seu lugar foi escolhido Livre Antunes ");
    EXPECT_EQ(foreAt(4, 8), 14);  // yellow on red
    EXPECT_EQ(backAt(4, 8), 4);
    EXPECT_EQ(longWaits, 1);
    EXPECT_EQ(whereX(), 1);
    EXPECT_EQ(whereY(), 1);
}

// One rule of the protection changed on a club that is otherwise at risk.
struct RiskCase {
    const char* what;
    const char* form;         // the last five results
    int tablePosition;
    int gamesCoached;
    int round;
    int cupStatus;
    std::int32_t money;
    bool sacked;
};
const RiskCase kRiskCases[] = {
    {"at risk", "eeedd", 4, 6, 5, 0, 200000, true},
    {"latest result a win", "dddev", 4, 6, 5, 0, 200000, false},
    {"as many wins as defeats", "vdvde", 4, 6, 5, 0, 200000, false},
    {"second place", "eeedd", 2, 6, 5, 0, 200000, false},
    {"first place", "eeedd", 1, 6, 5, 0, 200000, false},
    {"three matches in charge", "eeedd", 4, 3, 5, 0, 200000, false},
    {"four matches in charge", "eeedd", 4, 4, 5, 0, 200000, true},
    {"in the cup before round 10", "eeedd", 4, 6, 9, 1, 200000, true},
    {"in the cup from round 10", "eeedd", 4, 6, 10, 1, 200000, false},
    {"out of the cup in round 10", "eeedd", 4, 6, 10, 0, 200000, true},
    {"no money", "eeedd", 4, 6, 5, 0, 0, false},
    {"in debt", "eeedd", 4, 6, 5, 0, -1, false},
    {"one unit of money", "eeedd", 4, 6, 5, 0, 1, true},
};

TEST_F(SackingsTest, ProtectionRules) {
    for (const RiskCase& c : kRiskCases) {
        SCOPED_TRACE(c.what);
        resetEverything();
        SetUp();
        Team& team = game.teams[28];  // division 4: never lures, always a free coach
        for (int i = 1; i <= 5; ++i) team.form[i] = static_cast<std::uint8_t>(c.form[i - 1]);
        team.tablePosition = static_cast<std::int16_t>(c.tablePosition);
        game.coaches[28].gamesCoached = static_cast<std::int16_t>(c.gamesCoached);
        game.coaches[28].merit = 1.0;
        game.currentRound = static_cast<std::int16_t>(c.round);
        team.cupStatus = static_cast<std::int16_t>(c.cupStatus);
        team.money = c.money;
        randomStartLog();
        randomQueueValues({0, 32});
        coachSackings();
        EXPECT_EQ(team.coach, c.sacked ? 33 : 28);
        EXPECT_EQ(drawRanges(), c.sacked ? (std::vector<int>{4, 36}) : (std::vector<int>{4}));
        EXPECT_EQ(longWaits, c.sacked ? 1 : 0);
        randomStopScript();
    }
}

// The club to sack at slot s and place p, with a candidate in slot 30 (place 3) at risk too,
// a little lower in the league and better rated.
struct OfferCase {
    int slot;
    int tablePosition;
    int candidateGames;  // matches the candidate's coach has had at his club
    enum { FreeCoach, Exchange, Nothing } outcome;
};
const OfferCase kOfferCases[] = {
    {23, 3, 11, OfferCase::Exchange},   // 3 + 46 < 50
    {23, 4, 11, OfferCase::FreeCoach},  // 4 + 46 is not below 50
    {20, 8, 11, OfferCase::Exchange},   // slot 20 always offers
    {20, 8, 10, OfferCase::Nothing},    // no candidate with 11 matches: nobody is sacked
    {24, 3, 11, OfferCase::FreeCoach},  // the bottom slot of division 3 never offers
    {25, 3, 11, OfferCase::FreeCoach},  // nor does division 4
};

TEST_F(SackingsTest, WellPlacedClubsLureACoachFromALowerClub) {
    for (const OfferCase& c : kOfferCases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " place " + std::to_string(c.tablePosition));
        resetEverything();
        SetUp();
        int s = c.slot;
        putAtRisk(s, 0.1);
        game.teams[s].tablePosition = static_cast<std::int16_t>(c.tablePosition);
        putAtRisk(30, 50.0);
        game.teams[30].tablePosition = 3;
        game.coaches[30].gamesCoached = static_cast<std::int16_t>(c.candidateGames);
        randomQueueValues({0, 32});
        coachSackings();

        if (c.outcome == OfferCase::Exchange) {
            EXPECT_EQ(game.teams[s].coach, 30);
            EXPECT_EQ(game.teams[30].coach, s);
            EXPECT_EQ(game.coaches[30].merit, 0.0);
            EXPECT_EQ(game.coaches[s].merit, 0.0);
            EXPECT_EQ(game.coaches[s].gamesCoached, 0);
            EXPECT_EQ(boxLine(8), coachName(s) + " foi despedido do " + clubName(s));
            EXPECT_EQ(boxLine(9), "Troca com " + coachName(30) + " (" + clubName(30) + ")");
        } else if (c.outcome == OfferCase::FreeCoach) {
            EXPECT_EQ(game.teams[s].coach, 33);
            EXPECT_EQ(game.teams[30].coach, 30);
        } else {
            EXPECT_EQ(game.teams[s].coach, s);
            EXPECT_EQ(game.teams[30].coach, 30);
            EXPECT_EQ(longWaits, 0);
        }
        randomStopScript();
    }
}

TEST_F(SackingsTest, AHumanCoachIsAskedAndMayRefuse) {
    for (char answer : {'n', 's'}) {
        SCOPED_TRACE(answer);
        resetEverything();
        SetUp();
        putAtRisk(20, 0.1);
        game.teams[20].tablePosition = 8;
        putAtRisk(30, 50.0);
        game.teams[30].tablePosition = 3;
        game.coaches[30].gamesCoached = 11;
        game.coaches[30].human = 1;
        std::string question;
        int questionFore = -1;
        testSetKeySource([&] {
            if (!question.empty()) return false;
            question = screenText(25);
            questionFore = foreAt(3, 25);
            keyboardPush('x');  // not an answer
            keyboardPush(static_cast<std::uint8_t>(answer));
            return true;
        });
        randomQueueValues({0, 32});
        coachSackings();

        EXPECT_EQ(question, "  " + coachName(30) + " : quer ir treinar o " + clubName(20) + " (s/n) ?" +
                                std::string(80 - 2 - 29 - coachName(30).size() - clubName(20).size(), ' '));
        EXPECT_EQ(questionFore, game.teams[30].foreColour);
        EXPECT_EQ(screenText(25), std::string(80, ' '));
        EXPECT_EQ(backAt(40, 25), 1);  // cleared in yellow on blue
        if (answer == 'n') {
            EXPECT_EQ(game.teams[20].coach, 20);  // the club keeps its coach this round
            EXPECT_EQ(game.teams[30].coach, 30);
            EXPECT_EQ(game.coaches[30].gamesCoached, 11);
            EXPECT_EQ(longWaits, 0);
        } else {
            EXPECT_EQ(game.teams[20].coach, 30);
            EXPECT_EQ(game.teams[30].coach, 20);
            EXPECT_EQ(longWaits, 1);
        }
        testSetKeySource({});
        randomStopScript();
    }
}

TEST_F(SackingsTest, AFreeHumanCoachIsHiredWithoutBeingAsked) {
    game.coaches[34].human = 1;
    putAtRisk(26, 1.0);
    randomStartLog();
    randomQueueValues({0, 32, 33});  // coach 33 is free but no person: drawn again
    coachSackings();  // a question would wait for a key that never comes
    EXPECT_EQ(game.teams[26].coach, 34);
    EXPECT_EQ(drawRanges(), (std::vector<int>{4, 36, 36}));
    EXPECT_EQ(boxLine(9), "Para o seu lugar foi escolhido Livre Bessa");
}

TEST_F(SackingsTest, OneLeagueRoundInTwoBringsTheSackings) {
    // a roll of ten sides: 0..4 bring them, 5..9 do not
    for (int roll = 0; roll < 10; ++roll) {
        randomQueueValues({static_cast<double>(roll)});
        randomStartLog();
        EXPECT_EQ(rollForSackings(), roll <= 4) << roll;
        ASSERT_EQ(randomLog().size(), 1u);
        EXPECT_EQ(randomLog()[0].range, 10);
    }
}

}  // namespace
