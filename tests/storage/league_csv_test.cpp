// The league's spreadsheet files: the shipped league goes out and back byte for byte, each bad
// cell is named by its file, row and column, and the habits of spreadsheets are taken.
#include "storage/league_csv.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "storage/data_files.h"
#include "test_support.h"

namespace {

// The shipped league as the three files.
LeagueCsv shippedCsv() {
    // The import runs first because leagueToCsv takes no argument and writes out the league held
    // in the game state. An empty problem list means all was read. The check is an EXPECT because
    // an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(readLeagueFiles(sourceDir() + "/data").empty());
    return leagueToCsv();
}

// Splits at CR LF only, so a lone line feed stays inside its row and text after the last CR LF is
// dropped: "a\r\nb\r\n" gives {"a", "b"}. Index 0 is the header, which makes index n the row of
// order n in the clubs and coaches files.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) rows.push_back(text.substr(start, at - start));
    return rows;
}

// Undoes rowsOf: every row gets its CR LF back, the last one too, so unchanged rows give the same
// bytes again.
std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\r\n";
    return text;
}

// Turns problems into their printed text, so a failed comparison shows readable messages and the
// order of the problems counts as well.
std::vector<std::string> described(const std::vector<DataProblem>& problems) {
    std::vector<std::string> out;
    for (const DataProblem& p : problems) out.push_back(describeProblem(p));
    return out;
}

class LeagueCsvTest : public GameTest {};

TEST_F(LeagueCsvTest, TheShippedLeagueComesBackByteForByteAndExportsTheSameAgain) {
    LeagueCsv csv = shippedCsv();
    // One header row on top of 32 clubs, 512 players (16 for each club) and 36 coaches.
    EXPECT_EQ(rowsOf(csv.clubs).size(), 33u);
    EXPECT_EQ(rowsOf(csv.players).size(), 513u);
    EXPECT_EQ(rowsOf(csv.coaches).size(), 37u);
    EXPECT_EQ(rowsOf(csv.clubs)[0], "order,division,name,nationality,text colour,background colour");
    EXPECT_EQ(rowsOf(csv.clubs)[1], "1,1,FC Alcarva,POR,15,4");
    // Only the first five characters, "32,4,", are pinned here; the rest of the row is compared
    // with itself.
    EXPECT_EQ(rowsOf(csv.clubs)[32], "32,4," + std::string(rowsOf(csv.clubs)[32]).substr(5));
    EXPECT_EQ(rowsOf(csv.players)[2], "1,2,Lourenço Vidigal,gr,POR");
    EXPECT_EQ(rowsOf(csv.coaches)[1], "1,Artur Calvelo");

    // An ASSERT, since the comparisons below mean nothing after a refused import. The import has
    // to fill the game state before the file texts are built from it.
    ASSERT_EQ(described(leagueFromCsv(csv, "liga/")), std::vector<std::string>{});
    EXPECT_EQ(teamsFileText(), readFile(sourceDir() + "/data/equipas.blr"));
    EXPECT_EQ(coachesFileText(), readFile(sourceDir() + "/data/treinad.blr"));
    // A second export must equal the first, so nothing is lost or reshaped on the way in and out.
    LeagueCsv again = leagueToCsv();
    EXPECT_EQ(again.clubs, csv.clubs);
    EXPECT_EQ(again.players, csv.players);
    EXPECT_EQ(again.coaches, csv.coaches);
}

// One change to the shipped files and the problems it must give, in order.
struct BadCell {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int file;              // 0 clubs.csv, 1 players.csv, 2 coaches.csv
    int row;               // the file's row to replace (1 = the header); past the end = a row added
    const char* text;      // the new row; "" = the row removed
    // The complete list: a further problem reported beside the expected one fails the case too.
    std::vector<std::string> problems;
};

// The fixed beginning of the squad message; the test adds the counts found in the squad.
const char kSquadRule[] =
    "this squad cannot field any of the ten formations (1 goalkeeper, 3 to 6 defenders, 2 to 5 midfielders, "
    "0 to 3 forwards, at most 4 foreigners): it has ";

