// The constant tables and the small shared rules about clubs, divisions and coaches.
// Called by every subsystem above core/; calls core/game_state only.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/game_state.h"

inline constexpr std::int32_t kPrizeChampion = 1000000;
inline constexpr std::int32_t kPrizeRunnerUp = 500000;
inline constexpr std::int32_t kPrizeThird = 300000;
inline constexpr std::int32_t kPrizeCupWinner = 500000;
inline constexpr std::int32_t kPrizeBestAttack = 200000;
inline constexpr std::int32_t kPrizeBestDefence = 200000;
inline constexpr std::int32_t kPrizeTopScorer = 200000;

// Base ticket price of a league match, by the home club's division 1..4.
inline constexpr double kLeagueTicketPrice[5] = {0.0, 20.0, 17.0, 15.0, 13.0};
// Base ticket price of a cup match, by the number of ties of the round (1, 2, 4, 8, 16).
double cupTicketPrice(int ties);

// Division 1..4 of a team slot 1..32, and its place 1..8 inside the division's block.
int divisionOf(int team);
int divisionSlot(int team);
// The first team slot of division d.
int firstTeamOf(int division);
// The club of the division standing at that table place; 0 when no club holds it.
int clubAtPlace(int division, int place);
// The one club still in the cup (after the final, its winner); 0 when none is, or more than one.
int lastClubInCup();
// True when the club's coach is played by a person.
bool isHuman(int team);
// True when any coach, with a club or without, is played by a person.
bool anyHumanCoach();
// The record of the club in slot team.
inline Team& club(int team) { return game.teams[team]; }
// A club of the division drawn at random, each of its eight as likely.
int randomClubOfDivision(int division);
// The player index in the club's squad place 1..squadCount.
inline int squadPlayer(int club, int place) { return game.teams[club].squad[place]; }
// The players of a club's squad in squad order, places 1..squadCount (never more than
// kMaxSquad places, nor fewer than none), for a walk over every one of them: the places are
// bounded once, where an index would be checked at every step of the hottest walks.
struct SquadPlayers {
    const std::int16_t* first;  // place 1
    int count;                  // places in the walk
    const std::int16_t* begin() const { return first; }
    const std::int16_t* end() const { return first + count; }
    int operator[](int index) const { return first[index]; }  // place index + 1
};
inline SquadPlayers squadPlayers(int club) {
    const Team& team = game.teams[club];
    const int count = team.squadCount < 0 ? 0 : (team.squadCount > kMaxSquad ? kMaxSquad : team.squadCount);
    return {team.squad.items, count};
}
// A club's wages for one match day: the salaries of its whole squad, summed in 32 bits (21
// players at the highest salary stay far inside them).
std::int32_t wageBill(int team);
// The club's cash cut back to kMoneyCap: the first thing of every club's turn (the match day's).
void capMoney(int team);

