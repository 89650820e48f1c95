// What a listening player is told at a pause of the game: a screen shown during a pause long
// enough to read it is said once, by the key requests' rule and without a focus; a short pause
// (a live minute, the title's outline) says nothing; a live match's pauses say nothing and leave
// its screen told, so that only what replaces it is said after it, but a box's opening steps
// (pauses of no time) leave told alone.
#include "platform/reader_pauses.h"

#include <string>
#include <vector>

#include "platform/announcements.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "test_support.h"

namespace {

using Lines = std::vector<std::string>;

void writeRow(int y, const char* utf8) {
    consoleGotoXY(1, y);
    const std::string bytes = toCp437(utf8);
    consoleWrite(TextView{reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())});
    consoleClearToEol();
}

TEST(ReaderPauses, AScreenShownDuringAPauseIsSaidOnceTheShortPausesSayNothing) {
    resetEverything();
    ToldScreen told;
    writeRow(2, "   CLASSIFICAÇAO   1ª JORNADA");
    writeRow(4, " │ 1ª DIVISAO          │");
    EXPECT_EQ(linesAtPause(told, kShownPauseMs - 1), Lines{}) << "shorter than a drawn tie's second";
    EXPECT_EQ(linesAtPause(told, 10000), (Lines{"CLASSIFICAÇAO 1ª JORNADA", "1ª DIVISAO"}));
    EXPECT_EQ(linesAtPause(told, 10000), Lines{}) << "the same screen is not said again";
    writeRow(5, " │ FC Alcarva  1 0 0   │");
    EXPECT_EQ(linesAtPause(told, 300), Lines{});
    EXPECT_EQ(linesAtPause(told, 1), Lines{});
    // A short pause left told as it was: the next long one says what it skipped.
    EXPECT_EQ(linesAtPause(told, kShownPauseMs), Lines{"FC Alcarva 1 0 0"});
}

TEST(ReaderPauses, APauseSaysNoFocusTheNextKeyRequestSaysWhereThePlayerIs) {
    resetEverything();
    ToldScreen told;
    writeRow(23, " │ Ana:");
    consoleGotoXY(9, 23);
    consoleShowCursor(true);
    EXPECT_EQ(linesSinceTold(told), Lines{"→ Ana:"});
    consoleShowCursor(false);
    writeRow(2, " TRANSFERIDO PARA O Unidos Lamarim");
    writeRow(23, " │ NOVO ORDENADO : 6700");
    EXPECT_EQ(linesAtPause(told, 3000), (Lines{"TRANSFERIDO PARA O Unidos Lamarim", "NOVO ORDENADO : 6700"}));
    writeRow(23, " │ Ana:");
    consoleGotoXY(9, 23);
    consoleShowCursor(true);
    EXPECT_EQ(linesSinceTold(told), Lines{"→ Ana:"}) << "the field came back after a pause without a focus";
}

TEST(ReaderPauses, ALiveMatchsPausesSayNothingAndWhatReplacesItsScreenIsSaidAfterIt) {
    resetEverything();
    ToldScreen told;
    writeRow(2, " │ Dinheiro: 320000");
    EXPECT_EQ(linesSinceTold(told), Lines{"Dinheiro: 320000"});
    liveMatchShown(true);
    consoleClearWindow();
    writeRow(3, "                1ª JORNADA");
    writeRow(5, " │ FC Alcarva        0  CD Cantareis     0        12034");
    for (const long ms : {300L, 900L, 1000L, 4000L, 5000L}) EXPECT_EQ(linesAtPause(told, ms), Lines{}) << ms;
    writeRow(5, " │ FC Alcarva        4  CD Cantareis     0        12034");
    EXPECT_EQ(linesAtPause(told, 300), Lines{}) << "a goal is an announcement, never a row";
    // Half time: the substitutions' box opens in steps of no time, then asks; it is said then.
    writeRow(8, " │ JOGADORES NO BANCO");
    EXPECT_EQ(linesAtPause(told, 0), Lines{});
    EXPECT_EQ(linesSinceTold(told), Lines{"JOGADORES NO BANCO"});
    writeRow(8, " │ FC Brumelo        5  Dep. Valfundo    1         8012");  // the second half
    EXPECT_EQ(linesAtPause(told, 300), Lines{});
    liveMatchShown(false);
    EXPECT_EQ(linesAtPause(told, 2000), Lines{}) << "the results' pause: the live screen was told as it ended";
    writeRow(3, "      CLASSIFICAÇAO   1ª JORNADA");
    writeRow(5, " │ FC Alcarva  1 0 0  4: 0  2");
    EXPECT_EQ(linesAtPause(told, 10000), (Lines{"CLASSIFICAÇAO 1ª JORNADA", "FC Alcarva 1 0 0 4: 0 2"}));
}

}  // namespace
