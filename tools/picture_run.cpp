// bolaro_pictures: the game itself (src/main.cpp, unchanged), whose traced waits also carry the
// colours. A dump of a traced wait ("--- wait K MS ---") holds only the text; this program follows
// each one with "--- attrs wait K ---", the attribute dump of that same moment, so that the guide's
// pictures of the screens shown only during pauses (the live match, the draws, the auctions) have
// the colours the terminal shows. Called by tools/make_pictures.py; everything else is the game's.
//
// How: the dumps go to stdout, which glibc lets a program replace; the replacement passes every
// byte on and, after the 25th line of a wait dump (written and flushed while the game still shows
// that screen), writes the attribute dump of the console as it is.
#define main bolaroGameMain
#include "main.cpp"
#undef main

#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/console.h"
#include "platform/headless_presenter.h"

namespace {

// What the replaced stdout has seen of the current line and of the wait dump in progress.
struct DumpFollower {
    std::FILE* out = nullptr;  // the real standard output
    std::string line;          // the line being written
    std::string waitLabel;     // "wait K" while a wait dump's lines are written, else ""
    int waitLines = 0;         // lines of that wait dump written so far
};

DumpFollower follower;

void endOfLine() {
    const std::string& l = follower.line;
    if (l.rfind("--- wait ", 0) == 0) {
        follower.waitLabel = "wait " + l.substr(9, l.find(' ', 9) - 9);
        follower.waitLines = 0;
    } else if (!follower.waitLabel.empty() && ++follower.waitLines == kScreenHeight) {
        std::fflush(follower.out);
        headlessWriteAttrDump(follower.out, follower.waitLabel.c_str());
        follower.waitLabel.clear();
    }
    follower.line.clear();
}

ssize_t followWrite(void*, const char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        std::fputc(bytes[i], follower.out);
        if (bytes[i] == '\n') endOfLine();
        else follower.line.push_back(bytes[i]);
    }
    std::fflush(follower.out);
    return static_cast<ssize_t>(size);
}

}  // namespace

int main(int argc, char** argv) {
    follower.out = fdopen(dup(STDOUT_FILENO), "w");
    cookie_io_functions_t functions{};
    functions.write = followWrite;
    std::FILE* followed = fopencookie(nullptr, "w", functions);
    if (follower.out == nullptr || followed == nullptr) return 2;
    stdout = followed;
    return bolaroGameMain(argc, argv);
}