// Problems read file:row:column, both counted from 1 with the header as row 1, so club 5 stands in
// row 6 and its name in column 3. Lengths count characters, not bytes: "Águias de São João" is 18
// characters but 21 bytes of UTF-8. A club or coach without a row has no place to point at, so
// only the file is named.
const std::vector<BadCell> kBadCells = {
    {"NameTooLong", 0, 6, "5,1,Águias de São João,POR,14,1",
     {"liga/clubs.csv:6:3: the club name has 18 characters, more than the 14 the game keeps"}},
    {"PlayerNameTooLong", 1, 2, "1,1,Elias Pombal da Silva,gr,POR",
     {"liga/players.csv:2:3: the player name has 21 characters, more than the 16 the game keeps"}},
    {"UnknownPosition", 1, 2, "1,1,Elias Pombal,gk,POR",
     {"liga/players.csv:2:4: unknown position code \"gk\" (gr, df, md or av): the player counts in no position"}},
    {"TextColour16", 0, 2, "1,1,FC Alcarva,POR,16,4", {"liga/clubs.csv:2:5: the text colour 16 is outside 0..15"}},
    {"BackgroundColour8", 0, 2, "1,1,FC Alcarva,POR,15,8", {"liga/clubs.csv:2:6: the background colour 8 is outside 0..7"}},
    {"ColourNotANumber", 0, 2, "1,1,FC Alcarva,POR,red,4", {"liga/clubs.csv:2:5: the text colour \"red\" is not a whole number"}},
    {"WrongDivision", 0, 10, "9,3,FC Nove,POR,1,0",
     {"liga/clubs.csv:10:2: club 9 plays in division 2, not 3: clubs 1-8 make division 1, 9-16 division 2, "
      "17-24 division 3, 25-32 division 4"}},
    {"NationalityOfTwoLetters", 0, 2, "1,1,FC Alcarva,PO,15,4",
     {"liga/clubs.csv:2:4: the club's nationality code should be three characters, not \"PO\""}},
    {"PlayerNationalityWithABlank", 1, 2, "1,1,Elias Pombal,gr,P R",
     {"liga/players.csv:2:5: the player's nationality code should be three characters, not \"P R\""}},
    {"DuplicateClub", 0, 3, "2,1,FC Alcarva,POR,14,2",
     {"liga/clubs.csv:3:3: club 2 has the name of club 1, \"FC Alcarva\": the honours and history tell clubs apart by name"}},
    {"ALetterTheCodePageLacks", 1, 2, "1,1,Łukasz Pombal,gr,POR",
     {"liga/players.csv:2:3: the character \"Ł\" is in neither code page 437 nor 860: the game cannot show it"}},
    {"NotUtf8", 1, 3, "1,2,Louren\xe7o Vidigal,gr,POR",
     {"liga/players.csv:3:3: the cell is not UTF-8 text: save the file as UTF-8 (\"CSV UTF-8\")"}},
    {"BlankCoach", 2, 2, "1,  ", {"liga/coaches.csv:2:2: coach 1 has no name"}},
    {"BlankPlayer", 1, 5, "1,4,,df,POR", {"liga/players.csv:5:3: the player has no name"}},
    {"MissingColumn", 0, 1, "order,division,name,text colour,background colour",
     {"liga/clubs.csv:1:6: the column \"nationality\" is missing (the columns are order, division, name, nationality, "
      "text colour, background colour)"}},
    {"UnknownColumn", 2, 1, "order,name,age",
     {"liga/coaches.csv:1:3: unknown column \"age\" (the columns are order, name)"}},
    {"ColumnTwice", 2, 1, "order,name,Name", {"liga/coaches.csv:1:3: the column \"name\" is given twice"}},
    {"AClubTooMany", 0, 34, "33,4,FC Extra,POR,1,0", {"liga/clubs.csv:34:1: the order 33 is outside 1..32"}},
    {"APlayerTooMany", 1, 514, "32,17,Zé Extra,md,POR", {"liga/players.csv:514:2: the order in the squad 17 is outside 1..16"}},
    {"ACoachTooMany", 2, 38, "37,Zé Ninguém", {"liga/coaches.csv:38:1: the order 37 is outside 1..36"}},
    {"AClubTwice", 0, 34, "4,1,FC Quatro,POR,1,0", {"liga/clubs.csv:34:1: club 4 is in row 5 already"}},
    {"AClubWithoutARow", 0, 6, "", {"liga/clubs.csv: club 5 has no row"}},
    {"ACoachWithoutARow", 2, 37, "", {"liga/coaches.csv: coach 36 has no row"}},
    {"ARowTooShort", 0, 2, "1,1,FC Alcarva", {"liga/clubs.csv:2:4: the row has 3 cells, the header 6: the cells from here on are missing"}},
    {"ARowTooLong", 2, 2, "1,Artur Calvelo,x", {"liga/coaches.csv:2:3: the row has 3 cells, the header 2"}},
    {"AnUnclosedQuote", 0, 2, "1,1,\"FC Alcarva,POR,15,4",
     {"liga/clubs.csv:2:3: a quote opened in this cell is never closed (a quote inside a quoted cell is written twice, \"\")"}},
    {"ATabInAName", 2, 2, "1,Artur\tCalvelo", {"liga/coaches.csv:2:2: a control character (byte 9) counts as one column; use blanks"}},
    {"AControlCharacter", 2, 2, "1,Artur\x01 Calvelo", {"liga/coaches.csv:2: a control character (byte 1) at byte 8 of the row; a spreadsheet writes none"}},
};

