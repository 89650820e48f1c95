// The reader's rule: the changed pieces of the screen as text, panel by panel, the focus last.
#include "platform/changed_lines.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/codepage.h"

namespace {

constexpr int kCells = kScreenWidth * kScreenHeight;

// U+2500..U+257F: the frames. U+2580..U+259F: the shadows and the time bar's blocks.
bool isFrame(char32_t glyph) { return glyph >= 0x2500 && glyph <= 0x257F; }
bool isDrawing(char32_t glyph) { return glyph >= 0x2500 && glyph <= 0x259F; }
bool isBlank(char32_t glyph) { return glyph == U' ' || glyph == 0 || glyph == 0xA0; }

// The words of one row in one box: a row holds one piece for each box it crosses, where two frames
// stand side by side with nothing but blanks between (the office's panels, the substitutions'
// lists); a single frame inside a box (a table's column rule) splits nothing.
struct Piece {
    int panel = 0;     // the column the piece's box starts after (0 for the screen's left edge)
    int row = 0;       // 0..24
    std::string text;  // its words, one blank between
};

std::vector<Piece> piecesOfRow(const ConsoleCell* row, int y) {
    std::vector<Piece> pieces;
    int frames = 0, lastFrame = -1;  // in the gap since the last word
    bool gap = false;
    for (int x = 0; x < kScreenWidth; ++x) {
        const char32_t glyph = displayGlyph(row[x].character);
        if (isBlank(glyph) || isDrawing(glyph)) {
            if (isFrame(glyph)) {
                ++frames;
                lastFrame = x;
            }
            gap = true;
            continue;
        }
        if (pieces.empty() || frames >= 2) {
            pieces.push_back(Piece{frames >= 2 ? lastFrame + 1 : 0, y, ""});
        } else if (gap) {
            pieces.back().text.push_back(' ');
        }
        appendUtf8(glyph, pieces.back().text);
        frames = 0;
        gap = false;
    }
    return pieces;
}

std::vector<Piece> piecesOf(const ConsoleCell* cells) {
    std::vector<Piece> pieces;
    for (int y = 0; y < kScreenHeight; ++y)
        for (Piece& piece : piecesOfRow(cells + y * kScreenWidth, y)) pieces.push_back(std::move(piece));
    return pieces;
}

// The piece the focus cell is in: the last one of its row that starts at or before it.
int focusPieceOf(const std::vector<Piece>& pieces, int focus) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[static_cast<std::size_t>(i)];
        if (piece.row == focus / kScreenWidth && piece.panel <= focus % kScreenWidth) found = i;
    }
    return found;
}

}  // namespace

std::string readerRowText(const ConsoleCell* row) {
    std::string text;
    for (const Piece& piece : piecesOfRow(row, 0)) text += (text.empty() ? "" : " ") + piece.text;
    return text;
}

std::vector<std::string> changedLines(const ConsoleCell* before, int beforeFocus, const ConsoleCell* now, int nowFocus) {
    const std::vector<Piece> oldPieces = before != nullptr ? piecesOf(before) : std::vector<Piece>{};
    std::map<std::pair<int, int>, std::string> told;  // (row, panel): the text before
    for (const Piece& piece : oldPieces) told[{piece.row, piece.panel}] = piece.text;
    const std::vector<Piece> pieces = piecesOf(now);
    const bool focused = nowFocus >= 0 && nowFocus < kCells;
    const int focusPiece = focused ? focusPieceOf(pieces, nowFocus) : -1;
    const std::string focusText = focusPiece >= 0 ? pieces[static_cast<std::size_t>(focusPiece)].text : "";
    const int oldFocusPiece = focused ? focusPieceOf(oldPieces, nowFocus) : -1;
    const std::string oldFocusText = oldFocusPiece >= 0 ? oldPieces[static_cast<std::size_t>(oldFocusPiece)].text : "";
    std::vector<const Piece*> said;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[static_cast<std::size_t>(i)];
        auto old = told.find({piece.row, piece.panel});
        if (i != focusPiece && (before == nullptr || old == told.end() || old->second != piece.text)) said.push_back(&piece);
    }
    // Panel by panel, as an eye reads a screen of boxes side by side: the left ones top to
    // bottom, then those to their right.
    std::stable_sort(said.begin(), said.end(), [](const Piece* a, const Piece* b) { return a->panel < b->panel; });
    std::vector<std::string> lines;
    for (const Piece* piece : said) lines.push_back(piece->text);
    // The player is told where he is when it moved or changed, and after anything else.
    const bool focusChanged = before == nullptr || nowFocus != beforeFocus || focusText != oldFocusText || !lines.empty();
    if (focused && focusChanged) lines.push_back(focusText.empty() ? kFocusMark : std::string(kFocusMark) + " " + focusText);
    return lines;
}

std::vector<std::string> linesSinceTold(ToldScreen& told) {
    const ConsoleCell* now = consoleCells();
    const int focus = consoleFocusCell();
    std::vector<std::string> lines = changedLines(told.any ? told.cells : nullptr, told.focus, now, focus);
    std::copy(now, now + kCells, told.cells);
    told.focus = focus;
    told.any = true;
    return lines;
}
