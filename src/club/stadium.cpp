// The stadium: the price of a stand, building one, and the screen of the stands with the life
// each has left.
#include "club/stadium.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/money.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/heading.h"
#include "screen/command_keys.h"
#include "screen/text.h"

namespace {

constexpr std::int32_t kPriceStep = 100000;  // a stand costs this for every whole point of the economy
constexpr int kStandsPerColumn = 15;
constexpr int kLongestBar = 34;
constexpr std::uint8_t kBlock = 219;  // a full block

void drawStand(const Team& team, int stand) {
    if (stand <= kStandsPerColumn) gotoXY(4, stand + 6);
    else gotoXY(42, stand - 9);
    writeNumber(stand, 2);
    writeChar(' ');
    int blocks = std::min(team.standLife[stand] / 2 + 1, kLongestBar);
    for (int b = 1; b <= blocks; ++b) writeChar(kBlock);
}

void drawStadium(int club, std::int32_t price) {
    const Team& team = game.teams[club];
    clearScreenIn(kRoleMatch);
    setColour(club);
    drawSingleBox(2, 2, 79, 4);
    centreOnRow(3, 3, 78, "SITUAÇAO DO ESTADIO"_cp);
    drawSingleBox(2, 6, 79, 22);
    int stands = std::min<std::int32_t>(team.standCount, kMaxStands);
    for (int stand = 1; stand <= stands; ++stand) drawStand(team, stand);
    if (stands >= kMaxStands) return;
    gotoXY(2, 24);
    padToColumn(80);
    gotoXY(2, 24);
    writeText("Deseja construir uma bancada (preço: "_cp);
    writeNumber(price);
    writeText(") ? "_cp);
}

}  // namespace

std::int32_t standPrice() {
    return std::max<std::int32_t>(static_cast<std::int32_t>(std::lround(game.economyFactor)) * kPriceStep, kPriceStep);
}

void buildStand(int club) {
    Team& team = game.teams[club];
    if (team.standCount >= kMaxStands) return;
    ++team.standCount;
    team.standLife[team.standCount] = kNewStandLife;
    subtractLongint(team.money, standPrice());
}

void showStadium(int club) {
    for (;;) {
        std::int32_t price = standPrice();
        drawStadium(club, price);
        if (game.teams[club].standCount >= kMaxStands) {
            waitForEsc();
            return;
        }
        if (readYesNo() == 'N') return;
        buildStand(club);
    }
}
