// The whole game in one place: 32 clubs, 512 players, 36 coaches, the last transfers, the
// honour lists and the scalars of the season. Every subsystem reads and changes these records
// in place, by 1-based index. The records mirror the saved-game layout field for field; the
// byte codecs live in storage/record_codec.
// Read and written by every subsystem above core/; calls core/one_based and core/short_string
// only.
#pragma once

#include <cstdint>

#include "core/one_based.h"
#include "core/short_string.h"

inline constexpr int kDivisionCount = 4;
inline constexpr int kClubsPerDivision = 8;
inline constexpr int kMatchesPerDivision = kClubsPerDivision / 2;  // matches of a division's round
inline constexpr int kTeamCount = kDivisionCount * kClubsPerDivision;
inline constexpr int kPlayerCount = 512;
inline constexpr int kCoachCount = 36;
inline constexpr int kTransferCount = 15;
inline constexpr int kHonourCount = 20;
inline constexpr int kMaxSquad = 21;
inline constexpr int kElevenSize = 11;  // players on the pitch, goalkeeper included
inline constexpr int kBenchSize = 5;    // substitutes named for a match
inline constexpr int kMaxHumanCoaches = 5;  // people who can play at once
inline constexpr int kMaxStands = 30;
inline constexpr int kSeatsPerStand = 5000;  // a ground holds standCount x this
inline constexpr int kNewStandLife = 70;     // league rounds a new stand lasts
inline constexpr int kLowestStrength = 1;    // a player's strength is kept within these two
inline constexpr int kHighestStrength = 50;
inline constexpr double kHighestFinishing = 5.0;  // finishing drifts within 0..this
inline constexpr double kLowestEconomy = 0.05;    // the economic index is kept within these two
inline constexpr double kHighestEconomy = 6.0;
inline constexpr int kRoundsPerSeason = 14;

// One home gate of a club, kept in its last-five history.
struct GateRecord {
    ShortString<14> opponentName;  // the visiting club's name; written by the gate rules
    std::uint8_t matchKind = 0;    // 1 = league match ("CAMP"), otherwise cup ("TAÇA")
    std::int32_t spectators = 0;   // attendance
    std::int32_t receipts = 0;     // money taken; 0 marks an empty entry
    std::int16_t ticketPrice = 0;  // price charged per ticket
};

// A club in its slot: everything it owns moves with the record when slots are swapped.
struct Team {
    ShortString<14> name;                       // club name; from the clubs file
    ShortString<3> nationality;                 // the club's nationality code; players with another one are foreigners
    std::int16_t foreColour = 0;                // text colour of the club; from the clubs file
    std::int16_t backColour = 0;                // background colour of the club; from the clubs file
    std::int32_t standCount = 0;                // stands; capacity = standCount x 5000 (new game, stand ageing, building)
    OneBased<std::int16_t, kMaxStands, "Team.standLife"> standLife;  // rounds of life left per stand, ascending; new stands get 70
    OneBased<std::int16_t, kBenchSize, "Team.bench"> bench;            // substitutes as squad places 1..squadCount, 0 = empty (line-up, substitutions)
    std::int16_t substitutionsLeft = 0;         // substitutions still allowed this match (bench selection, substitutions)
    std::int32_t lastAttendance = 0;            // crowd at the last home league match (live screen)
    std::uint16_t supporters = 0;               // club members ("sócios"); drift each league round
    OneBased<GateRecord, 5, "Team.gateHistory"> gateHistory;        // last five home gates, oldest first (gate rules)
    std::int16_t squadCount = 0;                // players in the squad, at most 21
    OneBased<std::int16_t, kMaxSquad, "Team.squad"> squad;    // player indexes in squad order; past squadCount meaningless
    std::int16_t lineupCount = 0;               // players picked by the last formation search trial
    std::int16_t attack = 0;                    // attacking strength of the current eleven (line-up, substitutions)
    std::int16_t defence = 0;                   // defensive strength of the current eleven
    std::int32_t money = 0;                     // cash; negative is debt
    std::int16_t tablePosition = 0;             // place 1..8 in the division table; between seasons the seeding
    std::uint8_t reserved291[2] = {};           // no meaning; kept as loaded
    std::int16_t cupStatus = 0;                 // 0 out of the cup, 1 in, 2..4 tie level at a checkpoint
    OneBased<std::uint8_t, 120, "Team.cupGoalMinute"> cupGoalMinute;  // 1 when the club scores in that minute of the cup match
    std::int16_t firstLegGoals = 0;             // goals scored in the first leg of the current cup tie
    std::int16_t wins = 0;                      // league wins this season
    std::int16_t draws = 0;                     // league draws this season
    std::int16_t defeats = 0;                   // league defeats this season
    std::int16_t goalsFor = 0;                  // league goals scored this season
    std::int16_t goalsAgainst = 0;              // league goals conceded this season
    std::int16_t points = 0;                    // 2 per win, 1 per draw
    std::int16_t coach = 0;                     // coach index of the club's coach (new game, sackings)
    std::int16_t matchGoals = 0;                // goals of the match being played (simulation, live screens)
    std::uint8_t reserved433[12] = {};          // no meaning; kept as loaded
    std::uint8_t reserved445[6] = {};           // no meaning; kept as loaded
    OneBased<std::int32_t, kDivisionCount, "Team.seasonsInDivision"> seasonsInDivision;  // seasons begun in division d (season start)
    OneBased<std::int32_t, kDivisionCount, "Team.bestPosition"> bestPosition;     // best final place in division d, 0 = never there (season end)
    OneBased<std::int32_t, kDivisionCount, "Team.championships"> championships;    // titles won in division d (season end)
    OneBased<std::int16_t, 4, "Team.cupOpponent"> cupOpponent;      // opponent in cup rounds 1..4 of this season (cup draw)
    OneBased<std::int32_t, 18, "Team.cupHistory"> cupHistory;      // [8] second rounds, [4] quarters, [2] semis, [1] finals, [17] cup wins
    OneBased<std::int16_t, kRoundsPerSeason, "Team.roundGoalsFor"> roundGoalsFor;      // goals scored in league round r
    OneBased<std::int16_t, kRoundsPerSeason, "Team.roundGoalsAgainst"> roundGoalsAgainst;  // goals conceded in league round r
    OneBased<std::uint8_t, 5, "Team.form"> form;             // last five results, oldest first: 'v' win, 'e' draw, 'd' defeat
    OneBased<std::int16_t, 100, "Team.scorerTable"> scorerTable;    // lottery of player indexes for goal scorers (line-up)
    std::uint8_t reserved840[13] = {};          // no meaning; kept as loaded
};

