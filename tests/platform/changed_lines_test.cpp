// What a listening player is told at a key request: the changed rows as text, in reading order,
// frames and runs of blanks dropped, the focus row last and marked; and the focus itself, the
// field's cursor or the item a chooser noted.
#include "platform/changed_lines.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "test_support.h"

namespace {

// Painted screens go to changedLines and readerRowText as plain cell arrays, so most expectations
// need no console; the last two tests drive the real console to check the focus and what a
// ToldScreen remembers between calls. Grid builds the arrays, and a case pairs the screen and
// focus of the last request with those of the present one. Console and display table are global,
// so resetEverything runs before each check sequence.
constexpr int kCells = kScreenWidth * kScreenHeight;

// A screen of blanks with some rows written (UTF-8) from column 1, in one attribute.
struct Grid {
    std::vector<ConsoleCell> cells = std::vector<ConsoleCell>(kCells, ConsoleCell{' ', 0x07});
    // Replaces the whole row, so a copy such as Grid(kAuction).row(23, ...) keeps the other rows
    // and nothing of the old row 23. Returning the grid lets calls chain.
    Grid& row(int y, const std::string& utf8, std::uint8_t attribute = 0x07) {
        // One byte per character after conversion, so byte x lands in column x + 1 even for "│",
        // which takes three bytes in UTF-8.
        const std::string bytes = toCp437(utf8);
        // Runs the full width: short text is padded with blanks, and bytes past the last column
        // are dropped.
        for (int x = 0; x < kScreenWidth; ++x)
            cells[static_cast<std::size_t>((y - 1) * kScreenWidth + x)] = {
                x < static_cast<int>(bytes.size()) ? static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(x)]) : std::uint8_t{' '},
                attribute};
        return *this;
    }
    const ConsoleCell* data() const { return cells.data(); }
};

// Turns 1-based column and row into the 0-based index the focus uses: cell(8, 23) is 22 * 80 + 7 =
// 1767.
int cell(int x, int y) { return (y - 1) * kScreenWidth + x - 1; }

const Grid kAuction = Grid()
                          .row(2, " │                   VENDA PELA MELHOR OFERTA DE ORDENADO                     │ ")
                          .row(7, " │ JOGADOR  Kiala Ngola        ANG                                            │ ")
                          .row(11, " │ PREÇO    23000                                                             │ ")
                          .row(23, " │ Ana:                                                                       │ ");

struct Case {
    const char* name;
    Grid before;                     // the screen at the last key request
    // When set, changedLines gets a null previous screen and the before grid is not looked at.
    bool first;                      // no key request before: every row counts as changed
    // A cell index, or -1 for no focus.
    int beforeFocus;
    Grid now;
    int nowFocus;
    std::vector<std::string> lines;  // what the player is told
};

// The focus row is told when its text changed or when the focus moved to it; with neither, the
// expected list is empty.
TEST(ChangedLines, TheRowsThatChangedInReadingOrderTheFocusLast) {
    const Grid nextPlayer = Grid(kAuction)
                                .row(7, " │ JOGADOR  Josué Pedrosa     BRA                                            │ ")
                                .row(11, " │ PREÇO    81000                                                             │ ");
    const Grid squad = Grid().row(8, " │ Sebastiao Bacelo    │          │ Leandro Penedo   │ ").row(9, " │ Lourenço Ferrao   │  │ Norberto Barroca │");
    Grid squadMoved = squad;  // the bar moved from row 8 to row 9: only colours changed
    // Characters stay equal on both rows, so row 8 must stay silent and row 9 is told only because
    // the focus went there.
    for (int x = 53; x <= 68; ++x) squadMoved.cells[static_cast<std::size_t>(cell(x, 8))].attribute = 0x6e;
    // In the side-by-side case the left boxes are told down to row 7 before "Quarvense SC POR" of
    // row 2.
    const std::vector<Case> cases = {
        {"the first request says every row that has words, frames and gaps dropped", Grid(), true, -1, kAuction,
         cell(8, 23),
         {"VENDA PELA MELHOR OFERTA DE ORDENADO", "JOGADOR Kiala Ngola ANG", "PREÇO 23000", "→ Ana:"}},
        {"the next auction: its changed rows, and the offer field again last", kAuction, false, cell(8, 23), nextPlayer,
         cell(8, 23), {"JOGADOR Josué Pedrosa BRA", "PREÇO 81000", "→ Ana:"}},
        {"nothing changed, the focus where it was: nothing is said", kAuction, false, cell(8, 23), kAuction, cell(8, 23), {}},
        {"a typed letter: only the field", kAuction, false, cell(8, 23), Grid(kAuction).row(23, " │ Ana: 3                 │"),
         cell(10, 23), {"→ Ana: 3"}},
        {"the chooser's bar moves: the name it reached, marked; the colours it left are not read", squad, false,
         cell(53, 8), squadMoved, cell(53, 9), {"→ Norberto Barroca"}},
        {"boxes side by side are read box by box, a table's single rules split nothing", Grid(), true, -1,
         Grid()
             .row(2, "║ G Sebastiao Bacelo 14 ║║ Quarvense SC  POR ║")
             .row(3, "║   Isidro Narciso   11 ║║ Ana               ║")
             .row(5, "╚═══════════════════════╝│ TACTICAS          │")
             .row(7, "│ FC Alcarva  │ 3 │ 1 │  │ Dinheiro: 320000  │"),
         -1,
         {"G Sebastiao Bacelo 14", "Isidro Narciso 11", "FC Alcarva 3 1", "Quarvense SC POR", "Ana", "TACTICAS",
          "Dinheiro: 320000"}},
        {"a field emptied by Backspace: the mark alone", Grid(kAuction).row(23, " │ 7 │"), false, cell(4, 23),
         Grid(kAuction).row(23, " │   │"), cell(4, 23), {"→"}},
        {"the focus row said last though it is above a changed row", Grid().row(3, "NOME"), false, cell(2, 3),
         Grid().row(3, "NOME").row(5, "EQUIPA"), cell(2, 3), {"EQUIPA", "→ NOME"}},
        {"an empty field is the mark alone", Grid(), true, -1, Grid().row(2, "TITULO").row(6, " │          │"),
         cell(3, 6), {"TITULO", "→"}},
        {"a row cleared to blanks, or one whose frame only changed, says nothing", Grid().row(4, "GOLO").row(6, "┌──┐ A"),
         false, -1, Grid().row(6, "╔══╗ A"), -1, {}},
        {"no focus: the changed rows only", Grid(), false, -1, Grid().row(25, "Quer continuar um jogo? "), -1,
         {"Quer continuar um jogo?"}},
    };
    for (const Case& c : cases) {
        // Inside the loop, so that no case inherits state from the one before.
        resetEverything();
        EXPECT_EQ(changedLines(c.first ? nullptr : c.before.data(), c.beforeFocus, c.now.data(), c.nowFocus), c.lines)
            << c.name;
    }
}

