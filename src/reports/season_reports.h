// The season reports of the office: calendar, results grid, honours, top scorers, last winners,
// next rounds, titles of clubs and coaches, prizes, transfers and gate receipts. Called by the
// office (and by the cup screens); calls the fixtures and the screen toolkit. A report only
// paints (and waits for its key): it reads the records and changes none. Each report lives
// in a file of its own name (reports/calendar.cpp, results_grid.cpp, honours.cpp, ...).
#pragma once

// The club's fourteen rounds in one half of the squad panel (column 2: left, 24: right), with
// the scores of the rounds played; the help panel is cleared. The caller waits for Esc.
void showCalendar(int club, int column, char matchKind);
// Every home result of the division of currentTeam, a row per home club; waits for Esc.
void showResultsGrid(char matchKind);
// The divisions played, the titles and the cup record of two clubs. The caller waits for Esc.
void showHonours(int club, int second);
// "MELHORES MARCADORES": up to 15 places of the top-scorer list. The caller waits for Esc.
void showTopScorers();
// The league champions and cup winners with their coaches; waits for Esc.
void showLastWinners();
// The coming matches that matter to the club's place in the table; waits for Esc.
void showNextRounds(int club);
// The clubs with league titles and with cups. The caller waits for Esc.
void showClubTitles();
// The coaches now at clubs with league titles and with cups. The caller waits for Esc.
void showCoachTitles();
// "PREMIOS": the prize money of the season; waits for Esc.
void showPrizes();
// "ULTIMAS TRANSFERENCIAS REALIZADAS"; waits for Esc.
void showTransfers();
// "ULTIMAS RECEITAS": the club's last home gates. The caller waits for Esc.
void showReceipts(int club);
