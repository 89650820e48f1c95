// libFuzzer entry: any bytes through the clubs-file and coaches-file readers (see data_files_check.h).
#include <cstdio>
#include <cstdlib>

#include "data_files_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault = checkDataFiles(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "data_files: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
