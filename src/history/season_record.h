// The plain records of one season of the history book: what the book keeps of a finished season
// (its tables, cup, scorers, clubs and coaches) and what the season in progress has gathered so
// far (its cup ties and records). Names are UTF-8 (code page 437 on the way in), as the book
// file keeps them. Written by the season's log (history/season_log) and the book's reader
// (history/book_json); read by the history screen, the CSV export and the tests. Calls nothing.
#pragma once

#include <string>
#include <vector>

inline constexpr int kBookVersion = 1;  // the "book" number every line of a book carries
inline constexpr int kBookTopScorers = 10;  // scorers kept of a season, from the top

// A club's line of a final division table.
struct BookTableRow {
    std::string club;        // the club's name
    int place = 0;           // 1..8
    int played = 0;          // league matches played
    int won = 0;             // matches won,
    int drawn = 0;           // drawn
    int lost = 0;            // and lost
    int goalsFor = 0;        // league goals scored
    int goalsAgainst = 0;    // and conceded
    int points = 0;          // 2 a win, 1 a draw
};

// A cup tie, both legs (or the final's one match). Scores are [home club, away club] of the
// tie as drawn: the first leg is played at the home club's ground, the second at the other.
struct BookCupTie {
    int round = 0;             // cup round 1..5; 5 is the final
    std::string home;          // the club at home in the first leg (the final's first drawn)
    std::string away;          // the other club
    int homeSlot = 0;          // their slots while the season runs (the log matches legs by them)
    int awaySlot = 0;
    std::vector<int> legs;     // goals of home, away, leg by leg: 2 numbers a leg, the last leg's after extra time
    bool extraTime = false;    // the last leg went to extra time
    bool penalties = false;    // the tie went to a shoot-out
    int penaltiesHome = 0;     // its kicks scored by the home club
    int penaltiesAway = 0;     // and by the away club
    std::string winner;        // the club through; empty while the tie is not over
};

// A match the season's records name.
struct BookMatch {
    std::string home;        // the club at home; empty: no such match yet
    std::string away;        // the visitors
    int homeGoals = 0;       // the score (after extra time in a cup match that had it)
    int awayGoals = 0;
    int spectators = 0;      // the crowd (the highest gate's record)
    bool cup = false;        // a cup match, else a league match
    int round = 0;           // the league round 1..14, or the cup round 1..5
    int leg = 0;             // the cup leg 1..2 (0 for league matches and the final)
};

// The records of a season: the biggest win, the most goals in a match, the highest gate; the
// first match of the season to reach one keeps it.
struct BookRecords {
    BookMatch biggestWin;        // the widest margin
    BookMatch mostGoals;         // the most goals of both sides
    BookMatch highestGate;       // the biggest crowd
    std::string mostPointsClub;  // the club with the most points of the four tables (the first in table order)
    int mostPointsDivision = 0;  // its division
    int mostPoints = 0;          // and its points
};

// A scorer of the season's list.
struct BookScorer {
    std::string player;  // his name
    std::string club;    // his club at the season's end; empty when no squad holds him
    int goals = 0;       // his goals of the season, league and cup
};

// A club going up or down at the season's end.
struct BookMove {
    std::string club;  // its name
    int from = 0;  // the division it played in
    int to = 0;    // the division it plays in next season
};

// A club at the season's end, after the prizes.
struct BookClub {
    std::string club;    // its name
    int division = 0;    // the division it played in this season
    long money = 0;      // cash, negative for debt
    int stands = 0;      // stands of its ground
    int supporters = 0;  // its members ("sócios")
};

// What became of a human coach this season.
struct BookCoach {
    std::string coach;  // his name
    std::string club;   // his club at the season's end; empty when he has none
    int division = 0;   // its division and final place; 0 without a club
    int place = 0;
    std::string fate;   // "stayed", "sacked", "lured" (moved to another club), "left" (stopped playing)
};

// A finished season, one line of the book.
struct BookSeason {
    int season = 0;                              // 1 for the first season of the book
    std::vector<BookTableRow> tables[4];         // division 1..4, in place order
    std::vector<BookCupTie> cup;                 // every tie from the first round, round by round
    std::string champions[4];                    // each division's first
    std::string cupWinner;                       // empty when nobody won the cup
    std::vector<BookScorer> topScorers;          // the scorer list's first ten
    std::vector<BookMove> promoted;
    std::vector<BookMove> relegated;
    std::vector<BookClub> clubs;                 // all 32, by division and place
    std::vector<BookCoach> coaches;              // the human coaches
    BookRecords records;
};

// An event of a human coach's season: sacked, lured to another club, left the game.
struct BookCoachEvent {
    int coach = 0;          // coach index
    std::string what;       // "sacked", "lured" or "left"
    std::string name;       // his name then (one who leaves takes another name)
};

// What the season in progress has gathered, kept with a save as the book's last line.
struct BookSeasonSoFar {
    int season = 1;                          // the season being played
    int round = 0;                           // the league round a save of it resumes at; 0 = written at the last season's end
    std::vector<BookCupTie> cup;             // the ties played so far
    BookRecords records;                     // the matches so far (mostPoints unused)
    std::vector<BookCoachEvent> coachEvents;
};
