// The screen dumps of a headless run of the real binary, as the end-to-end tests read them: each
// heading ("--- screen 1 ---", "--- wait 3 2000 ---") with the lines under it, and the text of a
// stretch of columns of a line of UTF-8.
#pragma once

#include <string>
#include <vector>

#include "test_support.h"

namespace dumps {

// Columns x .. x + n - 1 (1-based) of a dump line, as UTF-8.
inline std::string columns(const std::string& line, int x, int n) {
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t len = 1;
        auto b = static_cast<unsigned char>(line[i]);
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        ++column;
        if (column >= x && column < x + n) out += line.substr(i, len);
        i += len;
    }
    return out;
}

// A text without the blanks at either end.
inline std::string trimmed(const std::string& s) {
    std::size_t end = s.find_last_not_of(' ');
    std::size_t start = s.find_first_not_of(' ');
    return end == std::string::npos ? "" : s.substr(start, end - start + 1);
}

// One dump: its heading and the 25 lines under it.
struct Dump {
    std::string heading;
    std::vector<std::string> rows;

    // Columns x .. x + n - 1 (1-based) of row y, as UTF-8.
    std::string text(int x, int y, int n) const { return columns(rows.at(static_cast<std::size_t>(y - 1)), x, n); }
    bool shows(const std::string& what) const {
        for (const std::string& row : rows)
            if (row.find(what) != std::string::npos) return true;
        return false;
    }
};

// The dumps of a run's standard output, in the order it wrote them.
inline std::vector<Dump> dumpsOf(const std::string& out) {
    std::vector<Dump> all;
    for (const std::string& line : splitLines(out)) {
        if (line.rfind("--- ", 0) == 0) all.push_back({line, {}});
        else if (!all.empty()) all.back().rows.push_back(line);
    }
    return all;
}

// The @screen dump of a run with this number ("1", "2", ...) or "end" (the final one); a run
// without it fails the test, and the empty dump stands in for it.
inline const Dump& screen(const std::vector<Dump>& all, const std::string& k) {
    static const Dump none;
    for (const Dump& d : all)
        if (d.heading == "--- screen " + k + " ---") return d;
    ADD_FAILURE() << "no screen " << k;
    return none;
}

}  // namespace dumps
