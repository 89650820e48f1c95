// The layer check of tools/check_layers.py: the game's own sources pass it (their includes and
// their headers' "called by / calls" lines), and a small tree with one fault of each kind fails
// it, each fault named by file and line.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string checkLayers(const std::string& srcDir, int& status) {
    return runCommand("python3 '" + sourceDir() + "/tools/check_layers.py' '" + srcDir + "' 2>&1", &status);
}

TEST(CheckLayers, TheGamesSourcesKeepTheLayers) {
    int status = -1;
    std::string out = checkLayers(sourceDir() + "/src", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");
}

class PlantedTree : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("bolaro_layers_" + std::to_string(getpid()));
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    void plant(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

TEST_F(PlantedTree, EachFaultIsNamedByFileAndLine) {
    plant("main.cpp", "#include \"season/season.h\"\n#include \"platform/host.h\"\n");  // all downward
    plant("season/season.h", "#pragma once\n#include \"core/rules.h\"\n");
    plant("core/rules.h", "#pragma once\n#include <cstdint>\n\n#include \"season/season.h\"\n");  // upward
    plant("cup/draw.cpp", "#include \"club/auction.h\"\n");                  // a sibling
    plant("club/auction.h", "#pragma once\n");
    plant("screen/text.cpp", "#include <vector>\n#include <curses.h>\n#include <cstdio>\n");  // host headers
    plant("platform/host.cpp", "#include <curses.h>\n#include \"platform/keyboard.h\"\n");    // allowed here
    plant("platform/keyboard.cpp", "#include \"platform/host.h\"\n");  // a cycle inside one folder
    plant("platform/host.h", "#pragma once\n");
    plant("platform/keyboard.h", "#pragma once\n");
    plant("extras/x.cpp", "\n");  // a folder of no layer
    int status = -1;
    std::string out = checkLayers(root.string(), status);
    EXPECT_EQ(status, 1) << out;
    const std::string r = root.string();
    const std::string expected[] = {
        r + "/core/rules.h:4: includes \"season/season.h\": season is above core",
        r + "/cup/draw.cpp:1: includes \"club/auction.h\": cup and club are siblings and never include each other",
        r + "/screen/text.cpp:2: includes <curses.h>: operating-system, curses and I/O headers belong in platform/",
        r + "/screen/text.cpp:3: includes <cstdio>: operating-system, curses and I/O headers belong in platform/",
        r + "/extras/x.cpp: the folder extras is not in the layer order",
        "include cycle between core/rules, season/season:",
        "include cycle between platform/host, platform/keyboard: " + r + "/platform/host.cpp:2 (platform/keyboard); " +
            r + "/platform/keyboard.cpp:1 (platform/host)",
    };
    for (const std::string& line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n--- in:\n" << out;
    EXPECT_EQ(out.find("main.cpp"), std::string::npos) << out;
    EXPECT_EQ(out.find("<vector>"), std::string::npos) << out;
    EXPECT_EQ(out.find("platform/host.cpp:1"), std::string::npos) << out;
}

// A header's "Called by ...; calls ..." lines are held against the includes: a named caller that
// includes nothing of it and a named callee it does not include are each named by file and line,
// whether the comment names a module, a folder or a piece by its name in the prose.
TEST_F(PlantedTree, HeaderLinesThatDriftedFromTheIncludesAreNamed) {
    plant("match/fixtures.h",
          "// Who meets whom. Called by the live screen and\n"
          "// the office; calls core/ only.\n#pragma once\n");
    plant("match/fixtures.cpp", "#include \"match/fixtures.h\"\n");  // core/ is not included
    plant("match/live.h", "// The live screen. Called by main; calls the fixtures and screen/text.\n#pragma once\n");
    plant("match/live.cpp", "#include \"match/live.h\"\n#include \"match/fixtures.h\"\n#include \"screen/text.h\"\n");
    plant("screen/text.h", "// Writing. Called by every screen; calls nothing.\n#pragma once\n");
    plant("office/office.h", "// The office. Called by main; calls the OS (a name the check does not know).\n#pragma once\n");
    plant("office/office.cpp", "#include \"office/office.h\"\n");  // the office never asks the fixtures
    plant("core/rules.h", "// Rules. Called by match/; calls nothing.\n#pragma once\n");  // match/ does not include it
    plant("main.cpp", "#include \"match/live.h\"\n#include \"office/office.h\"\n");
    int status = -1;
    std::string out = checkLayers(root.string(), status);
    EXPECT_EQ(status, 1) << out;
    const std::string r = root.string();
    EXPECT_EQ(out, r + "/core/rules.h:1: says it is called by \"match/\", but match/ includes nothing of core/rules\n" + r +
                       "/match/fixtures.h:2: says it is called by \"the office\", but office/office includes nothing of "
                       "match/fixtures\n" +
                       r + "/match/fixtures.h:2: says it calls \"core/\", but match/fixtures.h and match/fixtures.cpp include "
                           "nothing of core/\n" +
                       "check_layers: 3 fault(s) in " + r + "\n");

    // Put right, the same tree passes.
    plant("match/fixtures.h", "// Who meets whom. Called by the live screen; calls core/ only.\n#pragma once\n");
    plant("match/fixtures.cpp", "#include \"match/fixtures.h\"\n#include \"core/rules.h\"\n");
    out = checkLayers(root.string(), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");
}

}  // namespace
