// libFuzzer entry: any bytes through the clubs-file and coaches-file readers (see data_files_check.h).
#include "data_files_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("data_files", checkDataFiles(data, size));
}
