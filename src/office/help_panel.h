// The help panel of the office with its four pages of command keys and the two prompts
// of a player sale. The formations themselves and which of them a squad can field are rules on
// the records (core/formations). Called by the office; calls the screen toolkit, the number
// field and the key table (which key each row of a page lists).
#pragma once

#include <cstdint>

#include "core/formations.h"

// The help pages 1..4 and the sale pages.
inline constexpr int kHelpPageCount = 4;
inline constexpr int kSaleChoosePage = 20;  // " Escolha o jogador"
inline constexpr int kSalePricePage = 21;   // " Preçco de venda: " and the asking price

// Draws the page in the window (49,8)-(78,19) and leaves the full screen as window; it only
// paints. Pages 1..4 list the enabled commands of office.commandEnabled and leave colour role 0
// set; pages 20 and 21 are drawn in the colours current at the call.
void showHelpPage(int page);
// The price prompt of a sale: page 21, then the price typed after it (0..10000000; 0 after Esc),
// as typed. The office rounds it to the price asked (roundDownToThousands).
std::int32_t readSalePrice();
