// libFuzzer entry: any bytes through the headless script reader (see script_check.h).
#include "script_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("script", checkScript(data, size));
}
