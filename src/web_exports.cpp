// The page's checks of an upload, answered by the saved games.
#include "web_exports.h"

#include <cstdint>
#include <string>

#include "storage/saved_games.h"

namespace {
std::string answer;  // the text the last call returned, kept until the next call
}  // namespace

const char* bolaroSaveFileName(const char* hostName) {
    std::string keptAs;
    const ForeignSaveName status = foreignSaveName(hostName, keptAs);
    answer = std::to_string(static_cast<int>(status)) + (status == ForeignSaveName::Listed ? keptAs : "");
    return answer.c_str();
}

const char* bolaroSaveFault(const unsigned char* bytes, int size) {
    answer = savedGameFault(reinterpret_cast<const std::uint8_t*>(bytes), size < 0 ? 0 : static_cast<std::size_t>(size));
    return answer.c_str();
}