class LeagueCsvBadCellTest : public GameTest, public ::testing::WithParamInterface<BadCell> {};

TEST_P(LeagueCsvBadCellTest, IsNamedByFileRowAndColumn) {
    const BadCell& bad = GetParam();
    LeagueCsv csv = shippedCsv();
    // Pointers into csv, so that writing the joined rows back changes the very files handed to the
    // import.
    std::string* texts[3] = {&csv.clubs, &csv.players, &csv.coaches};
    std::vector<std::string> rows = rowsOf(*texts[bad.file]);
    auto at = static_cast<std::size_t>(bad.row - 1);
    // A row past the end grows the list: clubs.csv has 33 rows, so row 34 gives index 33 and one
    // new row. A row further out would leave empty rows between.
    if (at >= rows.size()) rows.resize(at + 1);
    // Removing a row moves the later ones up. Their order cells still say which club or coach they
    // are, so just the removed one is reported.
    if (std::string(bad.text).empty()) rows.erase(rows.begin() + static_cast<long>(at));
    else rows[at] = bad.text;
    *texts[bad.file] = joined(rows);
    EXPECT_EQ(described(leagueFromCsv(csv, "liga/")), bad.problems);
}

// Each case runs as a test of its own, named after its entry, such as
// Cells/LeagueCsvBadCellTest.IsNamedByFileRowAndColumn/NameTooLong.
INSTANTIATE_TEST_SUITE_P(Cells, LeagueCsvBadCellTest, ::testing::ValuesIn(kBadCells),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LeagueCsvTest, ASquadWithoutAGoalkeeperIsNamedAtItsFirstPlayer) {
    LeagueCsv csv = shippedCsv();
    std::vector<std::string> rows = rowsOf(csv.players);
    // Rows 1 and 2 are the squad's only goalkeepers. As defenders they leave 0 + 7 + 5 + 4 = 16
    // players, and the 3 foreigners stay within the limit of 4, so the missing goalkeeper is what
    // breaks the rule.
    rows[1] = "1,1,Elias Pombal,df,POR";
    rows[2] = "1,2,Lourenço Vidigal,df,POR";
    csv.players = joined(rows);
    EXPECT_EQ(described(leagueFromCsv(csv, "liga/")),
              std::vector<std::string>{"liga/players.csv:2:4: club 1: " + std::string(kSquadRule) + "0 gr, 7 df, 5 md, 4 av, 3 of them foreign"});
}

