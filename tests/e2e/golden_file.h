// A golden file of tests/e2e/golden/: compared line by line with a run's lines, or written
// again with BOLARO_UPDATE_GOLDEN=1. Called by the golden screens and the English play-through.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace golden {

// How the lines of a golden file are laid out, for the message that names the first difference.
enum class Layout {
    ScreenThenAttrs,  // 25 screen rows, then 25 attribute rows
    Lines,            // anything else: the difference is named by its line
};

// The 1-based column where two golden lines part (a cell of 2 hex digits on an attribute line).
inline int firstDifferentColumn(const std::string& expected, const std::string& actual, bool attrLine) {
    const std::string a = attrLine ? expected : toCp437(expected);
    const std::string b = attrLine ? actual : toCp437(actual);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return attrLine ? static_cast<int>(i / 2) + 1 : static_cast<int>(i) + 1;
}

// Compares actual with tests/e2e/golden/NAME.txt; with BOLARO_UPDATE_GOLDEN=1 writes it instead,
// unless the test has already failed its own checks.
inline void compareWithGolden(const std::string& name, const std::vector<std::string>& actual,
                              Layout layout = Layout::ScreenThenAttrs) {
    const std::string path = sourceDir() + "/tests/e2e/golden/" + name + ".txt";
    const char* update = std::getenv("BOLARO_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_FALSE(::testing::Test::HasFailure()) << "not written: " << path << " fails its checks";
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : actual) out << line << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        std::printf("[  GOLDEN  ] wrote %s\n", path.c_str());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no golden file " << path << " (BOLARO_UPDATE_GOLDEN=1 writes it)";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);

    int differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(no line)";
        const std::string a = i < actual.size() ? actual[i] : "(no line)";
        if (e != a && differing++ == 0) first = i;
    }
    if (differing == 0) return;
    const std::string e = first < expected.size() ? expected[first] : "(no line)";
    const std::string a = first < actual.size() ? actual[first] : "(no line)";
    std::string where = "line " + std::to_string(first + 1);
    if (layout == Layout::ScreenThenAttrs) {
        const bool attrLine = first >= 25;
        where = std::string(attrLine ? "attribute row " : "screen row ") + std::to_string(first % 25 + 1) +
                ", from column " + std::to_string(firstDifferentColumn(e, a, attrLine));
    }
    ADD_FAILURE() << name << ": " << differing << " line(s) differ from " << path << "; the first is " << where
                  << "\n  expected: |" << e << "|\n  actual:   |" << a
                  << "|\n(after a deliberate change of the screen, BOLARO_UPDATE_GOLDEN=1 rewrites the goldens)";
}

}  // namespace golden
