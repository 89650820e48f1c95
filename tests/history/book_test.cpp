// The history book's lines and file: a season written and read back, the lines a reader
// refuses, the book beside a save (missing, damaged, written after the save), and a kill in the
// middle of the season's end's write.
#include <csignal>

#include <filesystem>
#include <fstream>
#include <string>

#include "history/book.h"
#include "history/book_json.h"
#include "platform/files.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Builds one filled season that depends on nothing but its number, so two calls with the same
// number give the same line. The optional parts come in more than one form: ties with and without
// penalties, a cup and a league match, and a record left empty.
BookSeason sampleSeason(int number) {
    BookSeason s;
    s.season = number;
    // Club names run on across divisions: d * 8 + p gives 1 to 8 in the first table and 25 to 32
    // in the fourth, so no club stands in two tables. The first row of each table is its champion,
    // here clubs 1, 9, 17 and 25.
    for (int d = 0; d < 4; ++d) {
        for (int p = 1; p <= 8; ++p) {
            BookTableRow row{"Clube " + std::to_string(d * 8 + p), p, 14, 8 - p / 2, 2, 4 + p / 2, 20 - p, 10 + p, 18 - p};
            s.tables[d].push_back(row);
        }
        s.champions[d] = s.tables[d][0].club;
    }
    BookCupTie tie;
    tie.round = 1;
    tie.home = "Clube 1";
    tie.away = "Clube 9";
    // Goals go in pairs, home then away, one pair a leg: 1-1 and 2-2 make 3-3, so the tie needs
    // the 4-5 on penalties to give Clube 9 the win. The final below has one pair only.
    tie.legs = {1, 1, 2, 2};
    tie.extraTime = true;
    tie.penalties = true;
    tie.penaltiesHome = 4;
    tie.penaltiesAway = 5;
    tie.winner = "Clube 9";
    s.cup.push_back(tie);
    BookCupTie final;
    final.round = 5;
    final.home = "Clube 9";
    // Accented letters here and in the scorer's name show that text beyond ASCII survives the
    // round trip.
    final.away = "Leões Ünidos";
    final.legs = {3, 0};
    final.winner = "Clube 9";
    s.cup.push_back(final);
    s.cupWinner = "Clube 9";
    s.topScorers.push_back(BookScorer{"Zé Gonçalves", "Clube 2", 21});
    s.promoted.push_back(BookMove{"Clube 9", 2, 1});
    s.relegated.push_back(BookMove{"Clube 8", 1, 2});
    // The money is negative so that a lost sign would show.
    s.clubs.push_back(BookClub{"Clube 1", 1, -250000, 9, 31000});
    s.coaches.push_back(BookCoach{"Ana", "Clube 25", 4, 2, "lured"});
    // Only some of the records are filled. mostGoals stays as constructed, and the round trip
    // below expects it back with an empty home club.
    s.records.biggestWin = BookMatch{"Clube 3", "Clube 4", 7, 0, 0, false, 12, 0};
    s.records.highestGate = BookMatch{"Clube 9", "Leões Ünidos", 0, 0, 115000, true, 5, 0};
    s.records.mostPointsClub = "Clube 1";
    s.records.mostPointsDivision = 1;
    s.records.mostPoints = 23;
    return s;
}

