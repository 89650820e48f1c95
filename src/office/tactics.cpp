// The help panel's pages of command keys and the sale prompts.
#include "office/tactics.h"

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
constexpr std::int32_t kPriceStep = 1000;  // transfer prices are whole thousands

// A page of the help panel: item k is the command of the key the key table puts at row k of the
// page.
struct HelpPage {
    int role;                       // colours of the page
    TextView title;                 // its first row (Portuguese, as the items: translate() them)
    TextView items[kItemsPerPage];  // the command texts; an empty text is no item
};

const HelpPage kHelpPages[kHelpPageCount] = {
    {kRolePanel,
     " TACTICAS"_pt,
     {" F1 3-4-3"_pt, " F2 4-3-3"_pt, " F3 4-4-2"_pt, " F4 4-5-1"_pt, " F5 5-2-3"_pt, " F6 5-3-2"_pt, " F7 5-4-1"_pt,
      " F8 5-5-0"_pt, " F9 6-3-1"_pt, "F10 6-4-0"_pt}},
    {kRoleHighlight,
     " CAMPEONATO "_pt,
     {" Shift+F1 Calendário"_pt, " Shift+F2 Resultados"_pt, " Shift+F3 Palmarés"_pt, " Shift+F4 Marcadores"_pt,
      " Shift+F5 Ult. Vencedores"_pt, " Shift+F6 Classificaçäo"_pt, " Shift+F7 Próximas jornadas"_pt,
      " Shift+F8 Títulos equipas"_pt, " Shift+F9 Títulos treinadores"_pt, {}}},
    {kRoleFinance,
     " FINANÇAS"_pt,
     {" Ctrl+F1 Vender"_pt, " Ctrl+F2 Ordenados"_pt, " Ctrl+F3 Prémios"_pt, " Ctrl+F4 Transferências"_pt,
      " Ctrl+F5 Receitas"_pt, {}, {}, {}, {}, {}}},
    {kRoleMisc,
     " DIVERSOS"_pt,
     {" Alt+F1 Gravar"_pt, " Alt+F2 Estádio"_pt, " Alt+F3 Seleccionar melhores"_pt, " Alt+F4 Treinadores"_pt, {}, {},
      {}, {}, {}, " Alt+F10 Saír para DOS"_pt}},
};

void setHelpWindow() { setWindow(49, 8, 78, 19); }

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
        const bool shown = text.length > 0 && key != nullptr && office.commandEnabled[key->officeSlot] == 1;
        if (shown) writeText(translate(text));
        // The last row ends without a line break, so the window does not scroll.
        if (k < kItemsPerPage) endLine();
    }
    setColour(kRolePanel);
    setFullWindow();
}

// The sale pages, in the colours current at the call: the heading, two empty rows, the line.
void showSalePage(TextView line) {
    setHelpWindow();
    clearWindow();
    writeText(" VENDER JOGADOR"_cp);
    endLine();
    endLine();
    endLine();
    writeText(line);
}

}  // namespace

void showHelpPage(int page) {
    if (page >= 1 && page <= kHelpPageCount) {
        showCommandPage(page);
    } else if (page == kSaleChoosePage) {
        showSalePage(" Escolha o jogador"_cp);
        setFullWindow();
    } else if (page == kSalePricePage) {
        showSalePage(" Preçco de venda: "_cp);
        const std::int32_t typed = readNumber(0, kHighestAskingPrice);
        office.askingPrice = typed / kPriceStep * kPriceStep;
        setFullWindow();
    }
}
