// Script tokens read from memory: what each kind of token gives, and the texts a script may
// not type (found by fuzzing the reader).
#include "platform/script_tokens.h"

#include <unistd.h>

#include <cstring>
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

// A token as the polling test names it.
std::string described(const ScriptToken& token) {
    switch (token.kind) {
        case ScriptTokenKind::ScreenDump: return "@screen";
        case ScriptTokenKind::AttrDump: return "@attrs";
        case ScriptTokenKind::End: return "end";
        case ScriptTokenKind::Error: return "error at line " + std::to_string(token.line) + ": " + token.message;
        case ScriptTokenKind::Keys: break;
    }
    std::string keys = token.typed ? "typed" : "keys";
    for (std::uint8_t b : token.bytes) keys += " " + std::to_string(b);
    return keys;
}

// What the polls of a source give now, up to its end or an error.
std::vector<std::string> polledTokens(ScriptSource& source) {
    std::vector<std::string> given;
    ScriptToken token;
    while (pollScriptToken(source, token)) {
        given.push_back(described(token));
        if (token.kind == ScriptTokenKind::End || token.kind == ScriptTokenKind::Error) break;
    }
    return given;
}

// A pipe polled while its writer still writes: a token is given only once the whole of it has
// come, a comment left open swallows what comes until its line ends, and the end comes only when
// the writer closes the pipe; lines are counted across the pieces.
TEST(ScriptTokens, APolledPipeGivesOnlyTokensThatHaveWhollyCome) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::FILE* stream = fdopen(ends[0], "r");
    ScriptSource source = scriptSourceOfFile(stream);
    const struct {
        const char* written;              // what the writer adds; null closes the pipe
        std::vector<std::string> tokens;  // what the polls give after it
    } steps[] = {
        {"", {}},
        {"@scr", {}},
        {"een <En", {"@screen"}},
        {"ter>", {}},
        {" \"a\nb", {"keys 13"}},
        {"c\" # open <F1> \"", {"typed 97 10 98 99"}},
        {" still the comment\n", {}},
        {"@attrs\n<F1>", {"@attrs"}},
        {nullptr, {"keys 0 59", "end"}},
    };
    for (const auto& step : steps) {
        if (step.written)
            ASSERT_EQ(write(ends[1], step.written, std::strlen(step.written)), static_cast<ssize_t>(std::strlen(step.written)));
        else
            close(ends[1]);
        EXPECT_EQ(polledTokens(source), step.tokens) << "after " << (step.written ? step.written : "the close");
    }
    EXPECT_EQ(source.line, 4);
    std::fclose(stream);

    ASSERT_EQ(pipe(ends), 0);
    stream = fdopen(ends[0], "r");
    source = scriptSourceOfFile(stream);
    ASSERT_EQ(write(ends[1], "<Esc>\n\"ab", 4 + 5), 9);
    close(ends[1]);
    EXPECT_EQ(polledTokens(source), (std::vector<std::string>{"keys 27", "error at line 2: a quoted text has no closing quote"}));
    std::fclose(stream);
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