TEST_F(LeagueCsvTest, SemicolonsAByteOrderMarkLineFeedsQuotesAndEmptyRowsAreASpreadsheetsHabits) {
    LeagueCsv csv = shippedCsv();
    std::string clubs;
    // Only the clubs file changes to semicolons; players and coaches keep their commas, so the
    // separator has to be found for each file by itself.
    for (char c : csv.clubs) clubs += c == ',' ? ';' : c;
    std::vector<std::string> rows = rowsOf(clubs);
    rows[1] = "1;1;\"Bravos, \"\"SC\"\"\";POR;15;4";   // a separator of the other file and quotes inside
    rows[2] = "  2 ; 1 ;\"  Montenor\";POR;14;2";        // blanks around cells go, inside quotes they stay
    clubs.clear();
    // The rows were split at CR LF and are joined with a bare line feed, the other line ending the
    // import must take.
    for (const std::string& row : rows) clubs += row + "\n";
    // The tail adds blank lines and a row of six empty cells, which must count neither as clubs
    // nor as problems.
    csv.clubs = "\xEF\xBB\xBF" + clubs + "\n;;;;;\n\n";
    // Replaces the header and the first coach. The part kept starts at the CR LF before coach 2,
    // which also ends the new first row.
    csv.coaches = "\xEF\xBB\xBF\"order\",\"name\"\r\n\"1\",\"Artur, o Calvelo\"" + csv.coaches.substr(csv.coaches.find("\r\n2,"));
    ASSERT_EQ(described(leagueFromCsv(csv, "liga/")), std::vector<std::string>{});
    // Names are held as code page bytes, so they are turned back into UTF-8 before the comparison.
    EXPECT_EQ(fromCp437(std::string(reinterpret_cast<const char*>(game.teams[1].name.chars), game.teams[1].name.used())), "Bravos, \"SC\"");
    EXPECT_EQ(fromCp437(std::string(reinterpret_cast<const char*>(game.teams[2].name.chars), game.teams[2].name.used())), "  Montenor");
    EXPECT_EQ(game.teams[2].foreColour, 14);
    EXPECT_EQ(game.coaches[1].name.used(), 16);  // "Artur, o Calvelo" fills its field
    LeagueCsv out = leagueToCsv();
    // The export goes back to commas and quotes a cell where it needs it: for a comma, for a quote
    // (written twice), and for leading blanks, which an unquoted cell would lose at the next
    // import.
    EXPECT_EQ(rowsOf(out.clubs)[1], "1,1,\"Bravos, \"\"SC\"\"\",POR,15,4");
    EXPECT_EQ(rowsOf(out.clubs)[2], "2,1,\"  Montenor\",POR,14,2");
    EXPECT_EQ(rowsOf(out.coaches)[1], "1,\"Artur, o Calvelo\"");
}

TEST_F(LeagueCsvTest, PortugueseLettersAreKeptAsTypedNamesAreAndComeBackThroughTheirCodePage) {
    LeagueCsv csv = shippedCsv();
    std::vector<std::string> rows = rowsOf(csv.clubs);
    // Exactly 14 characters, the whole field, so the byte comparison below meets no padding.
    rows[3] = "3,1,Águias S. João,POR,15,1";
    csv.clubs = joined(rows);
    ASSERT_EQ(described(leagueFromCsv(csv, "liga/")), std::vector<std::string>{});
    // Á and ã are not in code page 437: they are kept as their bytes of code page 860, as the
    // game keeps its own "NÃO", and show through 437 as its glyphs of those bytes.
    const ShortString<14>& name = game.teams[3].name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.chars), 14), "\x86guias S. Jo\x84o");
    // Byte 0x86 is å in code page 437 and Á in 860; 0x84 is ä and ã.
    EXPECT_EQ(rowsOf(leagueToCsv().clubs)[3], "3,1,åguias S. Joäo,POR,15,1");
    // The stored bytes stay as they are; the switch changes only how the export reads them, and
    // the typed name returns without a new import.
    setDisplayCp860(true);
    EXPECT_EQ(rowsOf(leagueToCsv().clubs)[3], "3,1,Águias S. João,POR,15,1");
}

}  // namespace