// Seasons are numbered from 1 without gaps and each line ends in a newline. The reader insists on
// both, so tests make a damaged book by breaking one of them.
std::string bookOf(int seasons) {
    std::string text;
    for (int k = 1; k <= seasons; ++k) text += seasonLine(sampleSeason(k)) + "\n";
    return text;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next line of a test reads it. Binary mode keeps newlines as they are.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class HistoryBookTest : public GameInDirectoryTest {
protected:
    HistoryBookTest() : GameInDirectoryTest("history") {}
};

TEST_F(HistoryBookTest, ASeasonReadsBackAsItWasWritten) {
    const BookSeason written = sampleSeason(3);
    const std::string line = seasonLine(written);
    // The book is split into seasons at newlines, so one inside a season would break it in two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.rfind("{\"book\":1,\"season\":3,", 0), 0u) << line;
    BookSeason read;
    BookSeasonSoFar soFar;
    ASSERT_EQ(readBookLine(line, read, soFar), BookLineKind::Season);
    EXPECT_EQ(read.season, 3);
    for (int d = 0; d < 4; ++d) {
        // An ASSERT, since row 7 is indexed next and a shorter table would be read past its end.
        ASSERT_EQ(read.tables[d].size(), 8u);
        EXPECT_EQ(read.tables[d][7].club, written.tables[d][7].club);
        EXPECT_EQ(read.tables[d][7].goalsAgainst, written.tables[d][7].goalsAgainst);
        EXPECT_EQ(read.champions[d], written.champions[d]);
    }
    ASSERT_EQ(read.cup.size(), 2u);
    EXPECT_EQ(read.cup[0].legs, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_TRUE(read.cup[0].extraTime);
    EXPECT_TRUE(read.cup[0].penalties);
    EXPECT_EQ(read.cup[0].penaltiesAway, 5);
    EXPECT_EQ(read.cup[1].legs, (std::vector<int>{3, 0}));
    EXPECT_FALSE(read.cup[1].penalties);
    EXPECT_EQ(read.cup[1].away, "Leões Ünidos");
    EXPECT_EQ(read.topScorers[0].player, "Zé Gonçalves");
    EXPECT_EQ(read.clubs[0].money, -250000);
    EXPECT_EQ(read.coaches[0].fate, "lured");
    EXPECT_EQ(read.records.biggestWin.homeGoals, 7);
    EXPECT_EQ(read.records.biggestWin.round, 12);
    EXPECT_TRUE(read.records.mostGoals.home.empty());  // no such match: null
    EXPECT_EQ(read.records.highestGate.spectators, 115000);
    EXPECT_TRUE(read.records.highestGate.cup);
    EXPECT_EQ(read.records.mostPoints, 23);
    // Writing the season again covers the fields not compared one by one above: a value lost or
    // changed in reading gives another line.
    EXPECT_EQ(seasonLine(read), line);
}

TEST_F(HistoryBookTest, AReaderRefusesEveryDamagedBook) {
    const std::string good = bookOf(2);
    // With two whole seasons before it, the season in progress has to be number 3; here it has
    // reached round 5.
    const std::string soFar = seasonSoFarLine(BookSeasonSoFar{3, 5, {}, {}, {}}) + "\n";
    HistoryBook read;
    ASSERT_TRUE(readBookText(good + soFar, read));
    EXPECT_EQ(read.seasons.size(), 2u);
    EXPECT_EQ(read.soFar.season, 3);
    EXPECT_EQ(read.soFar.round, 5);
    // An empty text is a good book with no seasons. The same object still held season 3 from the
    // read above, so the 1 also shows that an accepted read replaces what was there.
    ASSERT_TRUE(readBookText("", read));
    EXPECT_EQ(read.soFar.season, 1);

    std::string otherVersion = seasonLine(sampleSeason(1));
    // The nine characters replaced are the opening brace, the key and its version digit, so only
    // the version changes.
    otherVersion.replace(0, 9, "{\"book\":2");
    std::string noTables = seasonLine(sampleSeason(1));
    noTables.replace(noTables.find("\"tables\""), 8, "\"tablez\"");
    std::string textForNumber = seasonLine(sampleSeason(1));
    // The first row has 18 - 1 = 17 points, so the text is found there. Were the sample's points
    // changed, find would give npos and replace would throw.
    textForNumber.replace(textForNumber.find("\"points\":17"), 11, "\"points\":\"17\"");
    // Each entry has one thing wrong. Apart from the two cut at the end, the texts keep their
    // final newline, so they are not refused merely for lacking it.
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"not JSON", "hello\n"},
        {"half a line", good.substr(0, good.size() - 40)},
        {"no line end", good.substr(0, good.size() - 1)},
        {"another version", otherVersion + "\n"},
        {"a field missing", noTables + "\n"},
        {"a field of the wrong kind", textForNumber + "\n"},
        {"a season missing", bookOf(1) + seasonLine(sampleSeason(3)) + "\n"},
        {"a season twice", bookOf(1) + bookOf(1)},
        {"the season in progress not last", soFar + good},
        {"the season in progress of another season", good + seasonSoFarLine(BookSeasonSoFar{5, 1, {}, {}, {}}) + "\n"},
        {"an array for a line", "[1,2]\n"},
    };
    // The target starts with a line that no reader would produce, so a reader that cleared or
    // filled it before finding the damage would be caught.
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        HistoryBook into;
        into.seasons.push_back("kept");
        EXPECT_FALSE(readBookText(c.text, into));
        EXPECT_EQ(into.seasons, std::vector<std::string>{"kept"});  // a refused book changes nothing
    }
}

TEST_F(HistoryBookTest, ASaveWithoutABookStartsAnEmptyOne) {
    // Stands for the book of a game played before the load; it must not pass to the loaded game.
    book.seasons.push_back(seasonLine(sampleSeason(1)));
    loadBookBeside("JOGO", 7);
    EXPECT_EQ(bookSeasonCount(), 0);
    EXPECT_EQ(book.soFar.season, 1);
    // A missing book is not a damaged one, so there is no file to report as set aside.
    EXPECT_TRUE(book.setAside.empty());
    EXPECT_FALSE(fs::exists(dir / "JOGO.his"));  // nothing is written by a load
}

