// The headless presenter: script tokens, laziness, the dump formats and the ways a run ends.
#include "platform/headless_presenter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "test_support.h"

namespace {

// A script held in a temporary file, so the test can see how far the presenter has read.
std::FILE* scriptFile(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

std::string readBack(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF) text.push_back(static_cast<char>(c));
    return text;
}

int utf8Characters(const std::string& s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The bytes queued now, emptying the queue.
std::vector<int> takeQueued() {
    std::vector<int> bytes;
    while (keyBuffered()) bytes.push_back(readKey());
    return bytes;
}

class HeadlessTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        out = std::tmpfile();
    }
    void TearDown() override {
        if (script) std::fclose(script);
        std::fclose(out);
        GameTest::TearDown();
    }
    void start(const std::string& text, long traceWaitsMs = 0) {
        script = scriptFile(text);
        headlessStart(script, traceWaitsMs);
        headlessSetOutput(out);
    }
    std::FILE* script = nullptr;
    std::FILE* out = nullptr;
};

// A text is typed one character per request, as a person types; a named key comes whole.
TEST_F(HeadlessTest, EachRequestQueuesExactlyOneKey) {
    start("# a comment line, \"not text\" <F1>\n"
          "\"Olá \\\"x\\\" \\\\\"<Enter>   # a comment after keys\n"
          "<S-F6>\t<A-F10>\n"
          "\"ç\" <Up> <Bksp>#no space before the comment\n");
    const std::vector<std::vector<int>> expected = {
        {'O'}, {'l'}, {0xA0}, {' '}, {'"'}, {'x'}, {'"'}, {' '}, {'\\'},
        {13},
        {0, 89},
        {0, 113},
        {0x87},
        {0, 72},
        {8},
    };
    for (const auto& keys : expected) {
        headlessWaitForKey();
        EXPECT_EQ(takeQueued(), keys);
    }
    EXPECT_EQ(readBack(out), "");  // no dump was asked for
}

TEST_F(HeadlessTest, ADumpAfterATextWaitsForItsLastCharacter) {
    start("\"ab\" @screen <F1>");
    headlessWaitForKey();
    EXPECT_EQ(takeQueued(), (std::vector<int>{'a'}));
    headlessWaitForKey();
    EXPECT_EQ(takeQueued(), (std::vector<int>{'b'}));
    EXPECT_EQ(readBack(out), "");
    headlessWaitForKey();
    EXPECT_EQ(takeQueued(), (std::vector<int>{0, 59}));
    EXPECT_EQ(readBack(out).rfind("--- screen 1 ---\n", 0), 0u);
}

TEST_F(HeadlessTest, NothingIsReadBeforeTheGameAsks) {
    start("<F1>\n<F2> \"ab\"\n");
    EXPECT_EQ(std::ftell(script), 0);
    headlessPollKey();  // a poll takes the next key just as a blocking read does
    EXPECT_EQ(takeQueued(), (std::vector<int>{0, 59}));
    EXPECT_EQ(std::ftell(script), 5);  // "<F1>" and the newline that ends it
    headlessWaitForKey();
    EXPECT_EQ(takeQueued(), (std::vector<int>{0, 60}));
    EXPECT_EQ(std::ftell(script), 10);
}

