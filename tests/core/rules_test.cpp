// The shared rules: divisions and places of the slots at the block edges, the ticket tables,
// and who counts as a human club.
#include "core/rules.h"

#include <cstring>
#include <random>

#include "core/game_state.h"
#include "platform/random.h"
#include "test_support.h"

namespace {

TEST(RulesTest, SlotsFallIntoBlocksOfEight) {
    struct Case {
        int team, division, slot;
    };
    const Case cases[] = {{1, 1, 1}, {8, 1, 8}, {9, 2, 1}, {16, 2, 8}, {17, 3, 1}, {24, 3, 8}, {25, 4, 1}, {32, 4, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(divisionOf(c.team), c.division) << c.team;
        EXPECT_EQ(divisionSlot(c.team), c.slot) << c.team;
        EXPECT_EQ(firstTeamOf(c.division) + c.slot - 1, c.team) << c.team;
    }
}

// The base price of a ticket for a few matches: dearer up the divisions, and in the cup dearer
// the fewer ties a round has.
TEST(RulesTest, TicketPricesByDivisionAndByCupRound) {
    struct Case {
        const char* match;
        double base;   // what the rules ask for it
        double price;  // what it costs
    };
    const Case cases[] = {
        {"a first-division match", kLeagueTicketPrice[1], 20.0},
        {"a second-division match", kLeagueTicketPrice[2], 17.0},
        {"a fourth-division match", kLeagueTicketPrice[4], 13.0},
        {"the cup's first round, 16 ties", cupTicketPrice(16), 13.0},
        {"the last 16, 8 ties", cupTicketPrice(8), 15.0},
        {"the semi-finals, 2 ties", cupTicketPrice(2), 20.0},
        {"the final", cupTicketPrice(1), 40.0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.base, c.price) << c.match;
}

class RulesStateTest : public GameTest {};

TEST_F(RulesStateTest, ARandomClubOfADivisionIsAnyOfItsEightFromOneDraw) {
    for (int d = 1; d <= kDivisionCount; ++d) {
        std::vector<int> seen(kTeamCount + 1);
        for (int i = 0; i < 400; ++i) {
            randomStartLog();
            const int club = randomClubOfDivision(d);
            ASSERT_EQ(randomLog().size(), 1u);
            EXPECT_EQ(randomLog()[0].range, kClubsPerDivision);
            ASSERT_EQ(divisionOf(club), d) << club;
            ++seen[club];
        }
        for (int t = firstTeamOf(d); t < firstTeamOf(d) + kClubsPerDivision; ++t) EXPECT_GT(seen[t], 0) << t;
    }
}

TEST_F(RulesStateTest, AClubIsHumanWhenTheCoachItNamesIs) {
    game.teams[30].coach = 33;  // a coach from beyond the first 32
    game.coaches[33].human = 1;
    game.coaches[30].human = 1;  // the slot's own number means nothing
    game.teams[31].coach = 30;
    game.teams[29].coach = 29;
    EXPECT_TRUE(isHuman(30));
    EXPECT_TRUE(isHuman(31));
    EXPECT_FALSE(isHuman(29));
    game.teams[29].coach = 0;  // no coach at all
    EXPECT_FALSE(isHuman(29));
}

TEST_F(RulesStateTest, TheLastClubInTheCupIsTheOneStillInItAndNoneWhileTwoAre) {
    for (int t = 1; t <= kTeamCount; ++t) game.teams[t].cupStatus = 0;
    EXPECT_EQ(lastClubInCup(), 0) << "every club out";
    game.teams[17].cupStatus = 1;
    EXPECT_EQ(lastClubInCup(), 17);
    game.teams[32].cupStatus = 3;  // a tie level at a checkpoint is still in
    EXPECT_EQ(lastClubInCup(), 0) << "two clubs still in: the cup has not ended";
    game.teams[17].cupStatus = 0;
    EXPECT_EQ(lastClubInCup(), 32) << "the last slot counts too";
}

// The position field read as one number: only a field of length 2 holding one of the four
// codes counts, whatever the bytes past its length or a letter that shares the code's low bits.
TEST_F(RulesStateTest, APositionCountsOnlyWhenTheWholeFieldHoldsItsCode) {
    struct Case {
        std::uint8_t length;
        char first, second;
        PositionIndex expected;
    };
    const Case cases[] = {
        {2, 'g', 'r', kGk},          {2, 'd', 'f', kDf},          {2, 'm', 'd', kMd},
        {2, 'a', 'v', kAv},          {2, 'a', 'r', kNoPosition},  {2, 'o', 'r', kNoPosition},
        {2, 'G', 'R', kNoPosition},  {2, 'l', 'd', kNoPosition},  {2, 'i', 'v', kNoPosition},
        {1, 'g', 'r', kNoPosition},  {3, 'g', 'r', kNoPosition},  {0, 'g', 'r', kNoPosition},
        {255, 'd', 'f', kNoPosition}, {2, '\0', '\0', kNoPosition},
    };
    const char* codes[] = {kGoalkeeper, kDefender, kMidfielder, kForward};
    for (const Case& c : cases) {
        auto& field = game.players[7].position;
        field.length = c.length;
        field.chars[0] = static_cast<std::uint8_t>(c.first);
        field.chars[1] = static_cast<std::uint8_t>(c.second);
        EXPECT_EQ(positionIndexOf(7), c.expected) << int(c.length) << c.first << c.second;
        for (int i = 0; i < kPositionCount; ++i)
            EXPECT_EQ(playsAs(7, codes[i]), c.expected == i) << int(c.length) << c.first << c.second << codes[i];
    }
}

// Foreigners: the codes in use are compared, not the bytes past their length.
TEST_F(RulesStateTest, AForeignerIsAPlayerWhoseCodeInUseDiffersFromTheClubs) {
    struct Case {
        const char* player;  // the four bytes of the field: length, then three characters
        const char* club;
        bool foreign;
    };
    const Case cases[] = {
        {"\3POR", "\3POR", false}, {"\2POX", "\2POR", false}, {"\2POR", "\3POR", true},
        {"\3POR", "\3POX", true},  {"\0ABC", "\0XYZ", false}, {"\x09POR", "\3POR", false},  // a long length counts as full
        {"\1P\0\0", "\1Q\0\0", true},
    };
    for (const Case& c : cases) {
        auto& mine = game.players[3].nationality;
        auto& theirs = game.teams[5].nationality;
        mine.length = static_cast<std::uint8_t>(c.player[0]);
        theirs.length = static_cast<std::uint8_t>(c.club[0]);
        for (int i = 0; i < 3; ++i) {
            mine.chars[i] = static_cast<std::uint8_t>(c.player[i + 1]);
            theirs.chars[i] = static_cast<std::uint8_t>(c.club[i + 1]);
        }
        EXPECT_EQ(isForeigner(3, 5), c.foreign) << c.player + 1 << " / " << c.club + 1;
    }
}

// The packed position and nationality numbers against the plain comparisons of the fields, on
// random fields: lengths from 0 to 255, letters near the codes' and any byte.
TEST_F(RulesStateTest, PackedCodesAnswerAsThePlainComparisonsOnRandomFields) {
    std::mt19937 gen(21);
    auto byte = [&](const char* likely) {
        const int len = static_cast<int>(std::strlen(likely));
        return static_cast<std::uint8_t>(gen() % 4 != 0 ? likely[gen() % len] : gen() % 256);
    };
    auto length = [&] { return static_cast<std::uint8_t>(gen() % 3 != 0 ? gen() % 5 : gen() % 256); };
    const char* codes[] = {kGoalkeeper, kDefender, kMidfielder, kForward};
    for (int round = 0; round < 20000; ++round) {
        auto& field = game.players[7].position;
        field.length = length();
        field.chars[0] = byte("gdmaGorl");
        field.chars[1] = byte("rfdvRx");
        int plainIndex = kNoPosition;
        for (int i = 0; i < kPositionCount; ++i) {
            const bool plain = field.length == 2 && field.chars[0] == codes[i][0] && field.chars[1] == codes[i][1];
            ASSERT_EQ(playsAs(7, codes[i]), plain) << int(field.length) << field.chars[0] << field.chars[1];
            if (plain) plainIndex = i;
        }
        ASSERT_EQ(positionIndexOf(7), plainIndex) << int(field.length) << field.chars[0] << field.chars[1];

        auto& mine = game.players[3].nationality;
        auto& theirs = game.teams[5].nationality;
        mine.length = length();
        theirs.length = gen() % 2 == 0 ? mine.length : length();
        for (int i = 0; i < 3; ++i) {
            mine.chars[i] = byte("PORESX");
            theirs.chars[i] = gen() % 2 == 0 ? mine.chars[i] : byte("PORESX");
        }
        ASSERT_EQ(isForeigner(3, 5), !sameText(mine, theirs)) << round;
    }
}

}  // namespace
