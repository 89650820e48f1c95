// What must hold for any bytes given as a headless script: the reader ends with End or Error
// at a real line, every key it queues is one the keyboard can take, the tokens written back
// as a script read as the same tokens, and the UTF-8 it accepts is UTF-8. Shared by the fuzzer
// and by the test that replays its corpus; an empty answer means all is well.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/key_names.h"
#include "platform/script_tokens.h"

namespace fuzz_script {

// Every name a script may give a key, the way a person would write it.
inline std::vector<std::string> allKeyNames() {
    std::vector<std::string> names = {"<Enter>", "<Esc>", "<Bksp>", "<Tab>",  "<Up>",   "<Down>",
                                      "<Left>",  "<Right>", "<Home>", "<End>", "<PgUp>", "<PgDn>"};
    for (const char* bank : {"", "S-", "C-", "A-"})
        for (int n = 1; n <= 10; ++n) names.push_back(std::string("<") + bank + "F" + std::to_string(n) + ">");
    return names;
}

// A strict UTF-8 check, written apart from the game's converter: no overlong forms, no
// surrogates, nothing above U+10FFFF, no stray continuation bytes.
inline bool isStrictUtf8(const std::uint8_t* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        std::uint8_t b = s[i];
        int extra;
        char32_t cp, least;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1, cp = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, cp = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, cp = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A token as script text that reads back as the same token.
inline std::string scriptTextOf(const ScriptToken& token) {
    switch (token.kind) {
        case ScriptTokenKind::ScreenDump:
            return "@screen";
        case ScriptTokenKind::AttrDump:
            return "@attrs";
        case ScriptTokenKind::Keys:
            break;
        default:
            return {};
    }
    if (!token.typed) {
        for (const std::string& name : allKeyNames()) {
            std::vector<std::uint8_t> bytes;
            if (keyNameToBytes(name, bytes) && bytes == token.bytes) return name;
        }
        return "<no such key>";
    }
    std::string text = "\"";
    for (std::uint8_t b : token.bytes) {
        if (b == '"' || b == '\\') text.push_back('\\');
        if (b < 0x80)
            text.push_back(static_cast<char>(b));
        else
            appendUtf8(kCp437Glyphs[b], text);
    }
    return text + "\"";
}

inline bool sameTokens(const ScriptToken& a, const ScriptToken& b) {
    return a.kind == b.kind && a.bytes == b.bytes && a.typed == b.typed;
}

inline std::string keysFault(const ScriptToken& token) {
    if (token.typed) {
        // The keyboard reads a 0 byte as the first half of an extended key.
        if (std::find(token.bytes.begin(), token.bytes.end(), 0) != token.bytes.end())
            return "a text queues a 0 byte, which the game reads as an extended key";
        return {};
    }
    bool ordinary = token.bytes.size() == 1 && token.bytes[0] != 0;
    bool extended = token.bytes.size() == 2 && token.bytes[0] == 0 && token.bytes[1] != 0;
    if (!ordinary && !extended) return "a named key is neither one byte nor 0 and a scan code";
    return {};
}

}  // namespace fuzz_script

inline std::string checkScript(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_script;
    std::string utf8Out;
    if (utf8ToCp437(reinterpret_cast<const char*>(data), size, utf8Out) && !isStrictUtf8(data, size))
        return "bytes that are not UTF-8 were converted as if they were";

    std::vector<ScriptToken> tokens = tokenizeScript(data, size);
    if (tokens.empty() || tokens.size() > size + 1) return "the tokens do not end where the script does";
    const ScriptToken& last = tokens.back();
    int lines = 1 + static_cast<int>(std::count(data, data + size, '\n'));
    if (last.kind == ScriptTokenKind::Error && (last.line < 1 || last.line > lines || last.message.empty()))
        return "an error names line " + std::to_string(last.line) + " of a script of " + std::to_string(lines);
    if (last.kind != ScriptTokenKind::End && last.kind != ScriptTokenKind::Error)
        return "the last token is neither the end nor an error";

    std::string again;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const ScriptToken& token = tokens[i];
        if (token.kind == ScriptTokenKind::End || token.kind == ScriptTokenKind::Error)
            return "a script goes on after its end";
        if (token.kind == ScriptTokenKind::Keys) {
            std::string fault = keysFault(token);
            if (!fault.empty()) return fault;
        }
        again += scriptTextOf(token) + " ";
    }
    std::vector<ScriptToken> reread =
        tokenizeScript(reinterpret_cast<const std::uint8_t*>(again.data()), again.size());
    if (reread.size() != tokens.size() || reread.back().kind != ScriptTokenKind::End)
        return "the tokens written back as a script do not read back: " + again;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (!sameTokens(tokens[i], reread[i])) return "token " + std::to_string(i + 1) + " reads back differently";
    return {};
}
