// The history book from the outside: a simulation's book against the season lines of the same
// run; a game saved in its third season, loaded and played into its fifth; an old save without
// a book and a damaged book; the CSV export; the history screen opened from the office in a
// real terminal, in both languages.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "history/book.h"
#include "history/book_json.h"
#include "test_support.h"
#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;

std::string data() { return sourceDir() + "/data"; }

std::vector<BookSeason> seasonsOf(const HistoryBook& read) {
    std::vector<BookSeason> seasons;
    for (const std::string& line : read.seasons) {
        BookSeason s;
        BookSeasonSoFar unused;
        EXPECT_EQ(readBookLine(line, s, unused), BookLineKind::Season);
        seasons.push_back(s);
    }
    return seasons;
}

HistoryBook bookIn(const std::string& path) {
    HistoryBook read;
    EXPECT_TRUE(readBookText(readFile(path), read)) << path;
    return read;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t bar; (bar = line.find(" | ", at)) != std::string::npos; at = bar + 3) out.push_back(line.substr(at, bar - at));
    out.push_back(line.substr(at));
    return out;
}

// A game of one human coach, "Ana", on seed 4: the keys leave every office with the strongest
// eleven, every half time and auction with Esc, and turn down raises; `first` starts it (a new
// game, or a load of AUTOSAVE).
int play(const std::string& dir, const std::string& first, int triples, std::string* out = nullptr,
         const std::string& options = "") {
    std::string script = first + "\n";
    for (int i = 0; i < triples; ++i) script += "<A-F3> <Esc> \"N\"\n";
    std::ofstream(dir + "/keys.txt") << script;
    int status = -1;
    std::string dumps = runCommand("cd '" + dir + "' && " + bolaroBinary() + " --data " + data() + " --seed 4 " + options +
                                       " --script keys.txt",
                                   &status);
    if (out != nullptr) *out = dumps;
    return status;
}

const char kNewGame[] = "\"N\" \"Ana\" <Enter> <Enter>";
const char kLoadAutosave[] = "\"S\" <Enter> \"AUTOSAVE\" <Enter>";
constexpr int kToSeasonThree = 130;  // the automatic save is then in the third season's 6th round
constexpr int kToSeasonFive = 60;    // and from there, in the fifth's

