// The round's scores: expected goals, the order of the dice, goal minutes, results and tables.
#include "match/simulation.h"

#include <cstring>
#include <vector>

#include "core/rules.h"
#include "platform/random.h"
#include "squad_builder.h"
#include "test_support.h"

namespace {

using SimulationTest = GameTest;

// The string needs at least five letters, as a shorter one would be read past its end. Letter 0
// goes to entry 1, the oldest result, and letter 4 to entry 5, the newest.
void setForm(int team, const char* letters) {
    for (int i = 1; i <= 5; ++i) game.teams[team].form[i] = static_cast<std::uint8_t>(letters[i - 1]);
}

std::string formOf(int team) {
    std::string s;
    for (int i = 1; i <= 5; ++i) s += static_cast<char>(game.teams[team].form[i]);
    return s;
}

// This also resets the form to five draws, so a test that wants another form has to call setForm
// afterwards.
void setStrength(int team, int attack, int defence) {
    game.teams[team].attack = static_cast<std::int16_t>(attack);
    game.teams[team].defence = static_cast<std::int16_t>(defence);
    setForm(team, "eeeee");
}

TEST_F(SimulationTest, FormBalanceCountsWinsAgainstDefeats) {
    // A 'v' counts 1, a 'd' counts -1 and any other letter nothing: "vdvex" gives 2 - 1 = 1.
    const std::pair<const char*, int> cases[] = {{"eeeee", 0}, {"vvvvv", 5}, {"ddddd", -5}, {"vdvex", 1}};
    for (const auto& c : cases) {
        setForm(1, c.first);
        EXPECT_EQ(formBalance(1), c.second) << c.first;
    }
}

TEST_F(SimulationTest, ExpectedGoalsFromAttackDefenceFormAndDivision) {
    struct Case {
        int home, away;          // team indexes: the home club's division divides
        int homeAttack, homeDefence;
        const char* homeForm;
        int awayAttack, awayDefence;
        const char* awayForm;
        int eH, eA;
    };
    // The values in the comments fit (3 * 141 - 249) / 40 = 4.35 at home and (2.5 * 141 - 249) /
    // 60 = 1.725 away. The division's divisor comes next and the fraction is dropped: 4.35 / 0.9 =
    // 4.83 gives 4, and 1.725 / 2.0 = 0.86 gives 0. Results below zero become 0.
    const Case cases[] = {
        {1, 2, 141, 249, "eeeee", 141, 249, "eeeee", 2, 0},     // 4.35 / 2.0 and 1.725 / 2.0
        {25, 26, 141, 249, "eeeee", 141, 249, "eeeee", 4, 1},   // divided by 0.9
        {17, 18, 141, 249, "eeeee", 141, 249, "eeeee", 4, 1},   // 4.35 and 1.725
        {17, 18, 141, 249, "vvvvv", 141, 249, "vvvvv", 8, 3},   // +55 at home: 8.475; +35 away: 3.18
        {17, 18, 141, 249, "ddddd", 141, 249, "ddddd", 0, 0},   // 0.225 and a negative term
        {17, 18, 900, 0, "eeeee", 900, 0, "eeeee", 11, 11},     // 67.5 and 37.5 cut to 11
        {9, 10, 0, 300, "eeeee", 0, 300, "eeeee", 0, 0},
    };
    for (const Case& c : cases) {
        // The order matters: setStrength writes "eeeee" into the form, so the case's own form must
        // be set after it.
        setStrength(c.home, c.homeAttack, c.homeDefence);
        setStrength(c.away, c.awayAttack, c.awayDefence);
        setForm(c.home, c.homeForm);
        setForm(c.away, c.awayForm);
        EXPECT_EQ(expectedHomeGoals(c.home, c.away), c.eH) << c.home << " v " << c.away << " " << c.homeForm;
        EXPECT_EQ(expectedAwayGoals(c.home, c.away), c.eA) << c.home << " v " << c.away << " " << c.awayForm;
    }
    EXPECT_DOUBLE_EQ(divisionDivisor(2), 1.5);
    EXPECT_DOUBLE_EQ(divisionDivisor(3), 1.0);
}

TEST_F(SimulationTest, TheDiceOfARoundComeMatchByMatchInTheirOrder) {
    // Divisions 1 and 4: identical clubs (eH 2, eA 0 and eH 4, eA 1); divisions 2 and 3: no chances.
    for (int t = 1; t <= 32; ++t) {
        bool playing = divisionOf(t) == 1 || divisionOf(t) == 4;
        setStrength(t, playing ? 141 : 0, playing ? 249 : 0);
        game.teams[t].matchGoals = 7;  // last round's score is forgotten
    }
    game.currentRound = 1;
    const double none = 4;  // no goal from any die
    // Two chances of range 3 are followed by dice of range 5, 5, 8 and 8. The first 0 is a goal
    // for club 4, the 1 is none; the zeros on a 5 and an 8 bring one goal to either side, and the
    // final 2 one to both, hence 3-2.
    std::vector<double> values = {0, 1, 0, 4, 0, 2};           // 4 v 2: a chance, 5, 8, both: 3-2
    // Each of these matches uses two chances and four further dice, so three of them take 18
    // values.
    values.insert(values.end(), 18, none);                    // the other three of division 1
    // With no chances a match still rolls its four further dice: eight matches take 32 values.
    values.insert(values.end(), 32, none);                    // divisions 2 and 3
    // The first pairing is again 4 v 2, shifted by 24. It has 4 + 1 = 5 chances before the four
    // further dice, so nine values; the three matches after it take 27.
    values.insert(values.end(), {1, 1, 1, 1, 0, 4, 4, 4, 3});  // 28 v 26: only the away chance; 3 is no shared goal
    values.insert(values.end(), 27, none);
    randomQueueValues(values);
    randomStartLog();
    simulateRoundGoals();

    std::vector<int> expectedRanges;
    const std::vector<int> bonus = {5, 5, 8, 8};
    for (int d = 1; d <= 4; ++d)
        for (int k = 0; k < 4; ++k) {
            int chances = d == 1 ? 2 : (d == 4 ? 5 : 0);
            expectedRanges.insert(expectedRanges.end(), chances, 3);
            expectedRanges.insert(expectedRanges.end(), bonus.begin(), bonus.end());
        }
    std::vector<int> ranges;
    for (const RandomDraw& d : randomLog()) ranges.push_back(d.range);
    // Comparing the whole list of ranges also catches a die too many or too few, which would shift
    // the queued values for the matches after it.
    EXPECT_EQ(ranges, expectedRanges);
    EXPECT_EQ(game.teams[4].matchGoals, 3);
    EXPECT_EQ(game.teams[2].matchGoals, 2);
    EXPECT_EQ(game.teams[28].matchGoals, 0);
    EXPECT_EQ(game.teams[26].matchGoals, 1);
    for (int t : {1, 8, 9, 20, 32}) EXPECT_EQ(game.teams[t].matchGoals, 0) << "team " << t;
}

TEST_F(SimulationTest, GoalsTakeDistinctMinutesOfTheirDivision) {
    game.teams[1].matchGoals = 11;
    game.teams[2].matchGoals = 15;  // more than 11 is cut to 11
    game.teams[9].matchGoals = 3;
    game.teams[32].matchGoals = 2;
    // Entry 200 lies in division 3 and club 5 in division 1, so a leftover would fail both the
    // division check and the count for club 5.
    game.goalMinute[200] = 5;       // last round's minutes are cleared
    randomSeed(3);
    spreadGoalMinutes();
    int goalsOf[33] = {};
    for (int i = 1; i <= 360; ++i) {
        int t = game.goalMinute[i];
        if (t == 0) continue;
        // Entries 1 to 90 give division 1 and entry 91 gives division 2; subtracting 1 first keeps
        // entry 90 in its own block.
        EXPECT_EQ(divisionOf(t), (i - 1) / 90 + 1) << "minute entry " << i;
        ++goalsOf[t];
    }
    EXPECT_EQ(goalsOf[1], 11);
    EXPECT_EQ(goalsOf[2], 11);
    EXPECT_EQ(goalsOf[9], 3);
    EXPECT_EQ(goalsOf[32], 2);
    EXPECT_EQ(goalsOf[5], 0);
    // Spreading uses the scores up and leaves them at 0, ready to be counted again minute by
    // minute.
    for (int t = 1; t <= 32; ++t) EXPECT_EQ(game.teams[t].matchGoals, 0);
}

TEST_F(SimulationTest, ATakenMinuteIsDrawnAgainInTeamIndexOrder) {
    game.teams[3].matchGoals = 2;
    game.teams[1].matchGoals = 1;
    game.teams[9].matchGoals = 1;
    // A die of v means minute v + 1. Club 1 takes minute 5 with the first 4; club 3 hits it twice,
    // then gets minute 10 from the 9, hits minute 5 again and gets minute 1 from the 0. The last 4
    // is free for club 9, whose division has its own minutes. That makes seven dice.
    randomQueueValues({4, 4, 4, 9, 4, 0, 4});
    randomStartLog();
    spreadGoalMinutes();
    EXPECT_EQ(game.goalMinute[5], 1);   // team 1 draws first
    EXPECT_EQ(game.goalMinute[10], 3);  // minute 5 twice taken
    EXPECT_EQ(game.goalMinute[1], 3);
    EXPECT_EQ(game.goalMinute[95], 9);  // the same minute in another division
    EXPECT_EQ(randomLog().size(), 7u);
    for (const RandomDraw& d : randomLog()) EXPECT_EQ(d.range, 90);
}

TEST_F(SimulationTest, ResultsGoIntoTableFormMeritAndSupporters) {
    game.currentRound = 3;
    for (int t = 1; t <= 32; ++t) {
        game.teams[t].coach = static_cast<std::int16_t>(t);
        game.coaches[t].gamesCoached = 4;
        game.teams[t].tablePosition = static_cast<std::int16_t>(divisionSlot(t));
        setForm(t, "eeeee");
    }
    // Division 1 of round 3: 4 v 7, 5 v 6, 8 v 2, 1 v 3; every squad weighs 20 + 10 + 30 + 40/4.
    for (int t = 1; t <= 8; ++t) {
        addPlayer(t, "gr", 20);
        addPlayer(t, "df", 10);
        addPlayer(t, "md", 30);
        addPlayer(t, "av", 40);
    }
    // Each row holds the home club, the away club, the home goals and the away goals.
    const int scores[][4] = {{4, 7, 3, 1}, {5, 6, 0, 2}, {8, 2, 1, 1}, {1, 3, 0, 0}};
    for (const auto& s : scores) {
        game.teams[s[0]].matchGoals = static_cast<std::int16_t>(s[2]);
        game.teams[s[1]].matchGoals = static_cast<std::int16_t>(s[3]);
    }
    setForm(4, "deevd");
    setForm(7, "vvvvv");
    game.teams[4].points = 5;
    game.teams[4].goalsFor = 6;
    // Supporters: positions are slots here, so team 1 is first, team 2 second, team 32 eighth.
    game.teams[1].supporters = 40000;
    game.teams[2].supporters = 30001;
    game.teams[3].supporters = 60000;
    game.teams[32].supporters = 10000;
    game.teams[3].tablePosition = 1;
    // One value is queued per club, in team order, and the drawn value is added to a base to give
    // the club's target for supporters.
    std::vector<double> targets(32, 0.0);
    targets[0] = 1500;
    targets[1] = 2999;
    targets[2] = 7;
    randomQueueValues(targets);
    randomStartLog();
    recordRoundResults();

    const Team& t4 = game.teams[4];
    EXPECT_EQ(t4.wins, 1);
    EXPECT_EQ(t4.points, 7);
    EXPECT_EQ(t4.goalsFor, 9);
    EXPECT_EQ(t4.goalsAgainst, 1);
    // The form moves one place to the left and the new result enters at the end: "deevd" loses its
    // first 'd' and gains a 'v'.
    EXPECT_EQ(formOf(4), "eevdv");
    EXPECT_EQ(formOf(7), "vvvvd");
    EXPECT_EQ(game.teams[7].defeats, 1);
    EXPECT_EQ(game.teams[7].points, 0);
    EXPECT_EQ(game.teams[6].points, 2);
    EXPECT_EQ(formOf(5), "eeeed");
    EXPECT_EQ(formOf(6), "eeeev");
    for (int t : {8, 2, 1, 3, 9, 32}) {
        EXPECT_EQ(game.teams[t].draws, 1) << "team " << t;
        EXPECT_EQ(game.teams[t].points, 1) << "team " << t;
        EXPECT_EQ(formOf(t), "eeeee") << "team " << t;
    }
    EXPECT_EQ(t4.roundGoalsFor[3], 3);
    EXPECT_EQ(t4.roundGoalsAgainst[3], 1);
    EXPECT_EQ(game.teams[7].roundGoalsFor[3], 1);
    EXPECT_EQ(game.teams[7].roundGoalsAgainst[3], 3);
    EXPECT_EQ(game.teams[2].roundGoalsFor[3], 1);
    EXPECT_EQ(t4.roundGoalsFor[2], 0);

    // Merit: 2 for a home win, 3 for an away win, 1 and 2 for a draw, over 70.
    const double merits[9] = {0, 1.0 / 70, 2.0 / 70, 2.0 / 70, 2.0 / 70, 0, 3.0 / 70, 0, 1.0 / 70};
    for (int t = 1; t <= 8; ++t) EXPECT_DOUBLE_EQ(game.coaches[t].merit, merits[t]) << "coach " << t;
    EXPECT_DOUBLE_EQ(game.coaches[9].merit, 0.0);  // no squad to weigh the draw by
    for (int c = 1; c <= 32; ++c) EXPECT_EQ(game.coaches[c].gamesCoached, 5);

    ASSERT_EQ(randomLog().size(), 32u);
    for (const RandomDraw& d : randomLog()) EXPECT_EQ(d.range, 3000);
    // Supporters move a tenth of the way to the target: (62500 - 40000) / 10 = 2250.
    EXPECT_EQ(game.teams[1].supporters, 42250);  // target 1500 + 61000
    EXPECT_EQ(game.teams[2].supporters, 33100);  // target 60999: + 3099.8 truncated
    // This case shows that the step is cut and not the sum: 60000 - 199 is 59801, while cutting
    // 59800.7 would give 59800.
    EXPECT_EQ(game.teams[3].supporters, 59801);  // target 58007: - 199.3 truncated toward zero
    EXPECT_EQ(game.teams[32].supporters, 9400);  // target 4000
}

TEST_F(SimulationTest, CreditCoachDividesTheForwardAverageByFourAsAReal) {
    game.teams[1].coach = 5;
    game.coaches[5].merit = 1.0;
    addPlayer(1, "gr", 20);
    addPlayer(1, "df", 10);
    addPlayer(1, "df", 11);  // the defenders' average is truncated to 10
    addPlayer(1, "md", 30);
    addPlayer(1, "av", 42);  // 42 / 4 = 10.5
    creditCoach(1, 3);
    // The weight is 20 + 10 + 30 + 10.5 = 70.5. An integer division of the forwards would make it
    // 70, and an untruncated defenders' average 71. The credit is added to the merit already held.
    EXPECT_DOUBLE_EQ(game.coaches[5].merit, 1.0 + 3 / 70.5);
}

struct TableCounters {
    int points, goalsFor, goalsAgainst, wins;
};

void setCounters(int team, TableCounters c) {
    Team& club = game.teams[team];
    club.points = static_cast<std::int16_t>(c.points);
    club.goalsFor = static_cast<std::int16_t>(c.goalsFor);
    club.goalsAgainst = static_cast<std::int16_t>(c.goalsAgainst);
    club.wins = static_cast<std::int16_t>(c.wins);
}

// Division 1: 8 and 3 level on points and difference, 8 with more goals; 6 and 2 apart on wins;
// 1, 4 and 7 level on everything.
void setDivisionOneCounters() {
    // Clubs 8 and 3 both have 4 points and a difference of 2, and 4 goals beat 3. Club 5 has the
    // same points but a difference of 1. Clubs 6 and 2 differ only in wins.
    setCounters(1, {0, 0, 0, 0});
    setCounters(2, {2, 1, 0, 0});
    setCounters(3, {4, 3, 1, 2});
    setCounters(4, {0, 0, 0, 0});
    setCounters(5, {4, 2, 1, 2});
    setCounters(6, {2, 1, 0, 1});
    setCounters(7, {0, 0, 0, 0});
    setCounters(8, {4, 4, 2, 2});
}

// Element s - 1 is the place of the division's club s, not the club at that place, so the expected
// lists are the inverse of the table order.
std::vector<int> divisionPlaces(int division) {
    std::vector<int> places;
    for (int s = 1; s <= 8; ++s) places.push_back(game.teams[firstTeamOf(division) + s - 1].tablePosition);
    return places;
}

TEST_F(SimulationTest, TablesSortByPointsDifferenceGoalsAndWinsFromTeamOrderInRoundOne) {
    setDivisionOneCounters();
    // The old places are reversed on purpose: if round 1 used them for ties, clubs 1, 4 and 7
    // would come out as 7, 4, 1, and division 2 would run backwards.
    for (int t = 1; t <= 32; ++t) game.teams[t].tablePosition = static_cast<std::int16_t>(9 - divisionSlot(t));
    game.currentRound = 1;
    sortDivisionTables();
    // Order 8, 3, 5, 6, 2, 1, 4, 7; given as the place of teams 1..8.
    EXPECT_EQ(divisionPlaces(1), (std::vector<int>{6, 5, 2, 7, 3, 4, 8, 1}));
    EXPECT_EQ(divisionPlaces(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(SimulationTest, TiesKeepThePreviousTableAfterRoundOne) {
    setDivisionOneCounters();
    // Clubs 4, 7 and 1 were sixth, seventh and eighth and keep those places because their counters
    // are level. The other clubs move by their counters, such as club 8 from fifth to first.
    const int previous[8] = {8, 1, 2, 6, 3, 4, 7, 5};  // 4, 7 and 1 in that order before
    for (int t = 1; t <= 8; ++t) game.teams[t].tablePosition = static_cast<std::int16_t>(previous[t - 1]);
    for (int t = 9; t <= 16; ++t) game.teams[t].tablePosition = static_cast<std::int16_t>(17 - t);
    game.currentRound = 2;
    sortDivisionTables();
    EXPECT_EQ(divisionPlaces(1), (std::vector<int>{8, 5, 2, 6, 3, 4, 7, 1}));
    // Division 2 has empty counters throughout, so its reversed table must come back unchanged.
    EXPECT_EQ(divisionPlaces(2), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
}

}  // namespace
