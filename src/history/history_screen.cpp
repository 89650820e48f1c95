// The history screen's three kinds of page, drawn from the book's lines as they are read.
#include "history/history_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "history/book.h"
#include "platform/codepage.h"
#include "screen/boxes.h"
#include "screen/colours.h"
#include "screen/command_keys.h"
#include "screen/heading.h"
#include "screen/text.h"

namespace {

// Four boxes of 20 fill the 80 columns exactly: 1-20, 21-40, 41-60 and 61-80.
constexpr int kTableWidth = 20;      // each division's box, four side by side
constexpr int kTableTop = 2;
// The borders are on rows 2 and 11, which leaves rows 3 to 10 for eight clubs.
constexpr int kTableBottom = 11;
constexpr int kLowerTop = 12;        // the cup's and the scorers' boxes
constexpr int kLowerBottom = 24;
// The cup's box takes columns 1 to 48 and the scorers' box 49 to 80.
constexpr int kCupRight = 48;
constexpr int kNameWidth = 14;       // a club's name
constexpr int kPlayerWidth = 16;     // a player's or coach's name
constexpr int kShortClubWidth = 9;   // a club's name beside a scorer
constexpr int kFirstShownCupRound = 3;  // quarter-finals, semi-finals, final
constexpr int kRecordsShown = 4;     // seasons listed under each record of a match
// The fourth box starts on row 20, so three lines put its lower border on row 24. A fourth line
// would push it onto the help row.
constexpr int kPointsShown = 3;      // and under the most points, which fill the screen
// Rows 4 to 22 of the career box; row 23 holds the count of titles and row 24 the border.
constexpr int kCareerRows = 19;      // seasons on a career page: the last ones
constexpr int kHelpRow = 25;

// Book names (UTF-8) as the screen's code page 437 bytes.
std::string screenText(const std::string& utf8) {
    std::string cp437;
    utf8ToCp437(utf8.data(), utf8.size(), cp437);
    return cp437;
}

// Converts before cutting, so that width counts screen characters. In UTF-8 a letter like ç takes
// two bytes and a cut could split it; in code page 437 it is one.
std::string clipped(const std::string& utf8, int width) {
    std::string text = screenText(utf8);
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    return text;
}

// The club's own colours while it still plays under that name; the table's colours otherwise.
void setClubColour(const std::string& name) {
    // Compared as screen bytes, the form the game's own team names are matched in. The teams count
    // from 1, and the first one of that name gives the colours.
    const std::string wanted = screenText(name);
    for (int t = 1; t <= kTeamCount; ++t) {
        if (textOf(game.teams[t].name.trimmed()) == wanted) {
            setColour(t);
            return;
        }
    }
    setColour(kRoleMatch);
}

// Leaves the club's colours set, so a caller must set its own again before it writes anything else
// on the line.
void writeClub(int x, int y, const std::string& name, int width) {
    setClubColour(name);
    gotoXY(x, y);
    writeText(clipped(name, width));
    padToColumn(x + width);
}

std::string scoreText(int home, int away) { return std::to_string(home) + "-" + std::to_string(away); }

void writeHelp(TextView text) {
    setColour(kRoleHighlight);
    centreOnRow(kHelpRow, 1, 80, text);
}

void writeTitle(const std::string& cp437) {
    setColour(kRoleHighlight);
    centreOnRow(1, 1, 80, viewOf(cp437));
}

// --- a season's page

// True for the club of one of the season's human coaches.
bool humanClub(const BookSeason& s, const std::string& name) {
    // Matches by the club's name as this season's line has it, so an old page marks the clubs the
    // coaches had then, not now.
    for (const BookCoach& c : s.coaches)
        if (c.club == name) return true;
    return false;
}

void drawTable(const BookSeason& s, int division) {
    const std::vector<BookTableRow>& rows = s.tables[division - 1];
    // Divisions count from 1 here but index the tables from 0. Division 3 starts at 1 + 2 * 20 =
    // 41.
    const int x = 1 + (division - 1) * kTableWidth;
    setColour(kRoleMatch);
    drawSingleBox(x, kTableTop, x + kTableWidth - 1, kTableBottom);
    setColour(kRoleHighlight);
    gotoXY(x + 2, kTableTop);
    writeOrdinal(division, "ª DIVISAO"_cp);
    int y = kTableTop + 1;
    for (const BookTableRow& row : rows) {
        // Stops short of the lower border, so a longer table is cut off instead of drawn over it.
        if (y >= kTableBottom) break;
        // A human coach's club as the honour lists show it, in the prompts' colours.
        if (humanClub(s, row.club)) setColour(kRolePrompt);
        else setClubColour(row.club);
        gotoXY(x + 1, y);
        writeText(clipped(row.club, kNameWidth));
        // In the first box the name takes columns 2 to 15 and the points start at 17, still in the
        // club's colours.
        padToColumn(x + 2 + kNameWidth);
        writeNumber(row.points, 2);
        ++y;
    }
}

// Called with rounds 3 to 5 only, so what is neither 3 nor 4 is the final.
TextView cupRoundTitle(int round) {
    if (round == 3) return "QUARTOS DE FINAL"_cp;
    if (round == 4) return "MEIAS FINAIS"_cp;
    return "FINAL"_cp;
}

void writeTie(int y, const BookCupTie& tie) {
    writeClub(3, y, tie.home, kNameWidth);
    setColour(kRoleMatch);
    gotoXY(18, y);
    // Each leg gives a score and a space: 2, 1, 0, 0 becomes "2-1 0-0 ", eight characters that
    // fill columns 18 to 25, just up to the away club at 26.
    for (std::size_t k = 0; k + 1 < tie.legs.size(); k += 2) {
        writeText(scoreText(tie.legs[k], tie.legs[k + 1]));
        writeText(" "_cp);
    }
    writeClub(26, y, tie.away, kNameWidth);
    setColour(kRoleMatch);
    gotoXY(41, y);
    // A shoot-out is shown in place of the extra-time mark, as the column has room for one note.
    if (tie.penalties) {
        writeText("pen."_cp);
        writeText(scoreText(tie.penaltiesHome, tie.penaltiesAway));
    } else if (tie.extraTime) {
        writeText("prol."_cp);
    }
}

void drawCup(const BookSeason& s) {
    setColour(kRoleMatch);
    drawSingleBox(1, kLowerTop, kCupRight, kLowerBottom);
    setColour(kRoleHighlight);
    writeAt(3, kLowerTop, "TAÇA"_cp);
    int y = kLowerTop + 1;
    // The list is gone through once for each round, so ties appear under their heading whatever
    // their order in the book. Four quarter-finals, two semi-finals and a final take rows 13 to 22
    // with the three headings, inside the border on row 24.
    for (int round = kFirstShownCupRound; round <= 5; ++round) {
        setColour(kRoleHighlight);
        writeAt(3, y++, cupRoundTitle(round));
        for (const BookCupTie& tie : s.cup)
            if (tie.round == round && y < kLowerBottom) writeTie(y++, tie);
    }
}

void drawScorers(const BookSeason& s) {
    setColour(kRoleMatch);
    drawSingleBox(kCupRight + 1, kLowerTop, 80, kLowerBottom);
    setColour(kRoleHighlight);
    writeAt(kCupRight + 3, kLowerTop, "MELHORES MARCADORES"_cp);
    int y = kLowerTop + 1;
    for (const BookScorer& sc : s.topScorers) {
        // Rows 13 to 23 have room for eleven scorers; further ones are left out.
        if (y >= kLowerBottom) break;
        setClubColour(sc.club);
        gotoXY(kCupRight + 2, y);
        writeText(clipped(sc.player, kPlayerWidth));
        padToColumn(kCupRight + 3 + kPlayerWidth);
        writeText(clipped(sc.club, kShortClubWidth));
        padToColumn(76);
        writeNumber(sc.goals, 3);
        ++y;
    }
}

void drawSeasonPage(int k) {
    clearScreenIn(kRoleMatch);
    BookSeason s;
    // An empty book comes here with k = 0, which bookSeason refuses because the count is 0. The
    // keys still work on this page, as showHistory reads them and not this function.
    if (!bookSeason(k, s)) {
        writeTitle(textOf("AINDA NAO HA TEMPORADAS NO HISTORIAL"_cp));
        writeHelp("Esc: sair"_cp);
        return;
    }
    writeTitle(textOf("HISTORIAL - TEMPORADA "_cp) + std::to_string(s.season) + " / " + std::to_string(bookSeasonCount()));
    for (int d = 1; d <= 4; ++d) drawTable(s, d);
    drawCup(s);
    drawScorers(s);
    writeHelp("PgUp PgDn: temporadas   F1: recordes   F2: carreiras   Esc: sair"_cp);
}

// --- the records page

struct RecordLine {
    int season;        // the season that holds it
    int size;          // what ranks it: the margin, the goals, the crowd
    BookMatch match;   // the match
};

// The most points of a season's four tables.
struct PointsLine {
    int season;        // the season
    std::string club;  // the club that made them
    int division;      // its division then
    int points;        // and its points
};

// Larger first, and at equal size the earlier season, which set the mark first: a margin of 5 in
// season 1 goes above a margin of 5 in season 3.
bool ranksBefore(const RecordLine& a, const RecordLine& b) { return a.size > b.size || (a.size == b.size && a.season < b.season); }

// Takes the lines by value because it sorts them. crowd chooses the middle column: the number of
// spectators or the score.
void writeRecordBox(int top, TextView title, std::vector<RecordLine> lines, bool crowd) {
    std::stable_sort(lines.begin(), lines.end(), ranksBefore);
    setColour(kRoleMatch);
    drawSingleBox(2, top, 79, top + kRecordsShown + 1);
    setColour(kRoleHighlight);
    writeAt(4, top, title);
    for (int i = 0; i < kRecordsShown && i < static_cast<int>(lines.size()); ++i) {
        const RecordLine& line = lines[static_cast<std::size_t>(i)];
        const int y = top + 1 + i;
        setColour(kRoleMatch);
        gotoXY(4, y);
        writeOrdinal(line.season, "ª TEMPORADA"_cp);
        // Writing a club changes the colours, so they are set back before each column that follows
        // one.
        writeClub(22, y, line.match.home, kNameWidth);
        setColour(kRoleMatch);
        gotoXY(37, y);
        if (crowd) writeNumber(line.size, 7);
        else writeText(scoreText(line.match.homeGoals, line.match.awayGoals));
        writeClub(45, y, line.match.away, kNameWidth);
        setColour(kRoleMatch);
        gotoXY(61, y);
        // A cup match shows only the cup's name; a league match shows its round.
        if (line.match.cup) writeText("TAÇA"_cp);
        else writeOrdinal(line.match.round, "ª JORNADA"_cp);
    }
}

void writePointsBox(int top, std::vector<PointsLine> lines) {
    // The same rule as ranksBefore: more points first, then the earlier season.
    std::stable_sort(lines.begin(), lines.end(), [](const PointsLine& a, const PointsLine& b) {
        return a.points > b.points || (a.points == b.points && a.season < b.season);
    });
    setColour(kRoleMatch);
    drawSingleBox(2, top, 79, top + kPointsShown + 1);
    setColour(kRoleHighlight);
    writeAt(4, top, "MAIS PONTOS NUMA TEMPORADA"_cp);
    for (int i = 0; i < kPointsShown && i < static_cast<int>(lines.size()); ++i) {
        const PointsLine& line = lines[static_cast<std::size_t>(i)];
        const int y = top + 1 + i;
        setColour(kRoleMatch);
        gotoXY(4, y);
        writeOrdinal(line.season, "ª TEMPORADA"_cp);
        writeClub(22, y, line.club, kNameWidth);
        setColour(kRoleMatch);
        gotoXY(37, y);
        writeNumber(line.points, 3);
        gotoXY(45, y);
        writeOrdinal(line.division, "ª DIVISAO"_cp);
    }
}

void drawRecordsPage() {
    clearScreenIn(kRoleMatch);
    writeTitle(textOf("RECORDES DO HISTORIAL"_cp));
    std::vector<RecordLine> wins, goals, gates;
    std::vector<PointsLine> points;
    // Each season gives at most one line to each list, its own record. The boxes therefore rank
    // the seasons' best matches: if one season had wins by 8 and by 7, only the 8 can appear.
    for (int k = 0; k < bookSeasonCount(); ++k) {
        BookSeason s;
        // A line that doesn't read is passed over, and the page is made from the others.
        if (!bookSeason(k, s)) continue;
        const BookRecords& r = s.records;
        // An empty home name means the season has no such match. The margin is taken both ways
        // round, so a 1-6 gives max(-5, 5) = 5, the same as a 6-1.
        if (!r.biggestWin.home.empty())
            wins.push_back({s.season, std::max(r.biggestWin.homeGoals - r.biggestWin.awayGoals,
                                               r.biggestWin.awayGoals - r.biggestWin.homeGoals), r.biggestWin});
        if (!r.mostGoals.home.empty())
            goals.push_back({s.season, r.mostGoals.homeGoals + r.mostGoals.awayGoals, r.mostGoals});
        if (!r.highestGate.home.empty()) gates.push_back({s.season, r.highestGate.spectators, r.highestGate});
        if (!r.mostPointsClub.empty()) points.push_back({s.season, r.mostPointsClub, r.mostPointsDivision, r.mostPoints});
    }
    // Each match box is six rows high, hence the tops 2, 8 and 14, with the points box from row
    // 20.
    writeRecordBox(2, "MAIOR GOLEADA"_cp, wins, false);
    writeRecordBox(8, "MAIS GOLOS NUM SO JOGO"_cp, goals, false);
    writeRecordBox(14, "MAIOR ASSISTENCIA"_cp, gates, true);
    writePointsBox(20, points);
    writeHelp("Esc: temporadas"_cp);
}

// --- the careers

// The human coaches of the book by name, in the order they first appear.
std::vector<std::string> coachNames() {
    // The name is the only key to a career, so two coaches of the same name share one page.
    std::vector<std::string> names;
    for (int k = 0; k < bookSeasonCount(); ++k) {
        BookSeason s;
        if (!bookSeason(k, s)) continue;
        for (const BookCoach& c : s.coaches)
            if (std::find(names.begin(), names.end(), c.coach) == names.end()) names.push_back(c.coach);
    }
    return names;
}

// A fate other than these three words is shown as having stayed on.
TextView fateText(const std::string& fate) {
    if (fate == "sacked") return "despedido"_cp;
    if (fate == "lured") return "aliciado"_cp;
    if (fate == "left") return "saiu"_cp;
    return "continuou"_cp;
}

void drawCareerPage(const std::vector<std::string>& names, int n) {
    clearScreenIn(kRoleMatch);
    // Tested before names[n] is read, since with an empty list even n = 0 is out of range.
    if (names.empty()) {
        writeTitle(textOf("NENHUM TREINADOR HUMANO NO HISTORIAL"_cp));
        writeHelp("Esc: temporadas"_cp);
        return;
    }
    const std::string& name = names[static_cast<std::size_t>(n)];
    writeTitle(textOf("CARREIRA DE "_cp) + screenText(name) + "  (" + std::to_string(n + 1) + "/" +
               std::to_string(names.size()) + ")");
    setColour(kRoleMatch);
    drawSingleBox(2, 2, 79, 24);
    setColour(kRoleHighlight);
    writeAt(4, 3, "TEMPORADA"_cp);
    writeAt(16, 3, "CLUBE"_cp);
    writeAt(34, 3, "DIVISAO"_cp);
    writeAt(44, 3, "LUGAR"_cp);
    writeAt(52, 3, "DESTINO"_cp);
    std::vector<std::pair<int, BookCoach>> seasons;
    // Counts first places in any division over the whole career, including seasons too old to be
    // listed below.
    int titles = 0;
    for (int k = 0; k < bookSeasonCount(); ++k) {
        BookSeason s;
        if (!bookSeason(k, s)) continue;
        for (const BookCoach& c : s.coaches)
            if (c.coach == name) {
                seasons.emplace_back(s.season, c);
                if (c.place == 1) ++titles;
            }
    }
    // With 25 seasons, first is 25 - 19 = 6 and the last nineteen are shown. The comparison comes
    // first because the sizes are unsigned and 5 - 19 would wrap to a huge index.
    const std::size_t first = seasons.size() > kCareerRows ? seasons.size() - kCareerRows : 0;
    int y = 4;
    for (std::size_t i = first; i < seasons.size(); ++i, ++y) {
        const BookCoach& c = seasons[i].second;
        setColour(kRoleMatch);
        writeNumberAt(4, y, seasons[i].first, 5);
        // Without a club there is no division or place to show, so a dash stands alone and only
        // the fate follows.
        if (c.club.empty()) {
            writeAt(16, y, "-"_cp);
        } else {
            writeClub(16, y, c.club, kNameWidth);
            setColour(kRoleMatch);
            writeNumberAt(36, y, c.division, 1);
            writeNumberAt(45, y, c.place, 1);
        }
        setColour(kRoleMatch);
        writeAt(52, y, fateText(c.fate));
    }
    setColour(kRoleHighlight);
    gotoXY(4, 23);
    writeText("Campeonatos ganhos: "_cp);
    writeNumber(titles);
    writeHelp("PgUp PgDn: treinadores   Esc: temporadas"_cp);
}

// The step a key gives through pages: -1 back, +1 on, -2 to the first, +2 to the last, 0 none.
int stepOf(int key) {
    if (key == kCmdPgUp || key == kCmdUp || key == kCmdLeft) return -1;
    if (key == kCmdPgDn || key == kCmdDown || key == kCmdRight) return 1;
    if (key == kCmdHome) return -2;
    if (key == kCmdEnd) return 2;
    return 0;
}

// The page after a step from at, among count pages.
int steppedPage(int at, int step, int count) {
    // The steps -2 and 2 are codes for the first and last page, so they are taken out before the
    // sum, where they would move two pages.
    if (step == -2) return 0;
    if (step == 2) return std::max(0, count - 1);
    // Stops at either end without wrapping: from page 4 of 5 pages, a step on stays at 4. With no
    // pages the upper bound is raised from -1 to 0, since std::clamp needs its bounds in order.
    return std::clamp(at + step, 0, std::max(0, count - 1));
}

// Puts the cursor in the top left corner before waiting, so it doesn't rest wherever the page's
// last text ended.
int readKeyAtHome() {
    gotoXY(1, 1);
    return waitCommandKey();
}

void showRecords() {
    drawRecordsPage();
    // There is only one page, so it is drawn once and every key but Esc is ignored.
    while (readKeyAtHome() != kCmdEsc) {
    }
}

void showCareers() {
    // Collected once, as the list can't change while the pages are shown; at stays a valid index
    // into it through steppedPage.
    const std::vector<std::string> names = coachNames();
    int at = 0;
    for (;;) {
        drawCareerPage(names, at);
        const int key = readKeyAtHome();
        if (key == kCmdEsc) return;
        // A key that means no step gives 0, and the same page is drawn again.
        at = steppedPage(at, stepOf(key), static_cast<int>(names.size()));
    }
}

}  // namespace

void showHistory() {
    // Opens on the newest season; with an empty book -1 is raised to 0, and the page says there is
    // nothing yet.
    int season = std::max(0, bookSeasonCount() - 1);
    for (;;) {
        // Drawn again on each turn, which also restores the season's page after the records or
        // careers have covered the screen. season is kept meanwhile, so Esc there returns to the
        // same one.
        drawSeasonPage(season);
        const int key = readKeyAtHome();
        if (key == kCmdEsc) break;
        // The code after kCmdF1 is taken as F2, as the help row names it.
        if (key == kCmdF1) showRecords();
        else if (key == kCmdF1 + 1) showCareers();
        else season = steppedPage(season, stepOf(key), bookSeasonCount());
    }
    setFullWindow();
}
