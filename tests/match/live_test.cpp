// The live screen of a league round: the layout, goals and scorers at their minutes, the time
// bar, and the half time that keeps the first-half goals of the first draw.
#include "match/live.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "match/gate.h"
#include "match/lineup.h"
#include "match/sample_league.h"
#include "match/scorer_table.h"
#include "platform/announcements.h"
#include "platform/console.h"
#include "platform/language.h"
#include "platform/random.h"
#include "season/league_round.h"
#include "test_support.h"

namespace {

using sample_league::playerOf;

// Round 1 in every division, home slot v away slot in listing order.
const int kRoundOnePairs[4][2] = {{4, 2}, {1, 8}, {7, 5}, {3, 6}};
// Screen rows indexed by [division - 1][match - 1], in the same match order as kRoundOnePairs. The
// skipped rows 9, 14 and 19 hold the lines between the divisions.
const int kMatchRows[4][4] = {{5, 6, 7, 8}, {10, 11, 12, 13}, {15, 16, 17, 18}, {20, 21, 22, 23}};

// Decodes the record's CP437 bytes by their stored length, so the result can be compared directly
// with what screenText returns.
std::string nameText(int team) {
    const auto& n = game.teams[team].name;
    return fromCp437(std::string(reinterpret_cast<const char*>(n.chars), n.length));
}

// Pads on the left with spaces: 1037 in width 6 gives two spaces and "1037". The value must fit
// the width, because a negative pad count would turn into a huge string length.
std::string rightAligned(long value, int width) {
    std::string s = std::to_string(value);
    return std::string(width - static_cast<int>(s.size()), ' ') + s;
}

// Takes a string rather than a char because a box-drawing glyph such as "─" is several bytes long
// in UTF-8.
std::string repeat(const std::string& glyph, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += glyph;
    return s;
}

// Starts each test in round 1 of the sample league with an eleven and a bench chosen for every
// club. Scorer tables and gates are left to the tests that need them.
class LiveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sample_league::build();
        game.currentRound = 1;
        for (int t = 1; t <= kTeamCount; ++t) {
            selectStrongestEleven(t);
            selectBench(t);
        }
    }

    // Counts the 300 ms waits of the minutes and runs the check before the chosen ones.
    void watchMinuteWaits(std::function<void(int wait)> check) {
        // The check is captured by value because it runs during later waits, after this function
        // has returned.
        onWait([this, check](long ms) {
            // Waits of other lengths are not counted. The increment comes first, so the check sees
            // wait numbers starting at 1.
            if (ms == 300) check(++minuteWaits);
        });
    }

    // With the same player in all 100 entries the scorer is known whichever entry is drawn, so the
    // test needs no queued random values.
    void fillScorerTable(int team, int player) {
        for (int k = 1; k <= 100; ++k) game.teams[team].scorerTable[k] = static_cast<std::int16_t>(player);
    }

    int minuteWaits = 0;
};