// Position codes of a player: "gr" goalkeeper, "df" defender, "md" midfielder, "av" forward.
inline constexpr const char* kGoalkeeper = "gr";
inline constexpr const char* kDefender = "df";
inline constexpr const char* kMidfielder = "md";
inline constexpr const char* kForward = "av";
// A position field as one number: its length byte and two letters. A field matches a code when
// the numbers are equal, which asks no branch that a squad's mix of positions would mislead.
// What must hold to change it safely: a player plays a position exactly when his field has the
// length 2 and the code's two letters (a field of another length, the bytes behind it or a
// capital letter never count), and the answers are those of that plain comparison, which the
// tests hold them against on random fields. The four codes' first letters differ in their low
// three bits, which positionIndexOf relies on; a new position code must keep that.
inline constexpr std::uint32_t positionField(std::uint8_t length, std::uint8_t first, std::uint8_t second) {
    return length | static_cast<std::uint32_t>(first) << 8 | static_cast<std::uint32_t>(second) << 16;
}
// Read as one word where bytes lie in that order (the length byte lowest): the field's three
// bytes and the next byte of the record, which the mask drops.
inline std::uint32_t positionFieldOf(int player) {
    const Player& record = game.players[player];
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(offsetof(Player, position) + sizeof(std::uint32_t) <= sizeof(Player));
        std::uint32_t word;
        std::memcpy(&word, reinterpret_cast<const unsigned char*>(&record) + offsetof(Player, position), sizeof word);
        return word & 0xFFFFFFu;
    } else {
        const auto& p = record.position;
        return positionField(p.length, p.chars[0], p.chars[1]);
    }
}
inline constexpr std::uint32_t positionCode(const char* code) {
    return positionField(2, static_cast<std::uint8_t>(code[0]), static_cast<std::uint8_t>(code[1]));
}
// True when the player's position field holds exactly the two-letter code. Inline: the line-ups
// ask it for every squad place of every club several times a match day.
inline bool playsAs(int player, const char* position) { return positionFieldOf(player) == positionCode(position); }
// The four positions as an index, in the order above; kNoPosition for a field that holds none
// of the codes. One look at the field where playsAs would be asked four times: the line-ups
// and the market ask it for every squad place of every club many times a match day.
enum PositionIndex { kGk = 0, kDf = 1, kMd = 2, kAv = 3, kNoPosition = 4 };
inline constexpr int kPositionCount = 4;
inline PositionIndex positionIndexOf(int player) {
    // The first letters of the four codes differ in their low three bits (g 7, d 4, m 5, a 1):
    // those bits name the one code the field can hold, and one comparison settles it.
    static constexpr PositionIndex kByLetter[8] = {kNoPosition, kAv, kNoPosition, kNoPosition,
                                                   kDf,         kMd, kNoPosition, kGk};
    static constexpr std::uint32_t kCodes[kPositionCount + 1] = {
        positionCode(kGoalkeeper), positionCode(kDefender), positionCode(kMidfielder), positionCode(kForward),
        0xFFFFFFFFu};  // no field is this: kNoPosition never matches
    const std::uint32_t field = positionFieldOf(player);
    const PositionIndex candidate = kByLetter[(field >> 8) & 7];
    return field == kCodes[candidate] ? candidate : kNoPosition;
}
// A nationality code as one number: the characters in use and their count. Two codes are the
// same text when their numbers are equal; the bytes past a code's length are masked out. What
// must hold to change it safely: two numbers are equal exactly when the two codes hold the same
// text in use (a length beyond 3 counts as 3), as a plain comparison of the texts says; the
// tests hold them against it on random fields.
inline std::uint32_t nationalityNumber(const ShortString<3>& code) {
    static constexpr std::uint32_t kInUse[4] = {0x00u, 0xFF00u, 0xFFFF00u, 0xFFFFFF00u};  // the letters, by length
    // The four bytes side by side (one word where bytes lie in that order), then the letters in
    // use and, in the low byte, their count.
    static_assert(sizeof(ShortString<3>) == sizeof(std::uint32_t));
    std::uint32_t bytes;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bytes, &code, sizeof bytes);
    } else {
        bytes = static_cast<std::uint32_t>(code.length) | static_cast<std::uint32_t>(code.chars[0]) << 8 |
                static_cast<std::uint32_t>(code.chars[1]) << 16 | static_cast<std::uint32_t>(code.chars[2]) << 24;
    }
    const int used = code.used();
    return (bytes & kInUse[used]) | static_cast<std::uint32_t>(used);
}
// A player whose nationality differs from the club's. Asked for every squad place of every
// club several times a match day, so without a loop over the letters. A walk over a squad
// takes the club's number once (homeNumber) and asks isForeignTo.
inline std::uint32_t homeNumber(int team) { return nationalityNumber(game.teams[team].nationality); }
inline bool isForeignTo(int player, std::uint32_t home) { return nationalityNumber(game.players[player].nationality) != home; }
inline bool isForeigner(int player, int team) { return isForeignTo(player, homeNumber(team)); }

// A club fields at most this many foreigners: in the eleven, and in eleven and bench together.
inline constexpr int kMaxForeigners = 4;

// The market's shared limits. A squad of fewer than kSmallestSellingSquad players sells nobody
// (auctions, forced sales, the office's sale, the salary talks); a club of kFullSquadForBuying
// players is not asked to buy.
inline constexpr int kSmallestSellingSquad = 15;
// So no squad is ever smaller than this: the line-ups, the sales and a loaded game count on it.
inline constexpr int kSmallestSquad = kSmallestSellingSquad - 1;
inline constexpr int kFullSquadForBuying = 18;
// Salaries set by the market or by negotiation are multiples of 100 within these bounds.
inline constexpr std::int32_t kLowestSalary = 100;
inline constexpr std::int32_t kHighestSalary = 64000;
// Rounds of protection (lockRounds): the long one after a transfer or an agreed salary, the short
// one after a sale without offers or while a salary is being talked over.
inline constexpr std::int16_t kLockLong = 10;
inline constexpr std::int16_t kLockShort = 5;
// Cash above this is cut back when a club's turn begins, before the office or the computer's
// turn (capMoney).
inline constexpr std::int32_t kMoneyCap = 100000000;

// The day being played: 'c' a league match day, 't' a cup match day.
inline constexpr char kLeagueDay = 'c';
inline constexpr char kCupDay = 't';
