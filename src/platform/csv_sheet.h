// Spreadsheet files (CSV) as the league's files come from a spreadsheet: UTF-8 with or without a
// byte-order mark, a header row, cells separated by commas or semicolons (whichever the header
// uses), quoted where they hold a separator or a quote, lines ending in CR LF or LF, blank rows
// (a trailing empty one above all) left out. The lines and cells are cut by the fast-cpp-csv-
// parser's reader (Debian's libfccp, header only, read synchronously, no thread), a library
// header that, like the OS's, only platform/ includes; nothing here opens a file.
// Called by the league's spreadsheet files (storage/league_csv); calls nothing of the game.
#pragma once

#include <string>
#include <vector>

// One file read as rows of cells.
struct CsvSheet {
    char separator = ',';                           // ',' or ';', as the header row uses
    std::vector<std::string> header;                // the cells of row 1, blanks around them removed
    std::vector<std::vector<std::string>> rows;     // the rows after the header that hold any text
    std::vector<int> rowNumbers;                    // each of those rows' number in the file (the header is 1)
};

// Where a file cannot be read as rows of cells, and why.
struct CsvFault {
    int row = 0;          // 1-based row of the file; 0 = the file as a whole
    int column = 0;       // 1-based cell of that row; 0 = the row as a whole
    std::string message;  // UTF-8
};

// Cuts text into sheet; false with fault filled when a row cannot be cut (an unclosed quote, a
// control character, no header). Cells are returned as they are: UTF-8 is checked by the caller.
bool readCsvSheet(const std::string& text, CsvSheet& sheet, CsvFault& fault);

// One row of cells as a line of the file (commas, CR LF), each cell quoted where a reader would
// otherwise cut or trim it.
std::string csvRow(const std::vector<std::string>& cells);
