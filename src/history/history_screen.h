// The history screen of the office: a page per finished season of the book (the four final
// tables, the cup's last rounds, the top scorers), PgUp/PgDn or the arrows between seasons,
// Home and End to the first and last; F1 the records of the whole book, F2 each human coach's
// career; Esc back. Called by the office (its history key); calls the book (history/book) and
// the screen toolkit. It only reads the book and the records.
#pragma once

// Shows the book from its last season until the coach presses Esc on a season page.
void showHistory();
