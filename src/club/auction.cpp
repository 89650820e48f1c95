// The transfer auction: the refusals, the asking price and the minimum salary, the sale screen,
// the round of bids over the other 31 clubs, the outcome, and the transfer itself.
#include "club/auction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "club/squad_sums.h"
#include "core/game_state.h"
#include "core/money.h"
#include "core/rules.h"
#include "platform/random.h"
#include "reports/squad_lists.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/input.h"
#include "screen/text.h"
#include "screen/waits.h"

namespace {

constexpr int kForeignersForBuying = 6;  // with 6 foreigners a club buys no more of them
constexpr std::int32_t kResultMs = 3000;
constexpr std::int32_t kNoOffersMs = 2000;

// A computer club's wish list by position: how many it wants, and the count up to which a
// further player of that position is still welcome (more than that makes the factor negative).
// In the order of positionIndexOf, which indexes it.
struct PositionNeed {
    const char* position;  // two-letter code
    int target;            // players wanted there
    int welcome;           // a club with more than this has no room for him
};
const PositionNeed kPositionNeeds[] = {
    {kGoalkeeper, 4, 3},
    {kDefender, 8, 7},
    {kMidfielder, 7, 6},
    {kForward, 5, 4},
};
static_assert(std::size(kPositionNeeds) == kPositionCount);

// The bidding factor a squad size imposes, whatever the need; 0 = none. The second-division
// clubs and below keep their own factor at 16 and 17 players. One entry for each squad size
// from the first, in order, so that the size finds its entry.
struct SquadSizeFactor {
    int squadCount;        // players in the bidder's squad
    double factor;         // the factor that replaces the worked-out one
    bool firstDivisionOnly;
};
constexpr SquadSizeFactor kSquadSizeFactors[] = {
    {14, 2.0, false},
    {15, 1.5, false},
    {16, 1.6, true},
    {17, 1.2, true},
};
constexpr bool sizesFollowOn() {
    for (std::size_t k = 0; k < std::size(kSquadSizeFactors); ++k)
        if (kSquadSizeFactors[k].squadCount != kSquadSizeFactors[0].squadCount + static_cast<int>(k)) return false;
    return true;
}
static_assert(sizesFollowOn());


bool refusesSale(int seller, int player, SquadBook& book) {
    if (game.teams[seller].squadCount < kSmallestSellingSquad) return true;
    return playsAs(player, kGoalkeeper) && sumsOf(book, seller).counts[kGk] == 1;
}

// The price the sale asks: the coach's own price, or one set from the salary rate of a random
// club of the seller's division; a computer seller asks at least 15.5 times that rate a point
// of strength, and half as much when in debt.
std::int32_t askingPriceFor(int seller, int player, std::int32_t price, SquadBook& book) {
    int division = divisionOf(seller);
    std::int64_t strength = game.players[player].strength;
    double divisor = randomReal() + 1.0;
    int rateClub = kClubsPerDivision * division - randomInt(kClubsPerDivision);
    std::int64_t base = std::lround(salaryPerStrength(sumsOf(book, rateClub)) / divisor);
    std::int64_t asked = price;
    if (asked == 0) asked = strength * base * 1001 / 100;
    if (!isHuman(seller)) {
        asked = std::max(asked, strength * base * 155 / 10);
        if (game.teams[seller].money < 0) asked = asked / 2000 * 1000;
    }
    asked = asked / 1000 * 1000;
    return static_cast<std::int32_t>(std::min<std::int64_t>(asked, INT32_MAX));
}

// The least salary the sale accepts: the rate of club 1 or of a club of a higher division than
// the seller's, 70% of it for the player's strength; two thirds of that for a computer seller
// in debt.
std::int32_t minimumSalaryFor(int seller, int player, SquadBook& book) {
    int referenceClub = std::max(1, randomInt(kClubsPerDivision * divisionOf(seller)) - (kClubsPerDivision - 1));
    const SquadSums& reference = sumsOf(book, referenceClub);
    std::int64_t strengths = reference.strengths;
    std::int64_t rate = strengths > 0 ? reference.wages / strengths : 0;
    // 70% in reals, truncated: 2750 x 4 x 0.7 is 7699.99..., which rounds down to 7600.
    std::int64_t minimum = static_cast<std::int64_t>(static_cast<double>(rate * game.players[player].strength) * 0.7);
    minimum = roundDownToHundreds(minimum);
    if (!isHuman(seller) && game.teams[seller].money < 0) minimum = minimum / 150 * 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(minimum, kLowestSalary, kHighestSalary));
}

