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

// Tokens are bounded: a text of more than 4096 characters or a word of more than 64 is an error
// at its line, and the message quotes only its first 32 bytes.
TEST(ScriptTokens, OverlongTokensAreRefusedAndQuotedShort) {
    const std::string text4096 = "\"" + std::string(4095, 'a') + "é\"";  // 4096 characters, 4097 bytes
    std::vector<ScriptToken> fits = tokensOf(text4096 + " <Enter>");
    ASSERT_EQ(fits.size(), 3u);
    EXPECT_EQ(fits[0].bytes.size(), 4096u);
    const std::string word64 = "<" + std::string(62, 'x') + ">";
    EXPECT_NE(tokensOf(word64)[0].message.find("unknown token"), std::string::npos);

    const struct {
        std::string script;
        int line;
        std::string message;  // the whole message
    } cases[] = {
        {"\n\"" + std::string(5000, 'b') + "\"", 2,
         "a quoted text is longer than 4096 characters: \"" + std::string(32, 'b') + "...\""},
        {"<Enter>\n\n" + std::string(65, '\0'), 3,
         "a word is longer than 64 characters: \"" + std::string(32, '?') + "...\""},
        {"<" + std::string(40, 'y') + ">", 1,
         "unknown token \"<" + std::string(31, 'y') + "...\" (keys are \"text\" or <Name>, dumps @screen and @attrs)"},
        {"\"" + std::string(31, 'c') + "€\"", 1,  // cut before the character, not inside it
         "the text \"" + std::string(31, 'c') + "...\" has a character that code page 437 cannot show"},
    };
    for (const auto& c : cases) {
        const std::vector<ScriptToken> tokens = tokensOf(c.script);
        const ScriptToken& last = tokens.back();
        ASSERT_EQ(last.kind, ScriptTokenKind::Error) << c.message;
        EXPECT_EQ(last.line, c.line) << c.message;
        EXPECT_EQ(last.message, c.message);
    }
}

// With --cp860 a text types the bytes that show as it, as typed keys do: "ã" is byte 84. The
// PC table has no "ã": it types the same byte 84 (shown "ä"), as the game writes its "NÃO".
class ScriptTokensCp860 : public GameTest {};

TEST_F(ScriptTokensCp860, TextFollowsTheDisplayTable) {
    std::vector<ScriptToken> pc = tokensOf("\"João\" \"ÕÍ\" \"€\"");
    ASSERT_EQ(pc.size(), 3u);
    EXPECT_EQ(pc[0].bytes, (std::vector<std::uint8_t>{'J', 'o', 0x84, 'o'}));
    EXPECT_EQ(pc[1].bytes, (std::vector<std::uint8_t>{0x99, 0x8B}));
    EXPECT_EQ(pc[2].kind, ScriptTokenKind::Error);  // in neither page
    setDisplayCp860(true);
    std::vector<ScriptToken> tokens = tokensOf("\"João\" \"ä\"");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].bytes, (std::vector<std::uint8_t>{'J', 'o', 0x84, 'o'}));
    EXPECT_EQ(tokens[1].kind, ScriptTokenKind::Error);  // code page 860 has no "ä"
    EXPECT_NE(tokens[1].message.find("code page 860"), std::string::npos) << tokens[1].message;
}

}  // namespace
