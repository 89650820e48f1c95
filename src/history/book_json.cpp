// The book's JSON: one table of keys per record, written and read by the same few helpers, so
// that a field the writer gives is a field the reader checks.
#include "history/book_json.h"

#include <nlohmann/json.hpp>

namespace {

// Keys stay in the order written, so a line reads as the format's description does.
using Json = nlohmann::ordered_json;

std::string dumped(const Json& object) {
    // A name that is no UTF-8 (never, from code page 437) is written with U+FFFD, not refused.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// --- reading, each helper false for a missing key or a value of another kind

bool readInt(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    // A number written as 3.0 or as "3" is of another kind and is refused, not converted.
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    // The value is held as long long until it is known to fit, so 3000000000 is refused rather
    // than cut down to some other int. The range is symmetric: -2147483648 is refused too.
    if (value < -2147483647LL || value > 2147483647LL) return false;
    out = static_cast<int>(value);
    return true;
}

// Goes through readInt, so a long is held to the same range on every platform, whatever the width
// of long there.
bool readLong(const Json& object, const char* key, long& out) {
    int value = 0;
    if (!readInt(object, key, value)) return false;
    out = value;
    return true;
}

// An empty string is accepted; only a missing key or another kind of value fails.
bool readText(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Only true and false pass; 0 and 1 are numbers here and fail.
bool readBool(const Json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

// An array of objects under key, each read by readOne.
template <typename T, typename ReadOne>
bool readList(const Json& object, const char* key, std::vector<T>& out, ReadOne readOne) {
    // The old content of out goes only once the array is found. If a later item fails, out keeps
    // the items read before it, so a caller must drop the record on false.
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return false;
    out.clear();
    for (const Json& item : *it) {
        if (!item.is_object()) return false;
        // A new value for each item, so nothing carries over from the item before.
        T value;
        if (!readOne(item, value)) return false;
        out.push_back(value);
    }
    return true;
}

// --- the records both ways

Json tableRowJson(const BookTableRow& row) {
    // These keys must match those in readTableRow letter for letter: a key changed on one side
    // alone makes every line with a table row read as damaged.
    return Json{{"club", row.club},   {"place", row.place}, {"played", row.played},
                {"won", row.won},     {"drawn", row.drawn}, {"lost", row.lost},
                {"goals_for", row.goalsFor}, {"goals_against", row.goalsAgainst}, {"points", row.points}};
}

// Stops at the first field that fails, leaving the row partly filled. All nine fields are
// required.
bool readTableRow(const Json& o, BookTableRow& row) {
    return readText(o, "club", row.club) && readInt(o, "place", row.place) && readInt(o, "played", row.played) &&
           readInt(o, "won", row.won) && readInt(o, "drawn", row.drawn) && readInt(o, "lost", row.lost) &&
           readInt(o, "goals_for", row.goalsFor) && readInt(o, "goals_against", row.goalsAgainst) &&
           readInt(o, "points", row.points);
}

// withSlots is true for the season in progress and false for a finished one. The reader must be
// given the same value, since with it the two slots are required.
Json cupTieJson(const BookCupTie& tie, bool withSlots) {
    // Made an array from the start, so a tie without legs is written as [] and not as null, which
    // readCupTie would refuse.
    Json legs = Json::array();
    // Turns the flat list into pairs: 2, 1, 0, 3 becomes [[2,1],[0,3]]. The test on k + 1 leaves
    // out a last number without a partner.
    for (std::size_t k = 0; k + 1 < tie.legs.size(); k += 2) legs.push_back(Json::array({tie.legs[k], tie.legs[k + 1]}));
    Json o{{"round", tie.round}, {"home", tie.home}, {"away", tie.away}, {"legs", legs},
           {"extra_time", tie.extraTime}, {"winner", tie.winner}};
    // The key is written only after a shoot-out; its presence is itself the flag that readCupTie
    // reads back.
    if (tie.penalties) o["penalties"] = Json::array({tie.penaltiesHome, tie.penaltiesAway});
    if (withSlots) {
        o["home_slot"] = tie.homeSlot;
        o["away_slot"] = tie.awaySlot;
    }
    return o;
}

// Takes exactly two whole numbers from 0 to 999. The size is tested before pair[0] and pair[1] are
// touched, and home and away change only on success.
bool readScorePair(const Json& pair, int& home, int& away) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
        return false;
    const auto h = pair[0].get<long long>(), a = pair[1].get<long long>();
    if (h < 0 || a < 0 || h > 999 || a > 999) return false;
    home = static_cast<int>(h);
    away = static_cast<int>(a);
    return true;
}

bool readCupTie(const Json& o, BookCupTie& tie, bool withSlots) {
    if (!readInt(o, "round", tie.round) || !readText(o, "home", tie.home) || !readText(o, "away", tie.away) ||
        !readBool(o, "extra_time", tie.extraTime) || !readText(o, "winner", tie.winner))
        return false;
    auto legs = o.find("legs");
    // At most two legs, so tie.legs ends up with 0, 2 or 4 numbers, an even count that the code
    // taking them in pairs relies on.
    if (legs == o.end() || !legs->is_array() || legs->size() > 2) return false;
    tie.legs.clear();
    for (const Json& leg : *legs) {
        int home = 0, away = 0;
        if (!readScorePair(leg, home, away)) return false;
        tie.legs.push_back(home);
        tie.legs.push_back(away);
    }
    auto penalties = o.find("penalties");
    // No key means no shoot-out. A key that is there but holds no valid pair makes the whole tie
    // fail.
    tie.penalties = penalties != o.end();
    if (tie.penalties && !readScorePair(*penalties, tie.penaltiesHome, tie.penaltiesAway)) return false;
    if (withSlots) return readInt(o, "home_slot", tie.homeSlot) && readInt(o, "away_slot", tie.awaySlot);
    return true;
}

// An empty home name stands for no match yet, and is written as null so that the key is still
// there.
Json matchJson(const BookMatch& m) {
    if (m.home.empty()) return nullptr;
    return Json{{"home", m.home}, {"away", m.away}, {"score", Json::array({m.homeGoals, m.awayGoals})},
                {"spectators", m.spectators}, {"competition", m.cup ? "cup" : "league"}, {"round", m.round},
                {"leg", m.leg}};
}

bool readMatch(const Json& o, const char* key, BookMatch& m) {
    auto it = o.find(key);
    if (it == o.end()) return false;
    // Cleared before the null test, so a null leaves an empty match, the same state that matchJson
    // wrote it from. A missing key is different: it fails.
    m = BookMatch{};
    if (it->is_null()) return true;
    if (!it->is_object()) return false;
    std::string competition;
    auto score = it->find("score");
    if (!readText(*it, "home", m.home) || !readText(*it, "away", m.away) || score == it->end() ||
        !readScorePair(*score, m.homeGoals, m.awayGoals) || !readInt(*it, "spectators", m.spectators) ||
        !readText(*it, "competition", competition) || !readInt(*it, "round", m.round) || !readInt(*it, "leg", m.leg))
        return false;
    // Only the two words matchJson writes are accepted; another competition fails instead of
    // passing as a league match.
    m.cup = competition == "cup";
    return m.cup || competition == "league";
}

// The most points are known only for a finished season, so the line of the season in progress goes
// without that key.
Json recordsJson(const BookRecords& r, bool withPoints) {
    Json o{{"biggest_win", matchJson(r.biggestWin)}, {"most_goals", matchJson(r.mostGoals)},
           {"highest_gate", matchJson(r.highestGate)}};
    if (withPoints)
        o["most_points"] = Json{{"club", r.mostPointsClub}, {"division", r.mostPointsDivision}, {"points", r.mostPoints}};
    return o;
}

bool readRecords(const Json& o, BookRecords& r, bool withPoints) {
    auto it = o.find("records");
    if (it == o.end() || !it->is_object()) return false;
    if (!readMatch(*it, "biggest_win", r.biggestWin) || !readMatch(*it, "most_goals", r.mostGoals) ||
        !readMatch(*it, "highest_gate", r.highestGate))
        return false;
    // Returns before looking for most_points, which recordsJson leaves out when withPoints is
    // false.
    if (!withPoints) return true;
    auto points = it->find("most_points");
    return points != it->end() && points->is_object() && readText(*points, "club", r.mostPointsClub) &&
           readInt(*points, "division", r.mostPointsDivision) && readInt(*points, "points", r.mostPoints);
}

// Starts as an array so that a season without moves gives [], which readList accepts, and not
// null.
Json movesJson(const std::vector<BookMove>& moves) {
    Json list = Json::array();
    for (const BookMove& m : moves) list.push_back(Json{{"club", m.club}, {"from", m.from}, {"to", m.to}});
    return list;
}

bool readMove(const Json& o, BookMove& m) {
    return readText(o, "club", m.club) && readInt(o, "from", m.from) && readInt(o, "to", m.to);
}

// Only the exact version passes. Raising kBookVersion therefore makes lines written before it read
// as damaged, unless a reader for them is added.
bool readVersion(const Json& o) {
    int version = 0;
    return readInt(o, "book", version) && version == kBookVersion;
}

bool readSeason(const Json& o, BookSeason& s) {
    // Seasons count from 1. That they follow one another without a gap is checked in readBookText,
    // which sees the lines together.
    if (!readInt(o, "season", s.season) || s.season < 1) return false;
    auto tables = o.find("tables");
    if (tables == o.end() || !tables->is_array() || tables->size() != 4) return false;
    for (int d = 0; d < 4; ++d) {
        // readList looks for its array under a key, but a division's rows are a bare array inside
        // tables. Wrapping them as {"rows": [...]} lets the same helper check them.
        Json holder{{"rows", (*tables)[static_cast<std::size_t>(d)]}};
        if (!readList(holder, "rows", s.tables[d], readTableRow)) return false;
    }
    // Four names by position: index 0 is the first division's champion. An empty name passes, a
    // missing one doesn't.
    auto champions = o.find("champions");
    if (champions == o.end() || !champions->is_array() || champions->size() != 4) return false;
    for (int d = 0; d < 4; ++d) {
        const Json& c = (*champions)[static_cast<std::size_t>(d)];
        if (!c.is_string()) return false;
        s.champions[d] = c.get<std::string>();
    }
    // The rest is one chain that stops at the first failure. Each list must be present even when
    // it is empty, and cup ties are read without slots, as seasonLine writes them.
    return readList(o, "cup", s.cup, [](const Json& t, BookCupTie& tie) { return readCupTie(t, tie, false); }) &&
           readText(o, "cup_winner", s.cupWinner) &&
           readList(o, "top_scorers", s.topScorers,
                    [](const Json& t, BookScorer& sc) {
                        return readText(t, "player", sc.player) && readText(t, "club", sc.club) &&
                               readInt(t, "goals", sc.goals);
                    }) &&
           readList(o, "promoted", s.promoted, readMove) && readList(o, "relegated", s.relegated, readMove) &&
           readList(o, "clubs", s.clubs,
                    [](const Json& t, BookClub& c) {
                        return readText(t, "club", c.club) && readInt(t, "division", c.division) &&
                               readLong(t, "money", c.money) && readInt(t, "stands", c.stands) &&
                               readInt(t, "supporters", c.supporters);
                    }) &&
           readList(o, "coaches", s.coaches,
                    [](const Json& t, BookCoach& c) {
                        return readText(t, "coach", c.coach) && readText(t, "club", c.club) &&
                               readInt(t, "division", c.division) && readInt(t, "place", c.place) &&
                               readText(t, "fate", c.fate);
                    }) &&
           readRecords(o, s.records, true);
}

// Reads the season's number from in_progress, not from season, and asks for the slots of each cup
// tie but not for the most points, matching seasonSoFarLine.
bool readSoFar(const Json& o, BookSeasonSoFar& s) {
    return readInt(o, "in_progress", s.season) && s.season >= 1 && readInt(o, "round", s.round) &&
           readList(o, "cup", s.cup, [](const Json& t, BookCupTie& tie) { return readCupTie(t, tie, true); }) &&
           readList(o, "coach_events", s.coachEvents,
                    [](const Json& t, BookCoachEvent& e) {
                        return readInt(t, "coach", e.coach) && readText(t, "what", e.what) &&
                               readText(t, "name", e.name);
                    }) &&
           readRecords(o, s.records, false);
}

}  // namespace

// Each list is built first and the object is filled last, in the order the keys are to appear.
// readSeason must accept whatever is written here, or the line counts as damaged when the book is
// loaded.
std::string seasonLine(const BookSeason& s) {
    Json tables = Json::array();
    for (const auto& division : s.tables) {
        Json rows = Json::array();
        for (const BookTableRow& row : division) rows.push_back(tableRowJson(row));
        // A division without rows still adds its [], since the reader takes the division from the
        // position and wants exactly four.
        tables.push_back(rows);
    }
    Json cup = Json::array();
    for (const BookCupTie& tie : s.cup) cup.push_back(cupTieJson(tie, false));
    Json scorers = Json::array();
    for (const BookScorer& sc : s.topScorers)
        scorers.push_back(Json{{"player", sc.player}, {"club", sc.club}, {"goals", sc.goals}});
    Json clubs = Json::array();
    for (const BookClub& c : s.clubs)
        clubs.push_back(Json{{"club", c.club}, {"division", c.division}, {"money", c.money}, {"stands", c.stands},
                             {"supporters", c.supporters}});
    Json coaches = Json::array();
    for (const BookCoach& c : s.coaches)
        coaches.push_back(Json{{"coach", c.coach}, {"club", c.club}, {"division", c.division}, {"place", c.place},
                               {"fate", c.fate}});
    Json o = Json::object();
    o["book"] = kBookVersion;
    o["season"] = s.season;
    o["champions"] = Json::array({s.champions[0], s.champions[1], s.champions[2], s.champions[3]});
    o["cup_winner"] = s.cupWinner;
    o["tables"] = tables;
    o["cup"] = cup;
    o["top_scorers"] = scorers;
    o["promoted"] = movesJson(s.promoted);
    o["relegated"] = movesJson(s.relegated);
    o["clubs"] = clubs;
    o["coaches"] = coaches;
    o["records"] = recordsJson(s.records, true);
    return dumped(o);
}

std::string seasonSoFarLine(const BookSeasonSoFar& s) {
    Json cup = Json::array();
    for (const BookCupTie& tie : s.cup) cup.push_back(cupTieJson(tie, true));
    Json events = Json::array();
    for (const BookCoachEvent& e : s.coachEvents) events.push_back(Json{{"coach", e.coach}, {"what", e.what}, {"name", e.name}});
    Json o = Json::object();
    o["book"] = kBookVersion;
    // This key takes the place of season and is what tells readBookLine that the line is the
    // season in progress.
    o["in_progress"] = s.season;
    o["round"] = s.round;
    o["cup"] = cup;
    o["coach_events"] = events;
    o["records"] = recordsJson(s.records, false);
    return dumped(o);
}

BookLineKind readBookLine(const std::string& line, BookSeason& season, BookSeasonSoFar& soFar) {
    // With exceptions switched off, text that is not JSON gives a discarded value, tested on the
    // next line, so a damaged book never throws.
    const Json o = Json::parse(line, nullptr, false);
    if (o.is_discarded() || !o.is_object() || !readVersion(o)) return BookLineKind::Damaged;
    // The version has passed by now, so the key alone decides the kind; a line without it must
    // read as a finished season.
    if (o.contains("in_progress")) {
        // Only the record of the line's own kind is reset and filled; the other is left as the
        // caller had it. After Damaged the record may be half filled and must not be used.
        soFar = BookSeasonSoFar{};
        return readSoFar(o, soFar) ? BookLineKind::SoFar : BookLineKind::Damaged;
    }
    season = BookSeason{};
    return readSeason(o, season) ? BookLineKind::Season : BookLineKind::Damaged;
}
