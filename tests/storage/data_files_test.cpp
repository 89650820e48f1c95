// Reading the data files: fixed columns, integers past blanks and empty lines, short lines,
// the end of the file, malformed numbers.
#include "storage/data_files.h"

#include "core/game_state.h"
#include "test_support.h"

namespace {

class DataFilesTest : public GameTest {
protected:
    TextReader readerOf(const std::string& text) {
        TextReader r;
        r.bytes.assign(text.begin(), text.end());
        return r;
    }
    std::string textOf(const ShortString<16>& s) { return std::string(s.chars, s.chars + s.length); }
    std::string textOf(const ShortString<14>& s) { return std::string(s.chars, s.chars + s.length); }
    std::string textOf(const ShortString<3>& s) { return std::string(s.chars, s.chars + s.length); }
    std::string textOf(const ShortString<2>& s) { return std::string(s.chars, s.chars + s.length); }
};

// A block of the clubs file with the given first three lines and 16 player lines.
std::string block(const std::string& head) {
    std::string b = head;
    for (int k = 1; k <= 16; ++k) b += "Jogador " + std::string(k < 10 ? "0" : "") + std::to_string(k) + "      md POR\r\n";
    return b + "\r\n";
}

TEST_F(DataFilesTest, FieldsStopAtTheirWidthOrTheLineEnd) {
    TextReader r = readerOf("abcdef\r\nxy\nz");
    EXPECT_EQ(readTextField(r, 4), "abcd");
    EXPECT_EQ(readTextField(r, 4), "ef");
    EXPECT_EQ(readTextField(r, 4), "");  // the line end is not crossed
    skipLine(r);
    EXPECT_EQ(readTextField(r, 5), "xy");
    skipLine(r);  // LF alone ends a line too
    EXPECT_EQ(readTextField(r, 5), "z");
    skipLine(r);
    EXPECT_EQ(readTextField(r, 5), "");  // past the end: empty, no error
    EXPECT_EQ(readInteger(r), 0);
    EXPECT_FALSE(r.ioError);
}

TEST_F(DataFilesTest, IntegersSkipBlanksAndEmptyLinesAndIgnoreTheRestOfTheLine) {
    TextReader r = readerOf("  \r\n\r\n  -7 cores\r\n12\r\n+3\r\n");
    EXPECT_EQ(readInteger(r), -7);
    skipLine(r);
    EXPECT_EQ(readInteger(r), 12);
    skipLine(r);
    EXPECT_EQ(readInteger(r), 3);
    EXPECT_FALSE(r.ioError);
}

TEST_F(DataFilesTest, ANonNumberIsAnError) {
    const char* bad[] = {"azul\r\n", "12x\r\n", "-\r\n", "40000\r\n"};
    for (const char* text : bad) {
        TextReader r = readerOf(text);
        EXPECT_EQ(readInteger(r), 0) << text;
        EXPECT_TRUE(r.ioError) << text;
    }
}

TEST_F(DataFilesTest, ATeamBlockFillsTheClubAndItsSixteenPlayers) {
    std::string file = block("Sp. Montenor  POR resto\r\n14\r\n2\r\n");
    file.replace(file.find("Jogador 01      md POR"), 22, "Abel Macedo     gr BRA");
    TextReader r = readerOf(block("Primeiro      POR\r\n1\r\n2\r\n") + file);
    readTeamBlock(r, 1);
    readTeamBlock(r, 2);
    EXPECT_FALSE(r.ioError);
    const Team& t = game.teams[2];
    EXPECT_EQ(textOf(t.name), "Sp. Montenor  ");
    EXPECT_EQ(textOf(t.nationality), "POR");
    EXPECT_EQ(t.foreColour, 14);
    EXPECT_EQ(t.backColour, 2);
    EXPECT_EQ(t.squadCount, 16);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(t.squad[k], 16 + k);
    EXPECT_EQ(textOf(game.players[17].name), "Abel Macedo     ");
    EXPECT_EQ(textOf(game.players[17].position), "gr");
    EXPECT_EQ(textOf(game.players[17].nationality), "BRA");
    EXPECT_EQ(textOf(game.players[32].name), "Jogador 16      ");
    EXPECT_EQ(textOf(game.players[32].position), "md");
}

TEST_F(DataFilesTest, AnUnpaddedClubNameSwallowsTheNationality) {
    TextReader r = readerOf(block("FC BrumeloPOR\r\n1\r\n2\r\n"));
    readTeamBlock(r, 1);
    EXPECT_EQ(textOf(game.teams[1].name), "FC BrumeloPOR");
    EXPECT_EQ(game.teams[1].nationality.length, 0);
    EXPECT_EQ(game.teams[1].foreColour, 1);
}

TEST_F(DataFilesTest, AShortFileGivesEmptyClubsWithoutAnError) {
    TextReader r = readerOf(block("Unico         POR\r\n15\r\n4\r\n"));
    for (int t = 1; t <= 3; ++t) readTeamBlock(r, t);
    EXPECT_FALSE(r.ioError);
    EXPECT_EQ(game.teams[2].name.length, 0);
    EXPECT_EQ(game.teams[3].foreColour, 0);
    EXPECT_EQ(game.teams[3].backColour, 0);
    EXPECT_EQ(game.players[48].name.length, 0);
    EXPECT_EQ(game.teams[3].squad[16], 48);
}

TEST_F(DataFilesTest, CoachNamesAreTheFirstSixteenColumns) {
    TextReader r = readerOf("Artur Calvelo e mais\r\nBaltazar\r\n");
    readCoachNames(r);
    EXPECT_EQ(textOf(game.coaches[1].name), "Artur Calvelo e ");
    EXPECT_EQ(textOf(game.coaches[2].name), "Baltazar");
    EXPECT_EQ(game.coaches[36].name.length, 0);
    EXPECT_FALSE(r.ioError);
}

TEST_F(DataFilesTest, AFileThatCannotBeReadIsAnError) {
    TextReader r;
    openTextFile("/nonexistent/dir/equipas.blr", r);
    EXPECT_TRUE(r.ioError);
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_FALSE(fileExists("/nonexistent/dir/equipas.blr"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_TRUE(fileExists(sourceDir() + "/data/equipas.blr"));
}

// The shipped files: 32 blocks of 20 lines, every field in its column.
TEST_F(DataFilesTest, TheShippedFilesAreWellFormed) {
    TextReader r;
    openTextFile(sourceDir() + "/data/equipas.blr", r);
    for (int t = 1; t <= 32; ++t) readTeamBlock(r, t);
    EXPECT_FALSE(r.ioError);
    EXPECT_EQ(r.position, r.bytes.size());
    for (int t = 1; t <= 32; ++t) {
        const Team& team = game.teams[t];
        EXPECT_EQ(team.name.length, 14) << t;
        EXPECT_FALSE(team.name.isBlank()) << t;
        EXPECT_EQ(textOf(team.nationality), "POR") << t;
        EXPECT_GE(team.backColour, 0);
        EXPECT_LE(team.backColour, 7);
        EXPECT_GE(team.foreColour, 0);
        EXPECT_LE(team.foreColour, 15);
        EXPECT_NE(team.foreColour, team.backColour) << t;
        int counts[4] = {}, foreigners = 0;
        for (int k = 1; k <= 16; ++k) {
            int p = team.squad[k];
            std::string pos = textOf(game.players[p].position);
            counts[0] += pos == "gr";
            counts[1] += pos == "df";
            counts[2] += pos == "md";
            counts[3] += pos == "av";
            EXPECT_EQ(game.players[p].name.length, 16);
            EXPECT_EQ(game.players[p].nationality.length, 3);
            foreigners += textOf(game.players[p].nationality) != "POR";
        }
        EXPECT_EQ(counts[0], 2) << t;
        EXPECT_EQ(counts[1], 5) << t;
        EXPECT_EQ(counts[2], 5) << t;
        EXPECT_EQ(counts[3], 4) << t;
        EXPECT_LE(foreigners, 4) << t;
    }
    openTextFile(sourceDir() + "/data/treinad.blr", r);
    readCoachNames(r);
    EXPECT_FALSE(r.ioError);
    for (int c = 1; c <= 36; ++c) EXPECT_FALSE(game.coaches[c].name.isBlank()) << c;
}

}  // namespace
