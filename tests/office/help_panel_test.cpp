// The help panel: the help pages of enabled commands and the asking-price prompt of a sale.
#include "office/help_panel.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/money.h"
#include "core/office_state.h"
#include "platform/console.h"
#include "platform/key_table.h"
#include "platform/language.h"
#include "screen/text.h"
#include "test_support.h"

namespace {

using HelpPanelTest = GameTest;

// The help window's row r (1..12) from column 49.
std::string helpRow(int row) { return screenText(7 + row, 49, 78); }

std::string padded(const std::string& text) {
    std::string s = text;
    int visible = 0;
    for (unsigned char ch : s) visible += (ch & 0xC0) != 0x80;
    return s + std::string(static_cast<std::size_t>(30 - visible), ' ');
}

TEST_F(HelpPanelTest, PagesListOnlyEnabledCommandsEachOnItsOwnRow) {
    for (int i = 0; i < kOfficeCommandCount; ++i) office.commandEnabled[i] = 1;
    // A cup week: no results grid, no next rounds, no saving.
    office.commandEnabled[12] = office.commandEnabled[17] = office.commandEnabled[31] = 0;
    office.commandEnabled[4] = 0;

    showHelpPage(1);
    EXPECT_EQ(helpRow(1), padded(" TACTICAS"));
    EXPECT_EQ(helpRow(2), padded(""));
    EXPECT_EQ(helpRow(3), padded(" F1 3-4-3"));
    EXPECT_EQ(helpRow(6), padded(""));  // F4 is not offered
    EXPECT_EQ(helpRow(12), padded("F10 6-4-0"));
    EXPECT_EQ(attrAt(49, 8), 0x21);  // blue on green
    EXPECT_EQ(consoleAttribute(), 0x21);

    showHelpPage(2);
    const std::vector<std::string> page2 = {
        " CAMPEONATO ", "", " Shift+F1 Calendário", "", " Shift+F3 Palmarés", " Shift+F4 Marcadores",
        " Shift+F5 Ult. Vencedores", " Shift+F6 Classificaçäo", "", " Shift+F8 Títulos equipas",
        " Shift+F9 Títulos treinadores", ""};
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(helpRow(r), padded(page2[r - 1])) << "row " << r;
    EXPECT_EQ(attrAt(60, 19), 0x1e);  // yellow on blue, all over the window

    showHelpPage(3);
    EXPECT_EQ(helpRow(1), padded(" FINANÇAS"));
    EXPECT_EQ(helpRow(7), padded(" Ctrl+F5 Receitas"));
    EXPECT_EQ(attrAt(49, 8), 0x34);

    showHelpPage(4);
    EXPECT_EQ(helpRow(1), padded(" DIVERSOS"));
    EXPECT_EQ(helpRow(3), padded(""));  // no saving in a cup week
    EXPECT_EQ(helpRow(5), padded(" Alt+F3 Seleccionar melhores"));
    EXPECT_EQ(helpRow(12), padded(" Alt+F10 Saír para DOS"));
    EXPECT_EQ(attrAt(49, 8), 0x5f);
    EXPECT_EQ(screenText(7, 48, 79), std::string(32, ' '));  // nothing scrolled out of the window
    int x1, y1, x2, y2;
    consoleGetWindow(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({1, 1, 80, 25}));
}

TEST_F(HelpPanelTest, SalePagesAndTheAskingPrice) {
    consoleSetTextColour(14);
    consoleSetBackColour(2);
    showHelpPage(20);
    EXPECT_EQ(helpRow(1), padded(" VENDER JOGADOR"));
    EXPECT_EQ(helpRow(4), padded(" Escolha o jogador"));
    EXPECT_EQ(attrAt(70, 19), 0x2e);  // in the colours of the call

    showHelpPage(21);
    EXPECT_EQ(helpRow(1), padded(" VENDER JOGADOR"));
    EXPECT_EQ(helpRow(4), padded(" Preçco de venda: "));

    // The prompt hands back the price as typed; the office asks whole thousands of it.
    struct Case {
        std::vector<std::string> keys;
        int typed;
        int asked;
    };
    const Case cases[] = {
        {{"12345", "<Enter>"}, 12345, 12000},
        {{"999", "<Enter>"}, 999, 0},
        {{"1000", "<Enter>"}, 1000, 1000},
        {{"77", "<Esc>"}, 0, 0},
        {{"99999999", "<Enter>", "10000000", "<Enter>"}, 10000000, 10000000},  // above the highest: read again
    };
    for (const Case& c : cases) {
        answerKeys(c.keys);
        const std::int32_t typed = readSalePrice();
        EXPECT_EQ(typed, c.typed) << c.keys[0];
        EXPECT_EQ(roundDownToThousands(typed), c.asked) << c.keys[0];
        EXPECT_EQ(screenText(11, 49, 66), " Preçco de venda: ");
        int x1, y1, x2, y2;
        consoleGetWindow(x1, y1, x2, y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({1, 1, 80, 25}));
    }
    EXPECT_EQ(consoleAttribute(), 0x2e);
}

// Each row of the help names the key the key table puts there, so the help cannot offer one
// key while the office answers another.
TEST_F(HelpPanelTest, EachHelpRowNamesTheKeyOfItsPlaceInTheKeyTable) {
    for (int i = 0; i < kOfficeCommandCount; ++i) office.commandEnabled[i] = 1;
    int named = 0;
    for (int page = 1; page <= kHelpPageCount; ++page) {
        showHelpPage(page);
        for (int row = 1; row <= 10; ++row) {
            const std::string text = helpRow(row + 2);
            const std::size_t start = text.find_first_not_of(' ');
            if (start == std::string::npos) continue;
            const KeyRow* key = keyAtHelp(page, row);
            ASSERT_NE(key, nullptr) << "page " << page << " row " << row;
            EXPECT_EQ(text.substr(start, text.find(' ', start) - start), key->label) << "page " << page << " row " << row;
            ++named;
        }
    }
    EXPECT_EQ(named, 10 + 9 + 6 + 5);  // page 3 ends with Ctrl+F6, the history book
}

// The prompt is asked for in the language of the moment, not the one of the program's start.
TEST_F(HelpPanelTest, ThePricePromptFollowsTheLanguage) {
    setLanguage("en");
    showHelpPage(kSalePricePage);
    EXPECT_EQ(helpRow(4), padded(" Asking price: "));
    setLanguage("pt");
    showHelpPage(kSalePricePage);
    EXPECT_EQ(helpRow(4), padded(" Preçco de venda: "));
}

}  // namespace
