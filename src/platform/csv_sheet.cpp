// Reading and writing the cells of a spreadsheet file. The fast-cpp-csv-parser's LineReader
// gives the lines (the byte-order mark, CR LF and a last line without its line end are its
// business) and its double-quote policy cuts and unquotes the cells. Both report trouble by
// throwing; the game throws nothing, so each line is first held to what they take without a
// throw: a line is at most the file (the game reads files of up to a megabyte, the reader's
// lines may be 16), and its quotes pair up, since the policy throws only at an unclosed one.
#include "platform/csv_sheet.h"

#include <cstddef>
#include <cstring>

// gcc sees the library's file-name copy (strncpy of 255 bytes into 256) as a truncation, in
// code inlined here; the name is always ours and short.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#endif
#define CSV_IO_NO_THREAD
#include <libfccp/csv.h>

namespace {

constexpr char kQuote = '"';
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The header's separator: the one of ',' and ';' it uses more outside quotes (a tie is ',').
char separatorOfHeader(const std::string& text) {
    std::size_t start = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (std::size_t i = start; i < text.size() && text[i] != '\n'; ++i) {
        if (text[i] == kQuote) quoted = !quoted;
        if (quoted) continue;
        commas += text[i] == ',';
        semicolons += text[i] == ';';
    }
    return semicolons > commas ? ';' : ',';
}

// A control character other than a tab, which no cell of the league holds; row and column of
// the first one, 1-based, counted by lines and bytes.
bool findControlCharacter(const std::string& text, CsvFault& fault) {
    int row = 1;
    int column = 1;
    for (std::size_t i = 0; i < text.size(); ++i, ++column) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++row;
            column = 0;
            continue;
        }
        bool lineEnd = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F) {
            fault = CsvFault{row, 0, "a control character (byte " + std::to_string(c) + ") at byte " +
                                         std::to_string(column) + " of the row; a spreadsheet writes none"};
            return true;
        }
    }
    return false;
}

// The cell whose quote is never closed, 1-based, or 0 when the quotes pair up.
int cellOfUnclosedQuote(const char* line, char separator) {
    int cell = 1;
    int openedIn = 0;
    for (const char* c = line; *c != '\0'; ++c) {
        if (*c == kQuote) openedIn = openedIn ? 0 : cell;
        else if (*c == separator && !openedIn) ++cell;
    }
    return openedIn;
}

template <char Separator>
void cutCells(char* line, std::vector<std::string>& cells) {
    using Quoting = io::double_quote_escape<Separator, kQuote>;
    using Trimming = io::trim_chars<' ', '\t'>;
    cells.clear();
    while (line != nullptr) {
        char* begin = nullptr;
        char* end = nullptr;
        io::detail::chop_next_column<Quoting>(line, begin, end);
        Trimming::trim(begin, end);
        Quoting::unescape(begin, end);
        cells.emplace_back(begin, end);
    }
}

bool isBlankRow(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells)
        if (!cell.empty()) return false;
    return true;
}

template <char Separator>
bool readLines(const std::string& text, CsvSheet& sheet, CsvFault& fault) {
    io::LineReader lines("", text.data(), text.data() + text.size());
    std::vector<std::string> cells;
    while (char* line = lines.next_line()) {
        const int row = static_cast<int>(lines.get_file_line());
        if (int cell = cellOfUnclosedQuote(line, Separator)) {
            fault = CsvFault{row, cell, "a quote opened in this cell is never closed (a quote inside a quoted cell is written twice, \"\")"};
            return false;
        }
        cutCells<Separator>(line, cells);
        if (row == 1) {
            sheet.header = cells;
            continue;
        }
        if (isBlankRow(cells)) continue;
        sheet.rows.push_back(cells);
        sheet.rowNumbers.push_back(row);
    }
    if (sheet.header.empty() || isBlankRow(sheet.header)) {
        fault = CsvFault{1, 0, "the file has no header row"};
        return false;
    }
    return true;
}

bool needsQuotes(const std::string& cell) {
    if (cell.empty()) return false;
    if (cell.front() == ' ' || cell.front() == '\t' || cell.back() == ' ' || cell.back() == '\t') return true;
    return cell.find_first_of(",;\"") != std::string::npos;
}

}  // namespace

bool readCsvSheet(const std::string& text, CsvSheet& sheet, CsvFault& fault) {
    sheet = CsvSheet{};
    if (findControlCharacter(text, fault)) return false;
    sheet.separator = separatorOfHeader(text);
    return sheet.separator == ';' ? readLines<';'>(text, sheet, fault) : readLines<','>(text, sheet, fault);
}

std::string csvRow(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += ',';
        if (!needsQuotes(cells[i])) {
            line += cells[i];
            continue;
        }
        line += kQuote;
        for (char c : cells[i]) {
            if (c == kQuote) line += kQuote;
            line += c;
        }
        line += kQuote;
    }
    return line + "\r\n";
}
