// What the computer clubs' decisions and the auction read of a squad (the wage bill, the
// strengths, the players and strengths of each position, the foreigners), summed in one walk,
// and the book of those sums for every club, kept from one match day to the next by the moves
// that change them.
// Called by the computer clubs' turn, the auction and the match day; calls core/ only.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/one_based.h"
#include "core/rules.h"

struct SquadSums {
    std::int32_t wages = 0;                  // the salaries of the whole squad, as wageBill sums them
    std::int64_t strengths = 0;              // the strengths of the whole squad
    int counts[kPositionCount] = {};         // players of each position (by PositionIndex)
    int strengthSums[kPositionCount] = {};   // their strengths
    int foreigners = 0;                      // foreigners with a position, as countForeignPlayers counts them
};

// One walk over the club's squad.
SquadSums sumSquad(int club);
// The position's sum of strengths over its players, truncated; 0 without any (averageStrength).
inline int averageOf(const SquadSums& sums, PositionIndex position) {
    const int count = sums.counts[position];
    return count == 0 ? 0 : sums.strengthSums[position] / count;
}
// The wage bill over the strengths, truncated; 0 for a squad whose strengths add up to 0.
inline std::int32_t salaryPerStrength(const SquadSums& sums) {
    if (sums.strengths <= 0) return 0;
    return static_cast<std::int32_t>(static_cast<double>(sums.wages) / static_cast<double>(sums.strengths));
}

// The sums of all 32 clubs, each taken the first time it is asked for: a cache of the walks
// over the squads for one match day's turns, where the reviews and the bids ask for them
// thousands of times a season. What must hold to change it safely: every answer of sumsOf is
// what sumSquad would give for the squad as it stands. So whoever holds a book changes salaries
// only through setSalary, squads only with a transfer or squadChanged after it, strengths only
// with strengthsChanged after them (a match), and drops the book after anything else that may
// change squads, salaries or strengths (the office of a human coach). The test, soak and
// sanitizer builds compare every answer with a fresh walk (kCheckBook). Nothing in it is
// global: a match day's turns hand one book down to every club's turn and every auction they
// start, and on to the next day.
struct SquadBook {
    OneBased<SquadSums, kTeamCount, "SquadBook.clubs"> clubs;  // by team index; valid where summed
    OneBased<bool, kTeamCount, "SquadBook.summed"> summed;     // clubs[t] holds team t's squad as it stands
    // clubs[t] holds team t's squad but for its strengths, which a match changed since
    OneBased<bool, kTeamCount, "SquadBook.strengthsOld"> strengthsOld;
    int walks = 0;  // whole squads walked (sumSquad) to fill the book: what the cache saved shows
};

#ifdef BOLARO_CHECK_BOOK
inline constexpr bool kCheckBook = true;
#else
inline constexpr bool kCheckBook = false;
#endif

// The strengths of the club's squad, the whole squad's and each position's, summed again into
// sums (one walk, lighter than sumSquad's).
void sumStrengths(int club, SquadSums& sums);
// Ends the program through the fatal path when the book's answer for the club is not what a
// fresh walk over its squad gives.
void checkBookAnswer(int club, const SquadSums& answer);

// Inline, like the two above: the reviews and the bids ask it thousands of times a season.
inline const SquadSums& sumsOf(SquadBook& book, int club) {
    if (!book.summed[club]) {
        book.clubs[club] = sumSquad(club);
        book.summed[club] = true;
        book.strengthsOld[club] = false;
        ++book.walks;
    } else if (book.strengthsOld[club]) {
        sumStrengths(club, book.clubs[club]);
        book.strengthsOld[club] = false;
    }
    if constexpr (kCheckBook) checkBookAnswer(club, book.clubs[club]);
    return book.clubs[club];
}
// The players' strengths changed (a match was played) and nothing else the book holds did:
// the strengths are summed again when next asked for, the rest is kept. For one club, or for all.
void strengthsChanged(SquadBook& book, int club);
void strengthsChanged(SquadBook& book);
// The club's squad lost or gained a player: its sums are taken again when next asked for.
void squadChanged(SquadBook& book, int club);
// A transfer moved a player from the seller to the buyer (completeTransfer): both squads are
// summed again when next asked for.
void transferMade(SquadBook& book, int seller, int buyer);
// The player of the club's squad is paid salary from now on; the club's wages in the book
// follow.
void setSalary(SquadBook& book, int club, int player, std::int32_t salary);