TEST_F(LiveTest, FirstDrawListsTheSixteenMatchesWithTheirGates) {
    // The gates come before the drawing because the attendance column shows lastAttendance, which
    // has to be filled by then.
    takeLeagueGates();
    drawLiveScreen(1, true);
    showLeagueZeroScores();

    EXPECT_EQ(screenText(3, 34, 43), "1ª JORNADA");
    EXPECT_EQ(screenText(2, 2, 3), "┌─");
    EXPECT_EQ(screenText(24, 78, 79), "─┘");
    for (int d = 1; d <= 4; ++d) {
        for (int k = 1; k <= 4; ++k) {
            int row = kMatchRows[d - 1][k - 1];
            // Clubs are numbered through the divisions, eight to each. Division 3, match 2 has the
            // slots {1, 8}, which gives 16 + 1 = 17 at home and 16 + 8 = 24 away, on row 16.
            int home = 8 * (d - 1) + kRoundOnePairs[k - 1][0];
            int away = 8 * (d - 1) + kRoundOnePairs[k - 1][1];
            std::string homeName = nameText(home), awayName = nameText(away);
            EXPECT_EQ(screenText(row, 3, 2 + static_cast<int>(homeName.size())), homeName) << row;
            EXPECT_EQ(screenText(row, 23, 22 + static_cast<int>(awayName.size())), awayName) << row;
            // foreAt takes the column first and then the row, while screenText takes the row first
            // and then the first and last column.
            EXPECT_EQ(foreAt(3, row), game.teams[home].foreColour) << row;
            EXPECT_EQ(foreAt(23, row), game.teams[away].foreColour) << row;
            EXPECT_EQ(screenText(row, 20, 20), "0") << row;
            EXPECT_EQ(screenText(row, 40, 40), "0") << row;
            EXPECT_GT(game.teams[home].lastAttendance, 0) << row;
            EXPECT_EQ(game.teams[home].gateHistory[5].spectators, game.teams[home].lastAttendance) << row;
            EXPECT_EQ(screenText(row, 72, 77), rightAligned(game.teams[home].lastAttendance, 6)) << row;
            EXPECT_EQ(foreAt(72, row), 14) << row;
            EXPECT_EQ(game.teams[away].gateHistory[5].receipts, 0) << "the visitors take no gate, row " << row;
        }
    }
    for (int row : {9, 14, 19}) {
        // Columns 1 to 79 are a blank, the left joint, 76 line glyphs and the right joint: 1 + 1 +
        // 76 + 1 = 79.
        EXPECT_EQ(screenText(row, 1, 79), " ├" + repeat("─", 76) + "┤") << row;
        EXPECT_EQ(foreAt(2, row), 2) << row;
    }
}

TEST_F(LiveTest, AHalfsGoalsAreScoredMinuteByMinuteAndDivisionByDivision) {
    // division 3, match 2 of round 1 is 17 v 24; club 3 plays in division 1
    const int scorer24 = playerOf(24, 12), scorer3 = playerOf(3, 12);
    for (int t = 1; t <= kTeamCount; ++t) fillScorerTable(t, playerOf(t, 12));
    for (int k = 1; k <= 100; ++k) game.teams[17].scorerTable[k] = 0;  // an empty scorer table
    // goalMinute holds 90 minutes per division, at 90 x (division - 1) + minute, and the value is
    // the scoring club. Index 187 is therefore minute 7 of division 3, and index 7 is the same
    // minute of division 1.
    game.goalMinute[180 + 7] = 24;
    game.goalMinute[7] = 3;
    game.goalMinute[180 + 8] = 17;
    game.goalMinute[180 + 30] = 24;
    game.goalMinute[180 + 46] = 24;  // the second half is not this one's
    LeagueGoal goals[kMostLeagueGoals];
    // Scoring a half needs neither gates nor a drawn screen: it reads goalMinute, updates the
    // clubs and players, and fills the caller's array with the goals in order.
    const int count = scoreLeagueHalf(1, 45, goals);

    // This has to stop the test on failure, since a fifth goal would make the loop below read past
    // the four expected entries.
    ASSERT_EQ(count, 4);
    struct Seen {
        int minute, division, slot, club, score, scorer;
        bool operator==(const Seen&) const = default;
    };
    // In minute 7 division 1 comes first, although the goal of division 3 was stored first. The
    // slot is the club's number within its division (24 - 16 = 8), and the score is the scoring
    // club's own count after the goal. A scorer of 0 means nobody was found in the empty table.
    const Seen expected[] = {{7, 1, 3, 3, 1, scorer3}, {7, 3, 8, 24, 1, scorer24}, {8, 3, 1, 17, 1, 0},
                             {30, 3, 8, 24, 2, scorer24}};
    for (int i = 0; i < count; ++i) {
        const LeagueGoal& g = goals[i];
        EXPECT_EQ((Seen{g.minute, g.division, g.slot, g.club, g.score, g.scorer}), expected[i]) << i;
    }
    EXPECT_EQ(game.teams[24].matchGoals, 2);
    EXPECT_EQ(game.teams[17].matchGoals, 1);  // the goal without a scorer counts
    EXPECT_EQ(game.players[scorer24].seasonGoals, 2);
    EXPECT_EQ(game.players[scorer3].seasonGoals, 1);
}