void drawSaleScreen(int seller, int player, std::int32_t price, std::int32_t minimum) {
    const Player& p = game.players[player];
    setColour(kRoleAlert);
    drawSingleBox(2, 2, 79, 4);
    gotoXY(1, 3);
    centreText(3, 78, "VENDA PELA MELHOR OFERTA DE ORDENADO"_cp);
    setColour(seller);
    drawSingleBox(2, 6, 79, 14);
    setWindow(3, 7, 78, 14);
    writeText(" JOGADOR  "_cp);
    writeText(p.name.view());
    writeText("   "_cp);
    writeLine(p.nationality.view());
    writeText(" POSIÇÄO  "_cp);
    writePositionName(player);
    endLine();
    writeText(" FORÇA    "_cp);
    writeNumber(p.strength);
    endLine();
    writeText(" EQUIPA   "_cp);
    writeLine(game.teams[seller].name.view());
    writeText(" PREÇO    "_cp);
    writeNumber(price);
    writeText("\r\n\r\n"_cp);
    writeText("ORDENADO MïNIMO: "_cp);
    writeNumber(minimum);
    setFullWindow();
}

// Whatever the offers before it, can the club bid? Not the seller, nor a club with a full squad,
// nor one short of the price, which offers nothing.
bool mayEverBid(int club, int seller, std::int32_t price) {
    const Team& bidder = game.teams[club];
    return club != seller && bidder.squadCount < kFullSquadForBuying && bidder.money >= price;
}

// May a club that can bid at all be asked, with the best offer so far?
bool mayBid(int club, int player, std::int32_t bestOffer, SquadBook& book) {
    if (game.teams[club].money <= bestOffer) return false;
    // The squad is summed only for a foreign player: a club not asked need not be summed.
    return !(isForeigner(player, club) && sumsOf(book, club).foreigners >= kForeignersForBuying);
}

std::int32_t offerOf(int bidder, int player, std::int32_t price, SquadBook& book);

struct AuctionResult {
    std::int32_t bestOffer = 0;  // the best salary offered that reached the minimum; 0 = none
    int buyer = 0;               // the club that made it
};

// The order in which the clubs are asked: every club once, each drawn again until one not yet
// drawn comes up. The offers draw nothing, so the whole order is drawn first, with the same
// draws in the same order as asking each club in turn would make.
struct AskingOrder {
    int clubs[kTeamCount];  // the clubs in the order they are asked; the first count of them
    int count = kTeamCount;
};

AskingOrder pickAskingOrder() {
    AskingOrder order;
    bool drawn[kTeamCount + 1] = {};  // the club is in the order
    int found = 0;
    // Every club drawn is written at the count and only a new one is counted (one drawn again
    // is written over by the next draw): whether a club was drawn before is no branch, which
    // would go wrong about every other draw of the hundred and more an order takes.
    while (found < kTeamCount) {
        const int club = randomInt(kTeamCount) + 1;
        order.clubs[found] = club;
        found += !drawn[club];
        drawn[club] = true;
    }
    return order;
}

// The clubs of the order that can bid at all, in that order: a club that cannot would offer
// nothing, and nothing never wins (nor is it raised to the minimum, which is never below
// kLowestSalary).
static_assert(kLowestSalary * 8 / 10 > 0, "a computer seller never raises an offer of nothing");
AskingOrder biddersOf(const AskingOrder& order, int seller, std::int32_t price) {
    AskingOrder bidders;
    bidders.count = 0;
    for (const int club : order.clubs)
        if (mayEverBid(club, seller, price)) bidders.clubs[bidders.count++] = club;
    return bidders;
}

