// The libFuzzer entries' common end: a check's fault, when there is one, is written with the
// check's name and stops the fuzzer, which keeps the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// What an entry returns to libFuzzer after the check named `check` answered `fault`.
inline int stopOnFault(const char* check, const std::string& fault) {
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", check, fault.c_str());
        std::abort();
    }
    return 0;
}