TEST_F(LiveTest, GoalsShowScoreAndScorerAtTheirMinute) {
    // division 3, match 2 of round 1 is 17 v 24 on row 16
    int longName = playerOf(24, 12), shortName = playerOf(24, 13);
    sample_league::setAscii(game.players[longName].name, "Duarte Vidreira");
    sample_league::setAscii(game.players[shortName].name, "Gil Orada");
    takeLeagueGates();
    drawLiveScreen(1, true);
    showLeagueZeroScores();
    // The goals are written by hand rather than taken from scoreLeagueHalf, so the display is
    // tested without the scoring that changes the records.
    const LeagueGoal goals[] = {{7, 3, 8, 24, 1, longName}, {8, 3, 1, 17, 1, 0}, {30, 3, 8, 24, 2, shortName}};

    struct Row16 {
        std::string home, away, scorer;  // columns 20, 40 and 50..68
    };
    std::vector<Row16> seen;
    watchMinuteWaits([&](int wait) {
        // A minute has two waits, so minute m of the first half has waits 2m - 1 and 2m. Waits 13,
        // 15 and 59 are the first waits of minutes 7, 8 and 30, by which time that minute's goal
        // must be on the screen.
        if (wait == 13 || wait == 15 || wait == 59)
            seen.push_back({screenText(16, 20, 20), screenText(16, 40, 40), screenText(16, 50, 68)});
    });
    // Taken after the gates and the drawing, which may change the state, so the comparison covers
    // showLeagueHalf alone.
    const std::vector<unsigned char> before = stateBytes();
    randomStartLog();
    showLeagueHalf(1, 45, goals, 3);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].away, "1");  // minute 7
    EXPECT_EQ(seen[0].home, "0");
    EXPECT_EQ(seen[0].scorer, "Duarte Vidreira  7'");
    EXPECT_EQ(seen[1].home, "1");  // minute 8: the goal without a scorer ...
    EXPECT_EQ(seen[1].scorer, "Duarte Vidreira  7'");  // ... names nobody
    EXPECT_EQ(seen[2].away, "2");  // minute 30
    // The first text fills all 19 columns from 50 to 68. "Gil Orada 30'" covers only 13 of them,
    // so the last six characters of the old text, "ra  7'", remain.
    EXPECT_EQ(seen[2].scorer, "Gil Orada 30'ra  7'");  // the longer name's tail stays
    EXPECT_TRUE(stateBytes() == before) << "showing the goals changes nothing";
    EXPECT_TRUE(randomLog().empty());
}

TEST_F(LiveTest, ScorerIsWrittenInTheScoringClubsColours) {
    for (int t = 1; t <= kTeamCount; ++t) fillScorerTable(t, playerOf(t, 12));
    game.goalMinute[180 + 7] = 24;
    takeLeagueGates();
    drawLiveScreen(1, true);
    showLeagueZeroScores();
    // The starting value -1 makes the score check fail if wait 13 never comes.
    int scorerFore = -1, scoreFore = -1;
    watchMinuteWaits([&](int wait) {
        // Wait 13 is the first wait of minute 7. The count runs on through the second half, so
        // this matches once in the whole match.
        if (wait != 13) return;
        scorerFore = foreAt(50, 16);
        scoreFore = foreAt(40, 16);
    });
    playLeagueLive();
    EXPECT_EQ(scorerFore, game.teams[24].foreColour);
    EXPECT_EQ(scoreFore, 14);
}

