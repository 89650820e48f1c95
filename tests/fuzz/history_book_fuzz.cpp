// libFuzzer entry: any bytes read as a history book (see history_book_check.h).
#include "history_book_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stopOnFault("history_book", checkHistoryBook(data, size));
}
