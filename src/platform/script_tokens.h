// The tokens of a headless script: "text" typed a character at a time, named keys, dump
// requests. One reader serves both a script read lazily from a stream (the presenter) and a
// script held in memory (tools and tests), so there is only one grammar.
// Called by the headless presenter (and the tools and tests); calls the code page and the key
// names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

enum class ScriptTokenKind {
    Keys,        // bytes for the keyboard queue
    ScreenDump,  // @screen
    AttrDump,    // @attrs
    End,         // the script has no more tokens
    Error,       // the script is malformed or cannot be read; message and line say why
};

struct ScriptToken {
    ScriptTokenKind kind = ScriptTokenKind::End;
    std::vector<std::uint8_t> bytes;  // the keys of a Keys token, CP437
    bool typed = false;               // a "text": one key per byte, handed over one at a time
    std::string message;              // what is wrong, for an Error token
    int line = 0;                     // script line an Error token is reported at
};

// Where the characters of a script come from: a stream, or bytes in memory.
struct ScriptSource {
    std::FILE* file = nullptr;            // read lazily, a character at a time; null for bytes
    const std::uint8_t* bytes = nullptr;  // the script in memory when there is no file
    std::size_t size = 0;                 // number of bytes
    std::size_t position = 0;             // next byte of bytes to read
    int line = 1;                         // line of the script being read
    int pushedBack = -1;                  // a character of file read one too far, read again next
    bool reachedEnd = false;              // a read found no more bytes (or the stream's end)
    // Polling a stream (pollScriptToken): the bytes that have come but make no whole token yet,
    // whether the writer has closed the stream, and whether the last of them left a comment open.
    std::vector<std::uint8_t> arrived;
    bool closed = false;
    bool failed = false;                  // the stream could not be read
    bool inComment = false;
};

// A stream that is no regular file (a pipe, a terminal) is read without a buffer of its own, so
// that what has come and is not yet read is always in the stream's descriptor, where a poll sees it.
ScriptSource scriptSourceOfFile(std::FILE* file);
ScriptSource scriptSourceOfBytes(const std::uint8_t* bytes, std::size_t size);

// The next token, reading no further than its end (and the one character that ends a word).
ScriptToken readScriptToken(ScriptSource& source);

// The next token when the whole of it has already come, without waiting for the stream's writer:
// true and the token (End once the stream has ended), or false when it has not all come yet; what
// has come is kept for the next call. A file of the disk or bytes in memory never keep one waiting.
bool pollScriptToken(ScriptSource& source, ScriptToken& token);

// Every token of a script in memory, ending with its End or Error token.
std::vector<ScriptToken> tokenizeScript(const std::uint8_t* bytes, std::size_t size);