TEST_F(LiveTest, TimeBarShrinksOneBlockAMinuteAndHalfTimeIsAnnounced) {
    takeLeagueGates();
    drawLiveScreen(1, true);
    showLeagueZeroScores();
    std::vector<std::string> bar;
    bool intervalShown = false;
    int waitsBeforeInterval = 0;
    // A handler of its own instead of watchMinuteWaits, because the interval text has to be looked
    // for during waits of any length.
    onWait([&](long ms) {
        if (ms == 300) {
            ++minuteWaits;
            // The first waits of minutes 1, 2, 45, 46 and 90, and with wait 4 the second wait of
            // minute 2, which shows that the marker has gone by then.
            if (minuteWaits == 1 || minuteWaits == 3 || minuteWaits == 4 || minuteWaits == 89 ||
                minuteWaits == 91 || minuteWaits == 179)
                bar.push_back(screenText(25, 1, 46));
        }
        // Only the first sighting is recorded. The count above has already been raised, so an
        // interval first seen in minute 46 would give 91 instead of 90.
        if (!intervalShown && screenText(25, 1, 9) == "INTERVALO") {
            intervalShown = true;
            waitsBeforeInterval = minuteWaits;
        }
    });
    int beeps = consoleBeepCount();
    playLeagueLive();

    const std::string block = "█", marker = "▌";
    ASSERT_EQ(bar.size(), 6u);
    EXPECT_EQ(bar[0], repeat(block, 44) + marker + " ");               // minute 1
    EXPECT_EQ(bar[1], repeat(block, 43) + marker + "  ");              // minute 2
    EXPECT_EQ(bar[2], repeat(block, 43) + "   ");                      // minute 2, second wait
    // The halves do not end alike: minute 45 has a block in column 1 and the marker in column 46,
    // while minute 90 has just the marker in column 1.
    EXPECT_EQ(bar[3], block + repeat(" ", 44) + marker);               // minute 45
    EXPECT_EQ(bar[4], repeat(block, 44) + marker + " ");               // minute 46
    EXPECT_EQ(bar[5], marker + repeat(" ", 45));                       // minute 90
    EXPECT_TRUE(intervalShown);
    EXPECT_EQ(waitsBeforeInterval, 90);
    EXPECT_EQ(minuteWaits, 180);
    EXPECT_EQ(consoleBeepCount() - beeps, 2);  // half time and the final whistle
    EXPECT_EQ(screenText(24, 79, 79), "┘");
    EXPECT_EQ(screenText(23, 79, 79), "│");  // the redraw at half time leaves the frame whole
}

TEST_F(LiveTest, RedrawShowsTheScoresAndTheStoredGatesWithoutTakingThemAgain) {
    for (int t = 1; t <= kTeamCount; ++t) {
        // A different attendance for every club, so a figure printed on the wrong row is noticed.
        game.teams[t].lastAttendance = 1000 + 37 * t;
        // Club 20 gets 20 % 3 + 10 = 12 goals, the one score with two digits; the others stay
        // between 0 and 2.
        game.teams[t].matchGoals = static_cast<std::int16_t>(t % 3 + (t == 20 ? 10 : 0));
    }
    std::vector<std::int32_t> money(kTeamCount + 1);
    for (int t = 1; t <= kTeamCount; ++t) money[t] = game.teams[t].money;
    randomStartLog();
    drawLiveScreen(1, false);

    EXPECT_TRUE(randomLog().empty()) << "no gate is drawn again";
    for (int t = 1; t <= kTeamCount; ++t) {
        EXPECT_EQ(game.teams[t].money, money[t]) << t;
        // The history entry that takeLeagueGates fills must still be empty, as drawing with false
        // only shows stored figures.
        EXPECT_EQ(game.teams[t].gateHistory[5].spectators, 0) << t;
    }
    for (int d = 1; d <= 4; ++d)
        for (int k = 1; k <= 4; ++k) {
            int row = kMatchRows[d - 1][k - 1];
            int home = 8 * (d - 1) + kRoundOnePairs[k - 1][0];
            int away = 8 * (d - 1) + kRoundOnePairs[k - 1][1];
            // The space after the number is part of the check: the column following the score must
            // be blank.
            std::string h = std::to_string(game.teams[home].matchGoals) + " ";
            std::string a = std::to_string(game.teams[away].matchGoals) + " ";
            EXPECT_EQ(screenText(row, 20, 19 + static_cast<int>(h.size())), h) << row;
            EXPECT_EQ(screenText(row, 40, 39 + static_cast<int>(a.size())), a) << row;
            EXPECT_EQ(screenText(row, 71, 78), " " + rightAligned(1000 + 37 * home, 6) + " ") << row;
        }
    EXPECT_EQ(screenText(15, 20, 22), "12 ");  // club 20, at home in division 3: natural width
}

