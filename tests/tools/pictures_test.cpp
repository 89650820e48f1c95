// The guide and its pictures: the office picture made again from its seeded script is the
// committed file byte for byte, the drawing of a dump puts each cell's colours, box lines, blocks
// and blinking where they belong, and --help names the guide that is there.
#include <fstream>
#include <sstream>
#include <string>

#include "command_line.h"
#include "test_support.h"

namespace {

std::string python(const std::string& tool, const std::string& arguments, int& status) {
    return runCommand("python3 '" + sourceDir() + "/tools/" + tool + "' " + arguments + " 2>&1", &status);
}

// Each guide's office picture, drawn in its language from the one script.
TEST(GuidePictures, TheOfficePictureIsMadeAgainByteForByteInEachLanguage) {
    for (const char* language : {"pt", "en"}) {
        ScratchDirectory out("pictures");
        ASSERT_NE(out.path, "");
        int status = -1;
        const std::string log = python("make_pictures.py", std::string("'") + BOLARO_BINARY + "' '" + sourceDir() +
                                                               "/data' '" + sourceDir() + "/docs/pictures' '" +
                                                               out.path + "' --lang " + language + " office",
                                       status);
        ASSERT_EQ(status, 0) << log;
        const std::string path = std::string("docs/pictures/") + language + "/office.svg";
        const std::string committed = readFile(sourceDir() + "/" + path);
        ASSERT_NE(committed, "") << path;
        EXPECT_TRUE(readFile(out.path + "/office.svg") == committed)
            << path << " is not what the game shows now: run make pictures and look at the pictures";
    }
    // The English picture is the English screen: its squad letters and its panel.
    const std::string english = readFile(sourceDir() + "/docs/pictures/en/office.svg");
    EXPECT_NE(english.find(">Money:"), std::string::npos);
    EXPECT_EQ(english.find(">Dinheiro:"), std::string::npos);
}

// A dump of a blank screen (white on black) with a few cells set, as the game writes them.
std::string dumpWith(const std::string& row1, const std::string& attrs1) {
    std::string blankRow(80, ' '), blankAttrs;
    for (int x = 0; x < 80; ++x) blankAttrs += "07";
    std::string dump = "--- screen 1 ---\n" + row1 + "\n";
    for (int y = 2; y <= 25; ++y) dump += blankRow + "\n";
    dump += "--- attrs 1 ---\n" + attrs1 + "\n";
    for (int y = 2; y <= 25; ++y) dump += blankAttrs + "\n";
    return dump;
}

std::string drawn(const std::string& dump, int& status) {
    ScratchDirectory dir("dump-svg");
    std::ofstream(dir.path + "/dump.txt") << dump;
    return python("dump_to_svg.py", "'" + dir.path + "/dump.txt'", status);
}

TEST(GuidePictures, EachCellIsDrawnInItsColoursAndBoxesJoin) {
    // A yellow on blue, a single corner, a double corner, a full block in light red, a blinking
    // white-on-black Z; the rest white on black.
    std::string attrs = "1e07070c8f";
    for (int x = 5; x < 80; ++x) attrs += "07";
    int status = -1;
    const std::string svg = drawn(dumpWith("A┌╔█Z" + std::string(75, ' '), attrs), status);
    ASSERT_EQ(status, 0) << svg;
    const char* const expected[] = {
        "viewBox=\"0 0 1440 800\"",
        "<rect x=\"0\" y=\"0\" width=\"18\" height=\"32\" fill=\"#0000aa\"/>",  // the blue cell, alone
        "<g fill=\"#ffff55\">\n<text x=\"2\" y=\"24\">A</text>\n</g>",
        // The single corner from the centre of its cell to the right and bottom edges; the
        // double corner's outer and inner lines meet at the corners of their own square.
        "<g fill=\"#aaaaaa\">\n<path fill=\"none\" stroke=\"#aaaaaa\" d=\"M27 16H36M27 16V32M41 12H54M49 20H54M41 12V32M49 20V32\"/>",
        "<g fill=\"#ff5555\">\n<rect x=\"54\" y=\"0\" width=\"18\" height=\"32\" fill=\"#ff5555\"/>\n</g>",
        "<g fill=\"#ffffff\">\n<animate attributeName=\"visibility\" values=\"visible;hidden\" dur=\"0.5s\" "
        "repeatCount=\"indefinite\"/>\n<text x=\"74\" y=\"24\">Z</text>\n</g>",
    };
    for (const char* part : expected) EXPECT_NE(svg.find(part), std::string::npos) << part << "\nin\n" << svg;
    EXPECT_EQ(svg.find("<rect x=\"18\""), std::string::npos) << "no background drawn for black cells";
}

TEST(GuidePictures, AShortDumpIsRefusedWithItsReason) {
    std::string dump = dumpWith(std::string(80, ' '), std::string(160, '0'));
    dump.erase(dump.find("--- attrs 1 ---"));  // no colours
    int status = -1;
    EXPECT_EQ(drawn(dump, status), "dump_to_svg: no dump '--- attrs 1 ---' in the input\n");
    EXPECT_EQ(status, 2);
}

// Each guide quotes only texts its screens show: its bold texts are on a picture of its
// language or in its catalogue, its Portuguese labels on the Portuguese screens.
TEST(GuidePictures, EveryScreenTextTheGuidesQuoteIsOnTheirScreens) {
    int status = -1;
    const std::string log = python("check_guide.py", "'" + sourceDir() + "/docs/guide.md' en '" + sourceDir() +
                                                         "/docs/guia.md' pt",
                                   status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(log, "");
}

// A guide that tells an English player to press S, names a Portuguese label the Portuguese
// screens lack, shows a Portuguese picture and links to no heading is refused, line by line.
TEST(GuidePictures, AGuideNamingATextItsScreensLackIsRefused) {
    ScratchDirectory dir("guide");
    std::ofstream(dir.path + "/guide.md")
        << "# Guide\n\nPress **S** to load; **Y** answers **Continue a saved game? (Y/N)**\n"
           "[**CLASSIFICAÇAO**] and [**LEAGUE TABLE**], **CUP\nFINAL**.\n\n"
           "![x](pictures/pt/office.svg) [up](#guide) [down](#nowhere)\n";
    int status = -1;
    const std::string log = python("check_guide.py", "'" + dir.path + "/guide.md' en", status);
    EXPECT_EQ(status, 1);
    const std::string g = dir.path + "/guide.md: ";
    EXPECT_EQ(log, g + "\"S\" is on no en screen\n" + g + "\"LEAGUE TABLE\" is on no pt screen\n" + g +
                       "the picture pictures/pt/office.svg is not one of pictures/en/\n" + g +
                       "the link #nowhere names no heading\n");
}

TEST(GuidePictures, TheHelpNamesTheGuide) {
    EXPECT_NE(std::string(helpText()).find("its guide is docs/guide.md."), std::string::npos);
    EXPECT_EQ(readFile(sourceDir() + "/docs/guide.md").rfind("# Bolaro: the coach's guide", 0), 0u);
}

}  // namespace
