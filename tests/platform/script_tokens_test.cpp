// Script tokens read from memory: what each kind of token gives, and the texts a script may
// not type (found by fuzzing the reader).
#include "platform/script_tokens.h"

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using namespace std::string_literals;

std::vector<ScriptToken> tokensOf(const std::string& script) {
    return tokenizeScript(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
}

TEST(ScriptTokens, EachKindOfToken) {
    std::vector<ScriptToken> tokens = tokensOf("@screen \"Sé\"<F10>#x\n@attrs \"\"");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].kind, ScriptTokenKind::ScreenDump);
    EXPECT_EQ(tokens[1].kind, ScriptTokenKind::Keys);
    EXPECT_TRUE(tokens[1].typed);
    EXPECT_EQ(tokens[1].bytes, (std::vector<std::uint8_t>{'S', 0x82}));
    EXPECT_EQ(tokens[2].kind, ScriptTokenKind::Keys);
    EXPECT_FALSE(tokens[2].typed);
    EXPECT_EQ(tokens[2].bytes, (std::vector<std::uint8_t>{0, 68}));
    EXPECT_EQ(tokens[3].kind, ScriptTokenKind::AttrDump);
    EXPECT_EQ(tokens[4].kind, ScriptTokenKind::Keys);
    EXPECT_TRUE(tokens[4].bytes.empty());
    EXPECT_EQ(tokens[5].kind, ScriptTokenKind::End);
}

// A text is refused where it begins, and nothing after it is read.
TEST(ScriptTokens, TextsThatCannotBeTyped) {
    const struct {
        std::string script;   // the script
        int line;             // the line the error names
        const char* message;  // part of the message
    } cases[] = {
        // A 0 byte would reach the game as the first half of an extended key: "\0H" is <Up>.
        {"<Enter>\n\"a\0H\" <Esc>"s, 2, "NUL"},
        // Overlong forms are not UTF-8, though their bits name characters the code page has.
        {"\n\n\"\xC0\x99\"", 3, "code page 437"},
        {"\"\xE0\x81\x81\"", 1, "code page 437"},
        {"\"\xF0\x80\x81\x81\"", 1, "code page 437"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptToken> tokens = tokensOf(c.script);
        const ScriptToken& last = tokens.back();
        ASSERT_EQ(last.kind, ScriptTokenKind::Error) << c.script;
        EXPECT_EQ(last.line, c.line) << c.script;
        EXPECT_NE(last.message.find(c.message), std::string::npos) << last.message;
    }
}

}  // namespace