struct Player {
    ShortString<16> name;           // player name; from the clubs file
    ShortString<3> nationality;     // nationality code; from the clubs file
    std::int16_t strength = 0;      // playing strength ("força"), kept within 1..50
    std::uint16_t salary = 0;       // wage paid every league round and cup leg ("ordenado")
    std::int16_t holdCount = 0;     // 0 for a new game and never changed; shown "(n)" when positive
    std::int16_t lockRounds = 0;    // rounds of transfer protection left; lowered every league round
    std::uint8_t onPitch = 0;       // 1 while in the eleven of the match being played
    ShortString<2> position;        // "gr", "df", "md" or "av"
    std::int16_t seasonGoals = 0;   // goals this season (live screens)
    std::int16_t scorerRank = 0;    // place 1..99 in the top-scorer list, 0 = not listed
    double finishing = 0.0;         // scoring touch 0..5.0; drifts at every half
};

struct Coach {
    ShortString<16> name;          // coach name; from the coaches file or typed
    std::uint8_t human = 0;        // 1 when a person plays this coach
    std::int16_t gamesCoached = 0; // matches at the present club; 0 on appointment
    double merit = 0.0;            // credited for results, read by the sackings; 0.0 on appointment
    std::uint8_t reserved26 = 0;   // no meaning; kept as loaded
};

// One entry of "ULTIMAS TRANSFERENCIAS REALIZADAS", oldest first.
struct TransferRecord {
    std::int16_t player = 0;        // player index; 0 = empty entry
    std::int16_t strength = 0;      // his strength at the time of the transfer
    ShortString<14> fromTeam;       // selling club's name
    ShortString<14> toTeam;         // buying club's name
    std::int32_t price = 0;         // the new salary, the winning offer
    std::uint8_t reserved38[6] = {};  // no meaning; kept as loaded
};

// A league champion or cup winner of a past season.
struct HonourRecord {
    ShortString<255> teamName;  // name of the winning club
    std::int16_t coach = 0;     // coach index of the winner's coach then; 0 marks an empty entry
};

// The two honour lists share one type, so that one writer serves both.
using HonourList = OneBased<HonourRecord, kHonourCount, "honour list">;

struct GameState {
    OneBased<Team, kTeamCount, "game.teams"> teams;            // the clubs by slot; slots 1..8 division 1 .. 25..32 division 4
    OneBased<Player, kPlayerCount, "game.players"> players;      // every player of the game, each in exactly one squad
    OneBased<Coach, kCoachCount, "game.coaches"> coaches;        // 32 at the clubs, the others free
    OneBased<TransferRecord, kTransferCount, "game.transfers"> transfers;  // the last transfers, oldest first
    HonourList leagueChampions;  // filled from the end, entry 20 the newest
    HonourList cupWinners;       // filled from entry 1 upward

    std::int16_t currentRound = 0;      // league round 1..14 being played; 0 before the first of a new game
    std::int16_t resumeRound = 0;       // round the season loop resumes at after a load; 0 = no resume
    std::int16_t cupSize = 0;           // ties in the current cup round: 16, 8, 4, 2, then 1
    OneBased<std::int16_t, kTeamCount, "game.cupDraw"> cupDraw; // team indexes in draw order; [1] = 0: not drawn this season
    double economyFactor = 1.0;         // economic index, 0.05..6.0, recomputed after every round
    OneBased<std::int16_t, 99, "game.scorerList"> scorerList;  // top-scorer list in rank order, 0 = empty
    OneBased<std::int16_t, 360, "game.goalMinute"> goalMinute; // scorer club per minute, four blocks of 90 by division
    std::int16_t currentTeam = 0;       // club whose turn is running in the league round
    std::int16_t champion = 0;          // first-division champion, set at season end
    ShortString<8> lastSaveName;        // name of the game last saved or loaded; empty at start
};

// The one game of this run.
extern GameState game;

// Every field back to zero and empty, as before a new game is built.
void resetGameState();
