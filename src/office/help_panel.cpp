// The help panel's pages of command keys and the sale prompts.
#include "office/help_panel.h"

#include <cstdint>

#include "core/office_state.h"
#include "platform/key_table.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/input.h"
#include "screen/text.h"

namespace {

constexpr int kItemsPerPage = 10;
constexpr std::int32_t kHighestAskingPrice = 10000000;

// A page of the help panel: item k is the command of the key the key table puts at row k of the
// page.
struct HelpPage {
    int role;                       // colours of the page
    TextView title;                 // its first row (Portuguese, as the items: translate() them)
    TextView items[kItemsPerPage];  // the command texts; an empty text is no item
};

// The first page lists the formations, F1..F10, by the names core/formations gives them.
constexpr int kFormationPage = 1;

const HelpPage kHelpPages[kHelpPageCount] = {
    {kRolePanel, " TACTICAS"_pt, {}},
    {kRoleHighlight,
     " CAMPEONATO "_pt,
     {" Shift+F1 Calendário"_pt, " Shift+F2 Resultados"_pt, " Shift+F3 Palmarés"_pt, " Shift+F4 Marcadores"_pt,
      " Shift+F5 Ult. Vencedores"_pt, " Shift+F6 Classificaçäo"_pt, " Shift+F7 Próximas jornadas"_pt,
      " Shift+F8 Títulos equipas"_pt, " Shift+F9 Títulos treinadores"_pt, {}}},
    {kRoleFinance,
     " FINANÇAS"_pt,
     {" Ctrl+F1 Vender"_pt, " Ctrl+F2 Ordenados"_pt, " Ctrl+F3 Prémios"_pt, " Ctrl+F4 Transferências"_pt,
      " Ctrl+F5 Receitas"_pt, " Ctrl+F6 História"_pt, {}, {}, {}, {}}},
    {kRoleMisc,
     " DIVERSOS"_pt,
     {" Alt+F1 Gravar"_pt, " Alt+F2 Estádio"_pt, " Alt+F3 Seleccionar melhores"_pt, " Alt+F4 Treinadores"_pt, {}, {},
      {}, {}, {}, " Alt+F10 Saír para DOS"_pt}},
};

void setHelpWindow() { setWindow(49, 8, 78, 19); }

// The key right-aligned in three columns, a blank and the formation's name: " F1 3-4-3".
void writeFormationItem(int k) {
    if (k < 10) writeText(" "_cp);
    writeChar('F');  // a key's name, the same in every language
    writeNumber(k);
    writeText(" "_cp);
    writeText(kFormations[k - 1].name);
}

void showCommandPage(int page) {
    const HelpPage& help = kHelpPages[page - 1];
    setHelpWindow();
    setColour(help.role);
    clearWindow();
    writeText(translate(help.title));
    endLine();
    endLine();
    for (int k = 1; k <= kItemsPerPage; ++k) {
        const TextView text = help.items[k - 1];
        const KeyRow* key = keyAtHelp(page, k);
        const bool item = page == kFormationPage || text.length > 0;
        const bool shown = item && key != nullptr && office.commandEnabled[key->officeSlot] == 1;
        if (shown && page == kFormationPage) writeFormationItem(k);
        else if (shown) writeText(translate(text));
        // The last row ends without a line break, so the window does not scroll.
        if (k < kItemsPerPage) endLine();
    }
    setColour(kRolePanel);
    setFullWindow();
}

// The sale pages, in the colours current at the call: the heading, two empty rows, the line;
// the cursor stays after the line, in the help window.
void showSalePage(TextView line) {
    setHelpWindow();
    clearWindow();
    writeText(" VENDER JOGADOR"_cp);
    endLine();
    endLine();
    endLine();
    writeText(line);
}

// A function, not a constant: a _cp text is given in the language current when it is asked for.
TextView pricePrompt() { return " Preçco de venda: "_cp; }

}  // namespace

void showHelpPage(int page) {
    if (page >= 1 && page <= kHelpPageCount) {
        showCommandPage(page);
    } else if (page == kSaleChoosePage) {
        showSalePage(" Escolha o jogador"_cp);
        setFullWindow();
    } else if (page == kSalePricePage) {
        showSalePage(pricePrompt());
        setFullWindow();
    }
}

std::int32_t readSalePrice() {
    showSalePage(pricePrompt());
    const std::int32_t typed = readNumber(0, kHighestAskingPrice);
    setFullWindow();
    return typed;
}
