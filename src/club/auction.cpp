// The transfer auction. The bidding rules come with their own work; until then no sale takes place.
#include "club/auction.h"

void auctionPlayer(int club, int player, std::int32_t askingPrice) {
    (void)club;
    (void)player;
    (void)askingPrice;
}