TEST_F(LiveTest, ConditionIsUpdatedAtHalfTimeBeforeTheSecondDrawAndAgainAtFullTime) {
    // Building the tables draws random numbers, so it is done before the log starts. The tables
    // also supply the scorers for the goals of the second draw.
    for (int t = 1; t <= kTeamCount; ++t) buildScorerTable(t);
    takeLeagueGates();
    drawLiveScreen(1, true);
    showLeagueZeroScores();
    randomStartLog();  // no goals in the first draw: the first half draws nothing
    playLeagueLive();

    const auto& log = randomLog();
    // Log positions are sorted by the range of the draw, so the order of the two kinds can be
    // compared by index.
    std::vector<std::size_t> drift, secondDraw;  // the finishing drift; the re-simulation's dice
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].range == 512) drift.push_back(i);
        if (log[i].range == 5 || log[i].range == 90) secondDraw.push_back(i);
    }
    ASSERT_EQ(drift.size(), 2u * 32u * 30u) << "30 drifts per club, at half time and at full time";
    // Without this check, front() and back() below would be undefined on an empty list.
    ASSERT_FALSE(secondDraw.empty());
    // Of the 1920 drifts the first 32 x 30 = 960 belong to half time, so index 959 is the last of
    // them and 960 is the first at full time.
    EXPECT_LT(drift[959], secondDraw.front()) << "every club's half-time update comes before the second draw";
    EXPECT_GT(drift[960], secondDraw.back()) << "the full-time update follows the second half";
    EXPECT_EQ(log.front().range, 10) << "half time starts with club 1's first player";
}

TEST_F(LiveTest, FirstHalfGoalsComeFromTheFirstDrawOnly) {
    for (int t = 1; t <= kTeamCount; ++t) buildScorerTable(t);
    game.goalMinute[10] = 4;  // club 4 scores twice before half time
    game.goalMinute[20] = 4;
    // Minute 33 of division 2, where club 9 is the first club.
    game.goalMinute[90 + 33] = 9;
    // Saved before play, because the draw at half time overwrites goalMinute.
    auto firstDraw = game.goalMinute;
    takeLeagueGates();
    drawLiveScreen(1, true);
    showLeagueZeroScores();
    playLeagueLive();

    // goalMinute now holds the second draw: its minutes 1..45 must not have counted
    auto secondDraw = game.goalMinute;
    int ignoredFirstHalfGoals = 0, totalGoals = 0, totalScorerGoals = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        // The division counts from 0 here, so it can be multiplied directly: club 9 gives 1 and
        // its minutes start after index 90.
        int d = (t - 1) / 8;
        int expected = 0;
        for (int m = 1; m <= 45; ++m) {
            // The rule under test: minutes 1 to 45 count from the first draw and minutes 46 to 90
            // from the second.
            if (firstDraw[90 * d + m] == t) ++expected;
            if (secondDraw[90 * d + m] == t) ++ignoredFirstHalfGoals;
        }
        for (int m = 46; m <= 90; ++m)
            if (secondDraw[90 * d + m] == t) ++expected;
        EXPECT_EQ(game.teams[t].matchGoals, expected) << "club " << t;
        totalGoals += game.teams[t].matchGoals;
    }
    EXPECT_GE(game.teams[4].matchGoals, 2);
    // Guards the test itself: if the second draw had no goals before minute 46, wrongly counting
    // them could not show.
    EXPECT_GT(ignoredFirstHalfGoals, 0) << "the second draw should have put goals in the first half";
    for (int p = 1; p <= kPlayerCount; ++p) totalScorerGoals += game.players[p].seasonGoals;
    // The sums agree only if each goal found a scorer, since a goal without one raises matchGoals
    // but nobody's seasonGoals. That is why the scorer tables are built at the start.
    EXPECT_EQ(totalScorerGoals, totalGoals);

    // the screen ends with the final scores of all 16 matches
    for (int d = 1; d <= 4; ++d)
        for (int k = 1; k <= 4; ++k) {
            int row = kMatchRows[d - 1][k - 1];
            int home = 8 * (d - 1) + kRoundOnePairs[k - 1][0];
            int away = 8 * (d - 1) + kRoundOnePairs[k - 1][1];
            std::string h = std::to_string(game.teams[home].matchGoals);
            std::string a = std::to_string(game.teams[away].matchGoals);
            EXPECT_EQ(screenText(row, 20, 19 + static_cast<int>(h.size())), h) << row;
            EXPECT_EQ(screenText(row, 40, 39 + static_cast<int>(a.size())), a) << row;
        }
}

}  // namespace

