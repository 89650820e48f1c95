// The web page's keys and options, as the game writes them for the page.
#include "page_data.h"

#include <string>
#include <vector>

#include "command_line.h"
#include "platform/key_table.h"
#include "test_support.h"

namespace {

TEST(PageData, EveryBrowserKeyOfTheKeyTableAndEveryPageOptionIsWritten) {
    const std::string script = pageDataScript();
    int keys = 0;
    for (const KeyRow& key : kKeyTable) keys += key.browserKey != nullptr;
    std::size_t lines = 0;
    for (std::size_t at = script.find("  {\"key\": "); at != std::string::npos; at = script.find("  {\"key\": ", at + 1))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(keys));
    EXPECT_NE(script.find("const BOLARO_KEYS = [\n  {\"key\": \"Enter\", \"modifiers\": 0, \"name\": \"Enter\", \"token\": \"Enter\"},\n"),
              std::string::npos);
    EXPECT_NE(script.find("  {\"key\": \"F1\", \"modifiers\": 1, \"name\": \"Shift+F1\", \"token\": \"S-F1\"},\n"), std::string::npos);
    EXPECT_NE(script.find("  {\"key\": \"Tab\", \"modifiers\": 1, \"name\": \"Shift+Tab\", \"token\": null},\n"), std::string::npos);
    EXPECT_NE(script.find("];\nconst BOLARO_OPTIONS = [\n  {\"page\": \"M\", \"argument\": \"M\", \"value\": false},\n"),
              std::string::npos);
    EXPECT_NE(script.find("  {\"page\": \"seed\", \"argument\": \"--seed\", \"value\": true},\n"), std::string::npos);
    EXPECT_EQ(script.substr(script.size() - 3), "];\n");
}

// What the page passes on is the command line's own: every page option, in the table's order
// as the page builds the arguments, is an option the game takes.
TEST(PageData, EveryPageOptionIsAnOptionOfTheCommandLine) {
    std::vector<const char*> argv = {"bolaro"};
    const char* values[] = {"21", "4", "en"};
    int nextValue = 0;
    for (int i = 0; i < kPageOptionCount; ++i) {
        const PageOption& option = kPageOptions[i];
        if (i > 0 && std::string(option.argument) == kPageOptions[i - 1].argument) continue;  // "m" is "M" again
        argv.push_back(option.argument);
        if (option.takesValue) argv.push_back(values[nextValue++]);
    }
    ASSERT_EQ(nextValue, 3);
    const CommandLine options = parseCommandLine(static_cast<int>(argv.size()), argv.data(), nullptr);
    EXPECT_EQ(options.action, CommandAction::Play) << options.error;
    EXPECT_TRUE(options.monochrome);
    EXPECT_EQ(options.seed, 21u);
    EXPECT_EQ(options.speed, 4.0);
    EXPECT_TRUE(options.cp860);
    EXPECT_EQ(options.language, "en");
}

}  // namespace