TEST(HistoryEndToEndTest, TheSimulatedBookTellsWhatTheSeasonLinesTell) {
    ScratchDirectory dir("history-simulate");
    int status = -1;
    const std::string out = runCommand("cd '" + dir.path + "' && " + bolaroBinary() + " --data " + data() +
                                           " --simulate 50 --seed 7 --history h.his 2>/dev/null",
                                       &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(out, runCommand(bolaroBinary() + " --data " + data() + " --simulate 50 --seed 7 2>/dev/null"));
    const HistoryBook read = bookIn(dir.path + "/h.his");
    EXPECT_EQ(readFile(dir.path + "/h.his").find("in_progress"), std::string::npos);
    const std::vector<BookSeason> seasons = seasonsOf(read);
    ASSERT_EQ(seasons.size(), 50u);
    const std::vector<std::string> lines = splitLines(out);
    for (int k = 0; k < 50; ++k) {
        SCOPED_TRACE("season " + std::to_string(k + 1));
        const BookSeason& s = seasons[static_cast<std::size_t>(k)];
        const std::vector<std::string> line = fields(lines[static_cast<std::size_t>(k)]);
        ASSERT_EQ(line.size(), 7u);
        EXPECT_EQ(line[0], "season " + std::to_string(k + 1));
        for (int d = 0; d < 4; ++d) EXPECT_EQ(s.champions[d], line[static_cast<std::size_t>(d + 1)]);
        EXPECT_EQ("cup " + (s.cupWinner.empty() ? std::string("-") : s.cupWinner), line[5]);
        ASSERT_FALSE(s.topScorers.empty());
        EXPECT_EQ(s.topScorers[0].player + " (" + s.topScorers[0].club + ") " + std::to_string(s.topScorers[0].goals), line[6]);
        // The cup from its first round: 16 + 8 + 4 + 2 ties and the final, its winner the final's.
        ASSERT_EQ(s.cup.size(), 31u);
        EXPECT_EQ(s.cup.back().round, 5);
        EXPECT_EQ(s.cup.back().winner, s.cupWinner);
        for (const BookCupTie& tie : s.cup) EXPECT_EQ(tie.legs.size(), tie.round == 5 ? 2u : 4u);
        EXPECT_EQ(s.clubs.size(), 32u);
        EXPECT_TRUE(s.coaches.empty());
        ASSERT_EQ(s.promoted.size(), 6u);
        ASSERT_EQ(s.relegated.size(), 6u);
        if (k + 1 == 50) continue;
        // Each club that went up or down plays the next season in the division it went to.
        const BookSeason& next = seasons[static_cast<std::size_t>(k + 1)];
        std::map<std::string, int> divisionNext;
        for (int d = 0; d < 4; ++d)
            for (const BookTableRow& row : next.tables[d]) divisionNext[row.club] = d + 1;
        for (const BookMove& m : s.promoted) {
            EXPECT_EQ(m.to, m.from - 1);
            EXPECT_EQ(divisionNext[m.club], m.to) << m.club;
        }
        for (const BookMove& m : s.relegated) {
            EXPECT_EQ(m.to, m.from + 1);
            EXPECT_EQ(divisionNext[m.club], m.to) << m.club;
        }
    }
}

TEST(HistoryEndToEndTest, AGameSavedInItsThirdSeasonAndLoadedHoldsEachSeasonOnce) {
    ScratchDirectory dir("history-load");
    ASSERT_EQ(play(dir.path, kNewGame, kToSeasonThree), 0);
    HistoryBook saved = bookIn(dir.path + "/AUTOSAVE.his");
    ASSERT_EQ(saved.seasons.size(), 2u);
    ASSERT_EQ(saved.soFar.season, 3);
    EXPECT_EQ(saved.soFar.round, 6);
    // The third season's cup so far: its first round (16 ties) and the second round's first legs.
    EXPECT_EQ(saved.soFar.cup.size(), 24u);

    ASSERT_EQ(play(dir.path, kLoadAutosave, kToSeasonFive), 0);
    const HistoryBook read = bookIn(dir.path + "/AUTOSAVE.his");
    EXPECT_EQ(read.soFar.season, 5);
    const std::vector<BookSeason> seasons = seasonsOf(read);
    ASSERT_EQ(seasons.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(seasons[static_cast<std::size_t>(k)].season, k + 1);
    EXPECT_EQ(read.seasons[0], saved.seasons[0]);
    EXPECT_EQ(read.seasons[1], saved.seasons[1]);
    // The season the save was in kept the cup of its first half.
    EXPECT_EQ(seasons[2].cup.size(), 31u);
    for (const BookSeason& s : seasons) {
        ASSERT_EQ(s.coaches.size(), 1u);
        EXPECT_EQ(s.coaches[0].coach, "Ana");
    }
}

// The real game killed (SIGKILL, as kill -9) at moments spread over its first seasons, their
// ends among them: whatever moment it dies at, the book it leaves reads whole.
TEST(HistoryEndToEndTest, AGameKilledAtAnyMomentLeavesAWholeBook) {
    ScratchDirectory dir("history-kill");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(play(dir.path, kNewGame, kToSeasonThree), 0);
    // The whole run, to spread the kills over; its keys stay in keys.txt for the runs killed.
    const auto whole = std::chrono::steady_clock::now() - start;
    int booksWithSeasons = 0;
    constexpr int kKills = 24;
    for (int k = 1; k <= kKills; ++k) {
        fs::remove(dir.path + "/AUTOSAVE.210");
        fs::remove(dir.path + "/AUTOSAVE.his");
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (chdir(dir.path.c_str()) != 0) _exit(127);
            if (!freopen("/dev/null", "w", stdout)) _exit(127);
            execl(bolaroBinary().c_str(), "bolaro", "--data", data().c_str(), "--seed", "4", "--script", "keys.txt",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(whole * k / kKills);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!fs::exists(dir.path + "/AUTOSAVE.his")) continue;
        SCOPED_TRACE("killed after " + std::to_string(k) + "/" + std::to_string(kKills) + " of a run");
        HistoryBook read;
        EXPECT_TRUE(readBookText(readFile(dir.path + "/AUTOSAVE.his"), read));
        booksWithSeasons += !read.seasons.empty();
    }
    EXPECT_GT(booksWithSeasons, 0);  // some kills came after a season's end
}

TEST(HistoryEndToEndTest, AnOldSaveWithoutABookPlaysOnAndStartsOne) {
    ScratchDirectory dir("history-old");
    ASSERT_EQ(play(dir.path, kNewGame, kToSeasonThree), 0);
    fs::remove(dir.path + "/AUTOSAVE.his");
    std::string out;
    ASSERT_EQ(play(dir.path, kLoadAutosave, kToSeasonFive, &out), 0);
    EXPECT_EQ(out.find("DANIFICADO"), std::string::npos);
    const HistoryBook read = bookIn(dir.path + "/AUTOSAVE.his");
    const std::vector<BookSeason> seasons = seasonsOf(read);
    // The book counts from the season the save was in: three seasons into the new book's third.
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(read.soFar.season, 3);
    // Its first season lacks the ties whose first leg was played before the load.
    EXPECT_EQ(seasons[0].cup.size(), 31u - 16u - 8u);
    EXPECT_EQ(seasons[1].cup.size(), 31u);
}

TEST(HistoryEndToEndTest, ADamagedBookIsSetAsideWithItsMessageAndANewOneStarted) {
    ScratchDirectory dir("history-damaged");
    ASSERT_EQ(play(dir.path, kNewGame, kToSeasonThree), 0);
    std::ofstream(dir.path + "/AUTOSAVE.his") << "{\"book\":1,\"season\":1,";
    std::string out;
    ASSERT_EQ(play(dir.path, std::string(kLoadAutosave) + " @screen <Esc>", 2, &out), 0);
    const std::size_t dump = out.find("--- screen 1 ---");
    ASSERT_NE(dump, std::string::npos);
    const std::string screen = out.substr(dump, 26 * 81 * 3);
    EXPECT_NE(screen.find("O HISTORIAL DESTE JOGO ESTAVA DANIFICADO"), std::string::npos) << screen;
    EXPECT_NE(screen.find("AUTOSAVE.his.bad"), std::string::npos);
    EXPECT_NE(screen.find("Tecle <ESC> para seguir"), std::string::npos);
    EXPECT_EQ(out.find("DANIFICADO", out.find("DANIFICADO") + 1), std::string::npos);  // said once
    EXPECT_EQ(readFile(dir.path + "/AUTOSAVE.his.bad"), "{\"book\":1,\"season\":1,");
    // The game went on, and its next automatic save wrote a whole new book.
    const HistoryBook read = bookIn(dir.path + "/AUTOSAVE.his");
    EXPECT_TRUE(read.seasons.empty());
    EXPECT_EQ(read.soFar.season, 1);
}

TEST(HistoryEndToEndTest, TheCsvFilesHoldEverySeasonWithHeaderRows) {
    ScratchDirectory dir("history-csv");
    const std::string in = "cd '" + dir.path + "' && " + bolaroBinary();
    ASSERT_EQ(runCommand(in + " --data " + data() + " --simulate 3 --seed 7 --history h.his >/dev/null 2>&1; echo $?"), "0\n");
    fs::create_directory(dir.path + "/csv");
    int status = -1;
    runCommand(in + " --history-csv csv h.his", &status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> tables = splitLines(readFile(dir.path + "/csv/tables.csv"));
    ASSERT_EQ(tables.size(), 1u + 3 * 32);
    EXPECT_EQ(tables[0], "season,division,place,club,played,won,drawn,lost,goals_for,goals_against,points\r");
    const std::vector<BookSeason> seasons = seasonsOf(bookIn(dir.path + "/h.his"));
    const BookTableRow& first = seasons[0].tables[0][0];
    EXPECT_EQ(tables[1], "1,1,1," + first.club + ",14," + std::to_string(first.won) + "," + std::to_string(first.drawn) +
                             "," + std::to_string(first.lost) + "," + std::to_string(first.goalsFor) + "," +
                             std::to_string(first.goalsAgainst) + "," + std::to_string(first.points) + "\r");
    const std::vector<std::string> cup = splitLines(readFile(dir.path + "/csv/cup.csv"));
    ASSERT_EQ(cup.size(), 1u + 3 * 31);
    EXPECT_EQ(cup[0], "season,round,home,away,leg1_home,leg1_away,leg2_home,leg2_away,extra_time,penalties_home,"
                      "penalties_away,winner\r");
    const std::vector<std::string> scorers = splitLines(readFile(dir.path + "/csv/scorers.csv"));
    EXPECT_EQ(scorers[0], "season,rank,player,club,goals\r");
    EXPECT_EQ(scorers[1], "1,1," + seasons[0].topScorers[0].player + "," + seasons[0].topScorers[0].club + "," +
                              std::to_string(seasons[0].topScorers[0].goals) + "\r");
    const std::vector<std::string> clubs = splitLines(readFile(dir.path + "/csv/clubs.csv"));
    ASSERT_EQ(clubs.size(), 1u + 3 * 32);
    EXPECT_EQ(clubs[0], "season,club,division,money,stands,supporters\r");
    // A book that does not read is refused with its name, status 1.
    std::ofstream(dir.path + "/bad.his") << "nonsense\n";
    const std::string refused = runCommand(in + " --history-csv csv bad.his 2>&1; echo $?");
    EXPECT_EQ(refused, "bolaro: bad.his is no history book, or a damaged one\n1\n");
}

// The history screen in a real terminal: a game of one season is loaded, and Ctrl+F6 in the
// office shows the first season's page; F1 its records, F2 the coach's career.
void openHistoryInTheTerminal(const std::string& language, const std::string& office, const std::string& title,
                              const std::string& division, const std::string& records, const std::string& career) {
    if (tmux_session::tmuxMissing()) GTEST_SKIP() << tmux_session::kNoTmux;
    ScratchDirectory dir("history-tmux");
    ASSERT_EQ(play(dir.path, kNewGame, 90), 0);  // the automatic save is in the second season
    tmux_session::Session tmux("history-" + language);
    tmux.startSession("cd " + dir.path + " && LANG=C.UTF-8 " + bolaroBinary() + " --data " + data() +
                      " --seed 4 --speed 1000 --lang " + language);
    ASSERT_TRUE(tmux.waitFor(language == "en" ? "Continue" : "Quer continuar"));
    tmux.send(language == "en" ? "Y" : "S");
    ASSERT_TRUE(tmux.waitFor(language == "en" ? "Directory" : "Directoria"));
    tmux.send("Enter");
    tmux.sendLiteral("AUTOSAVE");
    tmux.send("Enter");
    // The other clubs' sales ask for an offer before the office opens: Esc offers nothing.
    ASSERT_TRUE(tmux.waitUntil(
        [&](const std::string& screen) {
            if (screen.find(office) != std::string::npos) return true;
            tmux.send("Escape");
            return false;
        },
        std::chrono::seconds(30)));
    tmux.send("C-f");
    tmux.send("c");
    tmux.send("6");
    // The page is drawn whole once its help row (the last thing drawn) is there.
    ASSERT_TRUE(tmux.waitUntil([&](const std::string& screen) {
        return screen.find(title) != std::string::npos && tmux_session::rowOf(screen, 25).find("F2:") != std::string::npos;
    })) << tmux.capture();
    const std::string page = tmux.capture();
    EXPECT_EQ(tmux_session::rowOf(page, 2).rfind("┌─" + division + "─", 0), 0u) << page;
    EXPECT_NE(page.find("Juv. Pinhelvo"), std::string::npos);
    tmux.send("F1");
    ASSERT_TRUE(tmux.waitFor(records)) << tmux.capture();
    tmux.send("Escape");
    ASSERT_TRUE(tmux.waitFor(title));
    tmux.send("F2");
    ASSERT_TRUE(tmux.waitFor(career)) << tmux.capture();
    EXPECT_TRUE(tmux.waitFor("Juv. Pinhelvo")) << tmux.capture();
    tmux.send("Escape");
    ASSERT_TRUE(tmux.waitFor(title));
    tmux.send("Escape");
    ASSERT_TRUE(tmux.waitFor(office));
}

TEST(HistoryTerminalTest, CtrlF6OpensTheHistoryFromTheOfficeInPortuguese) {
    openHistoryInTheTerminal("pt", "Dinheiro:", "HISTORIAL - TEMPORADA 1 / 1", "1ª DIVISAO", "RECORDES DO HISTORIAL",
                             "CARREIRA DE Ana  (1/1)");
}

TEST(HistoryTerminalTest, CtrlF6OpensTheHistoryFromTheOfficeInEnglish) {
    openHistoryInTheTerminal("en", "Money:", "HISTORY - SEASON 1 / 1", "1st DIV.", "HISTORY RECORDS",
                             "CAREER OF Ana  (1/1)");
}

}  // namespace