namespace {

// A listener is told each goal from the round's own goals: the minute, the scoring club and the
// score of its match as it then stands, the scorer's club first (the other club's count before
// the half taken from its goals now less this half's); then half time, and full time with every
// result, the human coaches' matches first.
TEST_F(LiveTest, AListenerIsToldEachGoalWithItsScoreHalfTimeAndTheResultsAtFullTime) {
    // division 3, match 2 of round 1 is 17 v 24: 1-1 at half time, 2-2 at the end
    const int goalOf24 = playerOf(24, 12), goalOf17 = playerOf(17, 12);
    // The counts are set as they stand after the half has been scored, since showLeagueHalf
    // expects the goals to be in them already.
    game.teams[17].matchGoals = 2;
    game.teams[24].matchGoals = 2;
    // A goal carries only its own club's score. At minute 50 club 17 is told with 2 goals now less
    // its 1 in this half, which is 1; its goal at minute 60 then makes it 2-2.
    const LeagueGoal goals[] = {{50, 3, 8, 24, 2, goalOf24}, {60, 3, 1, 17, 2, goalOf17}};
    takeLeagueGates();
    drawLiveScreen(1, false);
    announcementsWanted(true);
    showLeagueHalf(46, 90, goals, 2);
    const std::string home = nameText(17), away = nameText(24);
    EXPECT_EQ(takeAnnouncements(), (std::vector<std::string>{"50' GOLO " + away + " 2, " + home + " 1",
                                                             "60' GOLO " + home + " 2, " + away + " 2"}));
    // Club 24 plays away, yet its match is told with the home club first: the human coach changes
    // the order of the matches, not of the clubs in a result.
    game.coaches[game.teams[24].coach].human = 1;
    setLanguage("en");
    showFullTimeWhistle();
    std::vector<std::string> told = takeAnnouncements();
    // One line for full time and one for each of the 16 matches.
    ASSERT_EQ(told.size(), 17u);
    EXPECT_EQ(told[0], "FULL TIME");
    EXPECT_EQ(told[1], home + " 2, " + away + " 2");  // the human coach's match first
    // After the human coach's match the listing order follows, beginning with match 1 of division
    // 1, club 4 against club 2.
    EXPECT_EQ(told[2], nameText(4) + " " + std::to_string(game.teams[4].matchGoals) + ", " + nameText(2) + " " +
                           std::to_string(game.teams[2].matchGoals));
    showHalfTimeWhistle();
    // The full-time lines are gone because takeAnnouncements empties the list as it returns it.
    EXPECT_EQ(takeAnnouncements(), std::vector<std::string>{"HALF-TIME"});
    setLanguage("pt");
    announcementsWanted(false);  // nobody listens: nothing is kept
    showFullTimeWhistle();
    EXPECT_TRUE(takeAnnouncements().empty());
}

}  // namespace
