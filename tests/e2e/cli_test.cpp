// The real binary from the outside: its options, exit statuses and headless dumps.
#include <regex>
#include <string>
#include <vector>

#include "piped_game.h"
#include "test_support.h"

namespace {

std::string game() { return bolaroBinary() + " --data " + sourceDir() + "/data"; }

int countOf(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
}

TEST(CliTest, HelpAndVersion) {
    int status = -1;
    std::string help = runCommand(bolaroBinary() + " --help", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(help.rfind("usage: bolaro [M|m] [--data DIR]", 0), 0u) << help;
    EXPECT_NE(help.find("--simulate N"), std::string::npos);

    EXPECT_EQ(runCommand(bolaroBinary() + " --version", &status), "bolaro " BOLARO_VERSION "\n");
    EXPECT_EQ(status, 0);
}

TEST(CliTest, AWrongOptionIsAUsageErrorOnStandardError) {
    int status = -1;
    std::string out = runCommand(bolaroBinary() + " --bogus 2>/dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out, "");
    std::string err = runCommand(bolaroBinary() + " --speed 0 2>&1 >/dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("bolaro: --speed needs a number from 0.01 to 1000, not 0"), std::string::npos) << err;
    EXPECT_NE(err.find("usage: bolaro"), std::string::npos) << err;
}

TEST(CliTest, NoTerminalIsStatusTwoWithoutEscapeCodes) {
    int status = -1;
    std::string out = runCommand(game() + " </dev/null 2>/dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out, "");
}

TEST(CliTest, AnEmptyScriptEndsWithTheFinalDumpAtTheFirstQuestion) {
    int status = -1;
    std::string out = runCommand(game() + " --seed 1 --script - --trace-waits 5000 </dev/null", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines = splitLines(out);
    // The pause before the question is traced; then the question waits for a key, and the
    // script has none.
    ASSERT_EQ(lines.size(), 3u * 26u) << out;
    EXPECT_EQ(lines[0], "--- wait 1 5000 ---");
    EXPECT_EQ(lines[26], "--- screen end ---");
    EXPECT_EQ(lines[52], "--- attrs end ---");
    EXPECT_EQ(lines[51].rfind("Quer continuar um jogo? ", 0), 0u) << lines[51];
}

// With --trace-attrs the traced wait's text is followed by its colours at that same moment:
// the title's pause shows the title, not the question that follows it.
TEST(CliTest, TraceAttrsFollowsEachWaitDumpWithItsColours) {
    int status = -1;
    std::string out =
        runCommand(game() + " --seed 1 --script - --trace-waits 5000 --trace-attrs </dev/null", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines = splitLines(out);
    ASSERT_EQ(lines.size(), 4u * 26u) << out;
    EXPECT_EQ(lines[0], "--- wait 1 5000 ---");
    EXPECT_EQ(lines[26], "--- attrs wait 1 ---");
    EXPECT_EQ(lines[27].size(), 160u);
    EXPECT_EQ(lines[52], "--- screen end ---");
    EXPECT_EQ(lines[78], "--- attrs end ---");
    EXPECT_NE(std::vector<std::string>(lines.begin() + 27, lines.begin() + 52),
              std::vector<std::string>(lines.begin() + 79, lines.end()));
}

// A data file the game does not find (here the coaches file beside a clubs file given with
// --data) is the game's own screen, which waits for Esc and ends with status 1; a script that
// ends before the Esc ends with status 1 too.
TEST(CliTest, AMissingDataFileEndsWithStatusOneAfterEscOrTheScriptsEnd) {
    const ScratchDirectory scratch("clubs");
    ASSERT_NE(scratch.path, "");
    const std::string& dir = scratch.path;
    runCommand("cp '" + sourceDir() + "/data/equipas.blr' '" + dir + "/'");
    const std::string run = bolaroBinary() + " --data " + dir + " --script - <<'EOF'\n";
    int status = -1;
    std::string out = runCommand(run + "@screen  # the message waits for Esc\n\"x\" <Esc>\nEOF\n", &status);
    EXPECT_EQ(status, 1);
    std::vector<std::string> lines = splitLines(out);
    ASSERT_EQ(lines.size(), 3u * 26u) << out;
    EXPECT_EQ(lines[0], "--- screen 1 ---");
    EXPECT_EQ(lines[1].rfind("Nao encontrei TREINAD.BLR", 0), 0u) << lines[1];
    EXPECT_EQ(countOf(lines, "--- screen end ---"), 1);
    EXPECT_EQ(countOf(lines, "--- attrs end ---"), 1);
    std::string unanswered = runCommand(run + "\"x\"\nEOF\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(unanswered.find("Nao encontrei TREINAD.BLR"), std::string::npos) << unanswered;
}

// --data names a directory that must exist and hold the clubs file: else a usage error at once,
// before the title, naming the path.
TEST(CliTest, ADataDirectoryWithoutTheClubsFileIsAUsageError) {
    int status = -1;
    std::string out = runCommand(bolaroBinary() + " --data /nonexistent/bolaro --script - 2>&1 </dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out.rfind("bolaro: --data /nonexistent/bolaro: no such directory\nusage: bolaro", 0), 0u) << out;
    out = runCommand(bolaroBinary() + " --data '" + sourceDir() + "/src' 2>&1 </dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("/src: the directory holds no equipas.blr"), std::string::npos) << out;
}

// Data that is no file, or more than any league needs, is named as such before it is read;
// --data naming a file is not "no such directory"; a simulation the data would stop names the
// file and line.
TEST(CliTest, DataThatIsNoFileOrTooLargeIsNamedAsSuch) {
    const ScratchDirectory scratch("odd-data");
    ASSERT_NE(scratch.path, "");
    const std::string& dir = scratch.path;
    runCommand("cp '" + sourceDir() + "/data/'*.blr '" + dir + "/'");
    const std::string clubs = dir + "/equipas.blr";
    int status = -1;
    std::string out = runCommand(bolaroBinary() + " --data /dev/null --script - 2>&1 </dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out.rfind("bolaro: --data /dev/null: not a directory\n", 0), 0u) << out;

    // What the clubs file is made into (a shell command on CLUBS), and what --check-data says.
    struct OddClubs {
        std::string make;
        std::string said;
    };
    const OddClubs cases[] = {
        {"mkfifo CLUBS", ": not a regular file (a FIFO, a device or a socket)"},
        {"mkdir CLUBS", ": a directory, not a file"},
        {"truncate -s 2G CLUBS", ": the file is larger than 1048576 bytes, more than any league needs"},  // sparse
    };
    for (const OddClubs& c : cases) {
        std::string make = c.make;
        make.replace(make.find("CLUBS"), 5, "'" + clubs + "'");
        runCommand("rm -rf '" + clubs + "' && " + make);
        out = runCommand(bolaroBinary() + " --check-data '" + dir + "' 2>/dev/null", &status);
        EXPECT_EQ(status, 1) << c.make;
        EXPECT_EQ(out, clubs + c.said + "\n");
    }
    // The game itself stops at the file too large, naming it.
    out = runCommand(bolaroBinary() + " --data '" + dir + "' --script - <<'EOF'\n\"x\"\nEOF\n", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("VERIFIQUE O FICHEIRO"), std::string::npos) << out;
    EXPECT_NE(out.find("EQUIPAS.BLR"), std::string::npos) << out;

    // --check-data and --data say the same of a clubs file that is no file, and neither opens a
    // FIFO, which would wait for a writer.
    const struct {
        const char* make;  // the command that puts it in the clubs file's place
        const char* what;  // what both say of it
    } notFiles[] = {
        {"mkfifo", "not a regular file (a FIFO, a device or a socket)"},
        {"mkdir", "a directory, not a file"},
        {"ln -s /dev/zero", "not a regular file (a FIFO, a device or a socket)"},
    };
    for (const auto& notFile : notFiles) {
        runCommand("rm -rf '" + clubs + "' && " + notFile.make + " '" + clubs + "'");
        out = runCommand("timeout 20 " + bolaroBinary() + " --check-data '" + dir + "' 2>/dev/null", &status);
        EXPECT_EQ(status, 1) << notFile.make;
        EXPECT_EQ(out, clubs + ": " + notFile.what + "\n");
        out = runCommand("timeout 20 " + bolaroBinary() + " --data '" + dir + "' --simulate 1 2>&1 >/dev/null", &status);
        EXPECT_EQ(status, 2) << notFile.make;
        EXPECT_EQ(out.rfind("bolaro: --data " + dir + ": equipas.blr: " + notFile.what + "\nusage: bolaro", 0), 0u) << out;
    }

    runCommand("rm -rf '" + clubs + "' && cp '" + sourceDir() + "/data/equipas.blr' '" + dir + "/' && sed -i '22s/.*/x1/' '" + clubs + "'");
    out = runCommand(bolaroBinary() + " --data '" + dir + "' --simulate 2 2>&1 >/dev/null", &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, "bolaro: the simulation cannot start: " + clubs +
                       ":22:1: the text colour \"x1\" is not a number: the game stops with \"ERRO\"\n");
}

// Output that cannot be written is a failure, not a success.
TEST(CliTest, AFailedWriteOfTheStandardOutputIsStatusOne) {
    for (const std::string& run : {game() + " --seed 1 --simulate 10 2>&1 >/dev/full", bolaroBinary() + " --help 2>&1 >/dev/full",
                                   game() + " --seed 1 --simulate 3 2>&1 >&-"}) {
        int status = -1;
        std::string err = runCommand(run, &status);
        EXPECT_EQ(status, 1) << run;
        EXPECT_EQ(err.rfind("bolaro: cannot write the standard output", 0), 0u) << run << ": " << err;
    }
}

// A game of computer clubs only asks for no key: its script is read at the next wait, the dump
// asked for is written and the run ends.
TEST(CliTest, AHeadlessGameWithoutACoachEndsAtTheEndOfItsScript) {
    int status = -1;
    std::string out = runCommand("printf '\"N\" <Enter> @screen\\n' | timeout 20 " + game() + " --seed 3 --script -", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines = splitLines(out);
    ASSERT_EQ(lines.size(), 3u * 26u) << out;
    EXPECT_EQ(lines[0], "--- screen 1 ---");
    EXPECT_EQ(lines[26], "--- screen end ---");
    EXPECT_EQ(lines[52], "--- attrs end ---");
}

// A driver watching a computer-only game holds its pipe open and writes nothing more: the game
// plays on, its wait dumps flowing, takes what the driver writes at its next wait, and ends at the
// first wait after the pipe closes. The small output pipe keeps the game a few dumps ahead.
TEST(CliTest, AWatchedGameWithoutACoachPlaysOnWhileItsScriptIsOpen) {
    const ScratchDirectory scratch("watched");
    ASSERT_NE(scratch.path, "");
    PipedGame watched;
    watched.start(scratch.path, {"--seed", "5", "--script", "-", "--trace-waits", "300"}, 60, 4096);
    watched.send("\"N\" <Enter>");
    dumps::Dump dump;
    do dump = watched.nextDump("--- wait");
    while (dump.rows.size() == 25u && !dump.shows("CLASSIFICAÇAO   1ª JORNADA"));
    ASSERT_EQ(dump.rows.size(), 25u) << "no table of the first round came";

    watched.send("# a screen dump, asked while the season plays\n@screen");
    dump = watched.nextDump("--- screen");
    ASSERT_EQ(dump.rows.size(), 25u) << "the dump asked for never came";
    EXPECT_EQ(dump.heading, "--- screen 1 ---");

    do dump = watched.nextDump("--- wait");
    while (dump.rows.size() == 25u && !dump.shows("PREMIOS DA TEMPORADA"));
    ASSERT_EQ(dump.rows.size(), 25u) << "the season's prizes never came";
    const int prizesWait = std::stoi(dump.heading.substr(9));

    watched.closeInput();
    std::vector<dumps::Dump> after = dumps::dumpsOf(watched.rest());
    EXPECT_EQ(watched.waitForEnd(), 0);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[after.size() - 2].heading, "--- screen end ---");
    EXPECT_EQ(after.back().heading, "--- attrs end ---");
    // The run ended a few waits after the prizes: at the wait (perhaps one too short to be
    // dumped) after those the pipes held when the driver closed its end.
    int lastWaitNumber = prizesWait;
    for (std::size_t k = 0; k + 2 < after.size(); ++k) {
        ASSERT_EQ(after[k].heading.rfind("--- wait ", 0), 0u) << after[k].heading;
        lastWaitNumber = std::stoi(after[k].heading.substr(9));
    }
    EXPECT_LE(lastWaitNumber, prizesWait + 8);
}

TEST(CliTest, AnUnknownTokenStopsTheScriptWithStatusTwo) {
    int status = -1;
    std::string err = runCommand(game() + " --script - 2>&1 >/dev/null <<'EOF'\n\"x\"  # not an answer to the question\n<Nope>\nEOF\n", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("script line 2: unknown token \"<Nope>\""), std::string::npos) << err;
}

// An endless script of zero bytes is one overlong word: a script error at once, in one line.
TEST(CliTest, AnEndlessScriptEndsAtOnceWithAShortMessage) {
    int status = -1;
    std::string err = runCommand(game() + " --script /dev/zero 2>&1 >/dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err, "bolaro: script line 1: a word is longer than 64 characters: \"" + std::string(32, '?') + "...\"\n");
}

TEST(CliTest, AScriptThatCannotBeReadIsAScriptError) {
    int status = -1;
    std::string err = runCommand(game() + " --script " + sourceDir() + " 2>&1 >/dev/null", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("the script cannot be read"), std::string::npos) << err;
}

// The README's own example: a text is typed a key at a time, so a name survives the line
// field's discarding of typeahead.
TEST(CliTest, ATextTokenTypesAWholeName) {
    int status = -1;
    std::string out = runCommand("printf '\"N\" @screen \"Rui\" <Enter>\\n' | " + game() + " --seed 7 --script -", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines = splitLines(out);
    ASSERT_EQ(lines.size(), 3u * 26u) << out;
    EXPECT_EQ(lines[26], "--- screen end ---");
    EXPECT_EQ(lines[26 + 7].rfind("                   │ Rui  ", 0), 0u) << lines[26 + 7];
}

// Without --data the clubs file decides: the current directory when it holds equipas.blr (even
// without treinad.blr beside it), else the data of the source tree.
TEST(CliTest, TheDataDirectoryIsTheCurrentOneOnlyWhenItHoldsTheClubsFile) {
    const ScratchDirectory scratch("data");
    ASSERT_NE(scratch.path, "");
    const std::string& dir = scratch.path;
    const std::string run = "cd '" + dir + "' && " + bolaroBinary() + " --script - <<'EOF'\n@screen\n<Esc>\nEOF\n";
    int status = -1;
    std::vector<std::string> empty = splitLines(runCommand(run, &status));
    EXPECT_EQ(status, 0);
    ASSERT_GE(empty.size(), 26u);
    EXPECT_EQ(empty[25].rfind("Quer continuar um jogo? ", 0), 0u) << empty[25];

    runCommand("cp '" + sourceDir() + "/data/equipas.blr' '" + dir + "/'");
    std::vector<std::string> clubsOnly = splitLines(runCommand(run, &status));
    EXPECT_EQ(status, 1);
    ASSERT_GE(clubsOnly.size(), 26u);
    EXPECT_EQ(clubsOnly[1].rfind("Nao encontrei TREINAD.BLR", 0), 0u) << clubsOnly[1];
}

// An installed copy reads the data beside it, in ../share/bolaro of its bin/, wherever it is
// started from and wherever the source tree went: here that copy holds only the clubs file, so
// the game says it misses the coaches file, which the source tree has.
TEST(CliTest, AnInstalledCopyFindsItsDataBesideItself) {
    const ScratchDirectory scratch("prefix");
    ASSERT_NE(scratch.path, "");
    const std::string& prefix = scratch.path;
    runCommand("mkdir -p '" + prefix + "/bin' '" + prefix + "/share/bolaro' && cp '" + bolaroBinary() + "' '" + prefix +
               "/bin/' && cp '" + sourceDir() + "/data/equipas.blr' '" + prefix + "/share/bolaro/'");
    int status = -1;
    std::string out = runCommand("cd / && '" + prefix + "/bin/bolaro' --script - </dev/null", &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("Nao encontrei TREINAD.BLR"), std::string::npos) << out;
}

// "M" counts only as the first argument, so make play must put the player's arguments first.
TEST(CliTest, MakePlayPassesThePlayersArgumentsFirst) {
    int status = -1;
    std::string commands = runCommand("make -s -n -C '" + sourceDir() + "' play ARGS='M --speed 2' 2>&1", &status);
    EXPECT_EQ(status, 0) << commands;
    std::string line;
    for (const std::string& l : splitLines(commands))
        if (l.find("/bolaro ") != std::string::npos) line = l;
    EXPECT_NE(line.find("/bolaro M --speed 2;"), std::string::npos) << commands;
    EXPECT_EQ(line.find("--data"), std::string::npos) << "ARGS=\"--data DIR\" must not be overruled: " << commands;
}

TEST(CliTest, SimulatePrintsALinePerSeasonThenTheSummaryAndItsSpeedOnStandardError) {
    int status = -1;
    const std::string run = game() + " --seed 7 --simulate 20";
    std::string out = runCommand(run + " 2>/dev/null", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines = splitLines(out);
    ASSERT_GE(lines.size(), 22u) << out;
    const std::regex seasonLine(R"(season (\d+)( \| [^|]+){4} \| cup [^|]+ \| (-|[^|]+ \([^|]+\) [1-9][0-9]*))");
    for (int k = 1; k <= 20; ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[k - 1], m, seasonLine)) << lines[k - 1];
        EXPECT_EQ(m[1], std::to_string(k));
    }
    EXPECT_EQ(lines[20], "bolaro: 20 seasons simulated");
    EXPECT_EQ(lines[21].rfind("League champions:", 0), 0u) << out;
    int clubs = 0;
    for (const auto& line : lines) clubs += line.size() > 5 && line[2] >= '1' && line[2] <= '4' && line[3] == ' ';
    EXPECT_EQ(clubs, 32) << out;
    EXPECT_EQ(out.find("--- screen"), std::string::npos);  // a simulation writes no dumps
    EXPECT_EQ(runCommand(run + " 2>/dev/null"), out);  // the same seed, the same seasons

    std::string timing = runCommand(run + " 2>&1 >/dev/null", &status);
    EXPECT_TRUE(std::regex_match(timing, std::regex(R"(bolaro: 20 seasons in \d+\.\d{3} s, \d+ seasons a second\n)")))
        << timing;
}

}  // namespace