TEST_F(HeadlessTest, DumpsWaitForTheNextKeyRequestAndCountSeparately) {
    start("<F1> @screen @attrs @screen <F2>");
    consoleSetTextColour(14);
    consoleSetBackColour(1);
    consoleGotoXY(3, 2);
    consoleWrite("Olá ║"_cp);
    headlessWaitForKey();
    EXPECT_EQ(readBack(out), "");  // the dumps come after <F1> has been used
    takeQueued();
    headlessWaitForKey();
    EXPECT_EQ(takeQueued(), (std::vector<int>{0, 60}));

    std::vector<std::string> lines = splitLines(readBack(out));
    ASSERT_EQ(lines.size(), 3u * 26u);
    EXPECT_EQ(lines[0], "--- screen 1 ---");
    EXPECT_EQ(lines[26], "--- attrs 1 ---");
    EXPECT_EQ(lines[52], "--- screen 2 ---");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(utf8Characters(lines[row]), 80) << "screen row " << row;
        EXPECT_EQ(lines[26 + row].size(), 160u) << "attribute row " << row;
        EXPECT_EQ(lines[26 + row].find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    EXPECT_EQ(lines[2], "  Olá ║" + std::string(73, ' '));
    EXPECT_EQ(lines[1], std::string(80, ' '));
    EXPECT_EQ(lines[28].substr(0, 14), "07071e1e1e1e1e");  // grey on black, then yellow on blue
    EXPECT_EQ(lines[53 + 1], lines[2]);
}

TEST_F(HeadlessTest, TraceWaitsDumpsOnlyWaitsOfAtLeastTheThreshold) {
    start("", 500);
    consoleWrite("PAUSA"_cp);
    headlessBeforeWait(499);
    headlessBeforeWait(0);
    headlessBeforeWait(500);
    headlessBeforeWait(10000);
    std::vector<std::string> lines = splitLines(readBack(out));
    ASSERT_EQ(lines.size(), 2u * 26u);
    EXPECT_EQ(lines[0], "--- wait 1 500 ---");
    EXPECT_EQ(lines[1], "PAUSA" + std::string(75, ' '));
    EXPECT_EQ(lines[26], "--- wait 2 10000 ---");
}

TEST_F(HeadlessTest, NoTraceWithoutTheOption) {
    start("");
    headlessBeforeWait(60000);
    EXPECT_EQ(readBack(out), "");
}

// The ways a run ends, each in a child process because they end the program.
struct EndCase {
    const char* name;       // what the case shows
    const char* script;     // the script text
    bool simulation;        // started as a --simulate run
    int status;             // exit status
    const char* stderrText; // a regular expression that standard error matches
    bool finalDump;         // "--- screen end ---" and "--- attrs end ---" on the output
};
// GoogleTest shows the case as what it shows and the status it ends with, not as bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name << ", status " << c.status; }

const EndCase kEndCases[] = {
    {"script ended", "<Enter>", false, 0, "", true},
    {"only comments and dumps left", "# nothing\n@screen", false, 0, "", true},
    {"unknown token", "<Enter>\n\n  <Foo> <Esc>", false, 2, "script line 3: unknown token \"<Foo>\"", true},
    {"bare word", "hello", false, 2, "unknown token \"hello\"", true},
    {"unclosed quote", "\"abc", false, 2, "no closing quote", true},
    {"bad escape", "\"a\\nb\"", false, 2, "backslash", true},
    {"no CP437 form", "\"€\"", false, 2, "code page 437", true},
    {"not UTF-8", "\"\xC3(\"", false, 2, "code page 437", true},
    {"simulation asked for a key", "<Enter>", true, 1, "simulation stopped at a screen that waits for a key", false},
};

class HeadlessEndTest : public HeadlessTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HeadlessEndTest, EndsWithItsStatusAndFinalDump) {
    const EndCase& c = GetParam();
    script = scriptFile(c.script);
    auto run = [&] {
        PresenterOptions options;
        options.script = script;
        hostStart(c.simulation ? kSimulationPresenter : kHeadlessPresenter, options);
        headlessSetOutput(out);
        for (;;) readKey();  // the host ends the run as the script's end or error asks
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(c.status), c.stderrText);
    std::string output = readBack(out);
    bool hasFinal = output.find("--- screen end ---\n") != std::string::npos &&
                    output.find("--- attrs end ---\n") != std::string::npos;
    EXPECT_EQ(hasFinal, c.finalDump) << output;
    if (c.finalDump) {
        EXPECT_EQ(splitLines(output.substr(output.find("--- screen end ---"))).size(), 52u);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, HeadlessEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& testInfo) {
                             std::string name;
                             for (const char* p = testInfo.param.name; *p; ++p)
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
                             return name;
                         });

}  // namespace