TEST_F(HistoryBookTest, ADamagedBookIsSetAsideUnderANameNeverWrittenOver) {
    writeText(dir / "JOGO.his", "first damage\n");
    loadBookBeside("JOGO", 3);
    EXPECT_EQ(book.setAside, "JOGO.his.bad");
    EXPECT_EQ(readFile((dir / "JOGO.his.bad").string()), "first damage\n");
    EXPECT_FALSE(fs::exists(dir / "JOGO.his"));
    EXPECT_EQ(bookSeasonCount(), 0);
    // The empty book takes up the round handed to the load, not round 0.
    EXPECT_EQ(book.soFar.round, 3);

    // The first 100 bytes end inside the first season's line. The text differs from the first
    // damage, so the checks can tell which file went under which name.
    writeText(dir / "JOGO.his", bookOf(2).substr(0, 100));
    loadBookBeside("JOGO", 3);
    EXPECT_EQ(book.setAside, "JOGO.his.bad2");
    EXPECT_EQ(readFile((dir / "JOGO.his.bad").string()), "first damage\n");
    EXPECT_EQ(readFile((dir / "JOGO.his.bad2").string()), bookOf(2).substr(0, 100));

    // The new book is written with the next save, whole.
    ASSERT_EQ(writeBookBeside("JOGO"), FileStatus::Ok);
    HistoryBook read;
    EXPECT_TRUE(readBookText(readFile((dir / "JOGO.his").string()), read));
}

TEST_F(HistoryBookTest, ABookBesideItsSaveGoesOnWhereTheSaveDoes) {
    // The book's round, 9, is the one the load is given, so nothing has to be dropped and the text
    // comes back byte for byte, coach event included.
    BookSeasonSoFar soFar{3, 9, {}, {}, {BookCoachEvent{30, "sacked", "Ana"}}};
    writeText(dir / "JOGO.his", bookOf(2) + seasonSoFarLine(soFar) + "\n");
    loadBookBeside("JOGO", 9);
    EXPECT_EQ(bookSeasonCount(), 2);
    EXPECT_EQ(book.soFar.season, 3);
    ASSERT_EQ(book.soFar.coachEvents.size(), 1u);
    EXPECT_EQ(book.soFar.coachEvents[0].name, "Ana");
    EXPECT_EQ(bookText(true), bookOf(2) + seasonSoFarLine(soFar) + "\n");

    // Written at the second season's end, after a save of its last round: the load plays that
    // round and the season's end again, so the book forgets the season it would hold twice.
    writeText(dir / "JOGO.his", bookOf(2) + seasonSoFarLine(BookSeasonSoFar{3, 0, {}, {}, {}}) + "\n");
    // Round 14 against a book at round 0 of season 3: the save is older, so season 2 is taken off
    // and becomes the one in progress.
    loadBookBeside("JOGO", 14);
    EXPECT_EQ(bookSeasonCount(), 1);
    EXPECT_EQ(book.soFar.season, 2);
    // A save of the next season's first round goes with that book as it is.
    loadBookBeside("JOGO", 1);
    // Two seasons again from the same file, which also shows that the load before dropped one in
    // memory only.
    EXPECT_EQ(bookSeasonCount(), 2);
    EXPECT_EQ(book.soFar.season, 3);
}

TEST_F(HistoryBookTest, AKillInTheMiddleOfTheSeasonsEndLeavesTheLastWholeBook) {
    HistoryBook before;
    ASSERT_TRUE(readBookText(bookOf(2), before));
    book = before;
    ASSERT_EQ(writeBookBeside("AUTOSAVE"), FileStatus::Ok);
    const std::string old = readFile((dir / "AUTOSAVE.his").string());
    // The block runs in a child process, so its season 3 and its write hook never reach this one.
    // That is why the season is appended again after the checks.
    EXPECT_EXIT(
        {
            appendSeason(sampleSeason(3));
            filesTestSetWriteHook([] {
                // SIGKILL can't be caught, so no destructor or clean-up runs, as when the program
                // is killed from outside. The return only satisfies the hook's type.
                std::raise(SIGKILL);
                return true;
            });
            writeBookBeside("AUTOSAVE");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readFile((dir / "AUTOSAVE.his").string()), old);
    HistoryBook read;
    EXPECT_TRUE(readBookText(old, read));
    EXPECT_EQ(read.seasons.size(), 2u);
    // The write after it replaces the book and the temporary the kill left.
    appendSeason(sampleSeason(3));
    ASSERT_EQ(writeBookBeside("AUTOSAVE"), FileStatus::Ok);
    EXPECT_TRUE(readBookText(readFile((dir / "AUTOSAVE.his").string()), read));
    EXPECT_EQ(read.seasons.size(), 3u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) files += entry.is_regular_file();
    // One regular file, the book itself: a temporary left behind by the kill or by the second
    // write would make it two.
    EXPECT_EQ(files, 1);
}

}  // namespace
