// The league's spreadsheet files from the command line: --export-league writes them,
// --import-league checks them and writes the data files or nothing, and a game starts on an
// imported league with its own names.
#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::string quotedPath(const std::string& path) { return "'" + path + "'"; }

// The shipped league exported into dir/csv, with the rows of clubs.csv given replaced.
void exportShipped(const std::string& dir) {
    int status = -1;
    runCommand("mkdir -p " + quotedPath(dir + "/csv") + " " + quotedPath(dir + "/out"));
    runCommand(bolaroBinary() + " --data " + quotedPath(sourceDir() + "/data") + " --export-league " + quotedPath(dir + "/csv"), &status);
    ASSERT_EQ(status, 0);
}

void renameClub3(const std::string& dir, const std::string& name) {
    runCommand("sed -i '4s/^3,1,[^,]*,/3,1," + name + ",/' " + quotedPath(dir + "/csv/clubs.csv"));
}

TEST(LeagueImportTest, ExportThenImportWritesTheShippedFilesAgain) {
    ScratchDirectory scratch("league");
    exportShipped(scratch.path);
    EXPECT_EQ(readFile(scratch.path + "/csv/clubs.csv").substr(0, 63), "order,division,name,nationality,text colour,background colour\r\n");
    int status = -1;
    std::string out = runCommand(bolaroBinary() + " --import-league " + quotedPath(scratch.path + "/csv") + " --data " +
                                     quotedPath(scratch.path + "/out") + " 2>&1",
                                 &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(readFile(scratch.path + "/out/equipas.blr"), readFile(sourceDir() + "/data/equipas.blr"));
    EXPECT_EQ(readFile(scratch.path + "/out/treinad.blr"), readFile(sourceDir() + "/data/treinad.blr"));
    EXPECT_EQ(runCommand("ls -A " + quotedPath(scratch.path + "/out")), "equipas.blr\ntreinad.blr\n");  // no temporary left
}

TEST(LeagueImportTest, ABadCellIsNamedAndNothingIsWritten) {
    ScratchDirectory scratch("league");
    exportShipped(scratch.path);
    renameClub3(scratch.path, "Águias de São João");
    int status = -1;
    const std::string csv = scratch.path + "/csv";
    std::string out = runCommand(bolaroBinary() + " --import-league " + quotedPath(csv) + " --data " + quotedPath(scratch.path + "/out") +
                                     " 2>" + quotedPath(scratch.path + "/err"),
                                 &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, csv + "/clubs.csv:4:3: the club name has 18 characters, more than the 14 the game keeps\n");
    EXPECT_EQ(readFile(scratch.path + "/err"), "bolaro: 1 problem in the league of " + csv + "; nothing was written\n");
    EXPECT_EQ(runCommand("ls -A " + quotedPath(scratch.path + "/out")), "");

    out = runCommand(bolaroBinary() + " --import-league " + quotedPath(csv) + " 2>&1", &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out.rfind("bolaro: --import-league needs --data OUT", 0), 0u) << out;
    runCommand("rm " + quotedPath(csv + "/coaches.csv"));
    out = runCommand(bolaroBinary() + " --import-league " + quotedPath(csv) + " --data " + quotedPath(scratch.path + "/out") + " 2>/dev/null",
                     &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, csv + "/coaches.csv: no such file\n");
}

TEST(LeagueImportTest, AGameOnAnImportedLeagueShowsTheNewNameByTheCodePageRule) {
    ScratchDirectory scratch("league");
    exportShipped(scratch.path);
    renameClub3(scratch.path, "Águias S. João");
    int status = -1;
    runCommand(bolaroBinary() + " --import-league " + quotedPath(scratch.path + "/csv") + " --data " + quotedPath(scratch.path + "/out"), &status);
    ASSERT_EQ(status, 0);
    // One coach, Rui; the first table is the cup draw, before his office. Through code page 437 the
    // name's Á and ã show as the 437 glyphs of their code page 860 bytes, as the game's own
    // "NÃO" shows as "NÄO"; through 860 as typed.
    for (const auto& [option, row] : std::vector<std::pair<std::string, std::string>>{
             {"", "│ CD Cantareis     åguias S. Joäo          Sp. Montenor     Juv. Pinhelvo     │ "},
             {" --cp860", "│ CD Cantareis     Águias S. João          Sp. Montenor     Juv. Pinhelvo     │ "}}) {
        std::vector<std::string> lines = splitLines(runCommand("printf '\"N\" \"Rui\" <Enter> <Enter>\\n' | " + bolaroBinary() + " --data " +
                                                                   quotedPath(scratch.path + "/out") + option +
                                                                   " --seed 5 --script - --trace-waits 5000",
                                                               &status));
        std::size_t draw = 0;
        while (draw < lines.size() && lines[draw].find("SORTEIO DOS JOGOS DA TAC") == std::string::npos) ++draw;
        ASSERT_LT(draw + 5, lines.size()) << option;
        EXPECT_EQ(lines[draw + 4], row) << option;
    }
}

}  // namespace