// Every other club once, in random order; of two equal best offers the first one asked stands.
// Nothing a bid reads changes while the clubs are asked: the book's sums serve every bidder.
AuctionResult collectOffers(int seller, int player, std::int32_t price, std::int32_t minimum, SquadBook& book) {
    AuctionResult result;
    const bool computerSeller = !isHuman(seller);
    std::int32_t raisedFrom = minimum * 8 / 10;  // a computer seller takes this as the minimum
    const AskingOrder bidders = biddersOf(pickAskingOrder(), seller, price);
    for (int k = 0; k < bidders.count; ++k) {
        const int club = bidders.clubs[k];
        std::int32_t offer = 0;
        if (mayBid(club, player, result.bestOffer, book)) offer = offerOf(club, player, price, book);
        offer = roundDownToHundreds(offer);
        if (computerSeller && offer < minimum && offer >= raisedFrom) offer = minimum;
        if (offer > result.bestOffer && offer >= minimum) {
            result.bestOffer = offer;
            result.buyer = club;
        }
    }
    return result;
}

// The player goes to the best bidder at the salary he offered, and the book follows the squads.
void transferToBestBidder(int seller, int player, std::int32_t price, const AuctionResult& result, SquadBook& book) {
    if (completeTransfer(seller, result.buyer, player, price, result.bestOffer)) transferMade(book, seller, result.buyer);
}

// A sale without offers: the player is kept off the market for a while.
void lockUnsoldPlayer(int player) { game.players[player].lockRounds = kLockShort; }

// The box leaves the full window and its cursor as they were. Only paints (and waits).
void showTransfer(const AuctionResult& result) {
    setColour(result.buyer);
    drawSingleBox(2, 18, 79, 21);
    writeAt(4, 19, "TRANSFERIDO PARA O "_cp);
    writeText(game.teams[result.buyer].name.view());
    writeAt(4, 20, "NOVO ORDENADO : "_cp);
    writeNumber(result.bestOffer);
    gotoXY(1, 1);
    waitMs(kResultMs);
}

void showNoOffers() {
    setColour(kRoleAlert);
    drawSingleBox(2, 18, 79, 20);
    writeAt(4, 19, "NÄO HOUVE OFERTAS"_cp);
    gotoXY(1, 1);
    waitMs(kNoOffersMs);
}

// A human bidder types his offer in a box under the sale screen.
std::int32_t typedOffer(int bidder) {
    setColour(bidder);
    drawSingleBox(2, 22, 79, 24);
    writeAt(4, 23, game.coaches[game.teams[bidder].coach].name.view());
    writeText(": "_cp);
    std::int32_t offer = roundDownToHundreds(readNumber(0, kHighestSalary));
    setColour(kRoleMatch);
    setWindow(2, 22, 79, 24);
    clearWindow();
    setFullWindow();
    return offer;
}

// Shortfall of the squad against the wish list, over all four positions.
int squadNeed(const SquadSums& tally) {
    int need = 0;
    for (std::size_t i = 0; i < std::size(kPositionNeeds); ++i)
        need += std::max(0, kPositionNeeds[i].target - tally.counts[i]);
    return need;
}

const PositionNeed* needFor(int player) {
    const PositionIndex position = positionIndexOf(player);
    return position == kNoPosition ? nullptr : &kPositionNeeds[position];
}

// How keen a computer club is: room for the player's position against the whole need, more for
// a player above its own average there (truncated, as averageStrength gives it), replaced by a
// fixed factor for short squads.
double biddingFactor(int bidder, int player, int need, const SquadSums& tally) {
    const PositionIndex position = positionIndexOf(player);
    double room = kPositionNeeds[position].welcome - tally.counts[position];
    double factor = room / need;
    double diff = game.players[player].strength - averageOf(tally, position);
    double edge = (diff + 50.0) / 50.0;
    factor = factor * edge * edge + 1.0;
    if (factor > 2.0) factor = 2.0;
    // A bidder has 14 to 17 players nearly always: only whether his size's factor holds varies.
    const unsigned entry = static_cast<unsigned>(game.teams[bidder].squadCount - kSquadSizeFactors[0].squadCount);
    if (entry < std::size(kSquadSizeFactors)) {
        const SquadSizeFactor& s = kSquadSizeFactors[entry];
        if (divisionOf(bidder) == 1 || !s.firstDivisionOnly) factor = s.factor;
    }
    return std::max(factor, 0.0);
}