// Row 10 holds the focus and moves to the end, so the rows after it shift up by one: index 9 is
// "ROW 11" and index 24 is "→ ROW 10".
TEST(ChangedLines, AWholeNewScreenIsAtMostItsTwentyFiveRows) {
    resetEverything();
    Grid full;
    for (int y = 1; y <= kScreenHeight; ++y) full.row(y, "ROW " + std::to_string(y));
    const std::vector<std::string> lines = changedLines(nullptr, -1, full.data(), cell(1, 10));
    // Stops the test here on a wrong count, since the lines below index up to 24.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "ROW 1");
    EXPECT_EQ(lines[8], "ROW 9");
    EXPECT_EQ(lines[9], "ROW 11");
    EXPECT_EQ(lines[24], "→ ROW 10");
}

// The bytes stay the same and only the table changes: 0x8E reads as Ä, then as Ã. Block glyphs are
// dropped like frames.
TEST(ChangedLines, TheRowReadsThroughTheDisplayTable) {
    resetEverything();
    const Grid row = Grid().row(1, "║ NÄO HOUVE OFERTAS ║   MïNIMO ▌█░ 5");
    EXPECT_EQ(readerRowText(row.data()), "NÄO HOUVE OFERTAS MïNIMO 5");
    setDisplayCp860(true);
    EXPECT_EQ(readerRowText(row.data()), "NÃO HOUVE OFERTAS MÍNIMO 5");
    setDisplayCp860(false);
}

TEST(ChangedLines, TheFocusIsTheFieldsCursorElseTheNotedItemWhileItKeepsItsColours) {
    resetEverything();
    EXPECT_EQ(consoleFocusCell(), -1);
    consoleSetWindow(2, 3, 40, 20);
    consoleSetAttribute(0x66);
    consoleGotoXY(4, 5);
    consoleWrite("Leandro Penedo"_cp);
    consoleNoteChosen(4, 5);  // the window's (4, 5) is the screen's (5, 7)
    EXPECT_EQ(consoleFocusCell(), cell(5, 7));
    consoleShowCursor(true);  // a field reading wins
    EXPECT_EQ(consoleFocusCell(), consoleCursorIndex());
    // The noted item outlives the field: with the cursor hidden and its colours unchanged it would
    // be the focus again.
    consoleShowCursor(false);
    consoleSetAttribute(0x6e);  // the bar leaves the name: no item is chosen any more
    consoleGotoXY(4, 5);
    // Same letters in another attribute, so it is the colour alone that ends the choice.
    consoleWrite("Leandro Penedo"_cp);
    EXPECT_EQ(consoleFocusCell(), -1);
    consoleSetAttribute(0x66);
    consoleGotoXY(4, 5);
    consoleWrite("L"_cp);
    // Notes an item afresh; the focus was already -1, and the check after consoleReset would
    // otherwise prove nothing.
    consoleNoteChosen(4, 5);
    consoleReset();
    EXPECT_EQ(consoleFocusCell(), -1);
}

TEST(ChangedLines, AtEachKeyRequestTheConsoleIsToldAgainstTheLastOne) {
    resetEverything();
    // One object serves all three calls, because each call also records the screen and focus it
    // has told.
    ToldScreen told;
    consoleGotoXY(1, 25);
    consoleWrite("Quer continuar um jogo? "_cp);
    EXPECT_EQ(linesSinceTold(told), std::vector<std::string>{"Quer continuar um jogo?"});
    // Nothing was drawn since the last call, so an empty list shows that the call stored the
    // screen.
    EXPECT_EQ(linesSinceTold(told), std::vector<std::string>{});
    consoleGotoXY(1, 3);
    consoleWrite("NOME"_cp);
    // The cursor stands just after "NOME", making the changed row the focus row too: it is told
    // once, with the mark, and row 25 is not repeated.
    consoleShowCursor(true);
    EXPECT_EQ(linesSinceTold(told), std::vector<std::string>{"→ NOME"});
}

}  // namespace
