// libFuzzer entry: any bytes as the league's three spreadsheet files through the import (see
// league_csv_check.h).
#include "fuzz_entry.h"
#include "league_csv_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("league_csv", checkLeagueCsv(data, size));
}