double computerOffer(int bidder, int player, std::int32_t price, const SquadSums& tally) {
    int need = squadNeed(tally);
    if (need <= 0 || needFor(player) == nullptr) return 0.0;
    double factor = biddingFactor(bidder, player, need, tally);
    double sumSalary = static_cast<double>(tally.wages);
    double sumStrength = static_cast<double>(tally.strengths);
    if (sumStrength <= 0.0) return 0.0;
    double offer = game.players[player].strength * (sumSalary * factor / sumStrength);
    if (!isForeigner(player, bidder)) offer *= 1.2;
    if (price > 100.0 * offer) return 0.0;
    std::int64_t spare = static_cast<std::int64_t>(game.teams[bidder].money) - price;
    const double affordable = static_cast<double>(spare / 2 - static_cast<std::int64_t>(sumSalary));
    if (2.0 * (sumSalary + offer) > static_cast<double>(spare)) return affordable;
    return offer;
}

// computeOffer without its setFullWindow: the sale screen and a typed offer each leave the
// full screen as the window, so inside the round of bids it is already set.
std::int32_t offerOf(int bidder, int player, std::int32_t price, SquadBook& book) {
    if (game.teams[bidder].money < price) return 0;
    double offer = isHuman(bidder) ? typedOffer(bidder) : computerOffer(bidder, player, price, sumsOf(book, bidder));
    // Cut to whole units first: with whole bounds that gives the same as cutting after the
    // bounds, and the bounds are then taken without a jump (an offer stays within a few
    // thousand million either way, as the wage bills and the money are 32-bit).
    return roundDownToHundreds(std::clamp<std::int64_t>(static_cast<std::int64_t>(offer), 0, kHighestSalary));
}

}  // namespace

std::int32_t salaryPerStrength(int team) { return salaryPerStrength(sumSquad(team)); }

std::int32_t computeOffer(int bidder, int player, std::int32_t price) {
    setFullWindow();
    SquadBook book;
    return offerOf(bidder, player, price, book);
}

bool completeTransfer(int seller, int buyer, int player, std::int32_t price, std::int32_t salary) {
    Team& from = game.teams[seller];
    Team& to = game.teams[buyer];
    int place = 0;
    for (int k = 1; k <= from.squadCount; ++k)
        if (from.squad[k] == player) place = k;
    if (place == 0 || to.squadCount >= kMaxSquad) return false;  // not his club, or no room: nothing moves

    ++to.squadCount;
    to.squad[to.squadCount] = static_cast<std::int16_t>(player);
    Player& p = game.players[player];
    p.salary = static_cast<std::uint16_t>(std::clamp<std::int32_t>(salary, 0, kHighestSalary));
    subtractLongint(to.money, price);
    addLongint(from.money, price);
    for (int k = place; k < from.squadCount; ++k) from.squad[k] = from.squad[k + 1];
    --from.squadCount;
    p.lockRounds = kLockLong;

    int entry = 1;
    while (entry <= kTransferCount && game.transfers[entry].player != 0) ++entry;
    if (entry > kTransferCount) {
        for (int k = 2; k <= kTransferCount; ++k) game.transfers[k - 1] = game.transfers[k];
        entry = kTransferCount;
    }
    TransferRecord& record = game.transfers[entry];
    record = TransferRecord{};
    record.player = static_cast<std::int16_t>(player);
    record.strength = p.strength;
    record.fromTeam = from.name;
    record.toTeam = to.name;
    record.price = salary;
    return true;
}

void auctionPlayer(int seller, int player, std::int32_t askingPrice, SquadBook& book) {
    if (refusesSale(seller, player, book)) return;
    setFullWindow();
    // The sale screen ends on the full window, which is set already.
    paint([] {
        setColour(kRoleMatch);
        clearWindow();
    });
    std::int32_t price = askingPriceFor(seller, player, askingPrice, book);
    std::int32_t minimum = minimumSalaryFor(seller, player, book);
    paint([&] {
        clearWindow();
        drawSaleScreen(seller, player, price, minimum);
    });

    AuctionResult result = collectOffers(seller, player, price, minimum, book);
    setFullWindow();
    if (result.bestOffer > 0) {
        transferToBestBidder(seller, player, price, result, book);
        paint([&result] { showTransfer(result); });
    } else {
        lockUnsoldPlayer(player);
        paint(showNoOffers);
    }
}

void auctionPlayer(int seller, int player, std::int32_t askingPrice) {
    SquadBook book;
    auctionPlayer(seller, player, askingPrice, book);
}
