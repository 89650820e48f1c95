// libFuzzer entry: any bytes through the headless script reader (see script_check.h).
#include <cstdio>
#include <cstdlib>

#include "script_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault = checkScript(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "script: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
