// Reals to and from decimal text through strtod and snprintf, which round exactly (to the
// nearest, ties to even) in the "C" numbers, as std::from_chars and std::to_chars do.
#include "platform/decimal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

bool parseDecimal(const std::string& text, double& out) {
    // strtod alone would also skip leading blanks, take a "+" and read hexadecimal.
    if (text.empty() || text.find_first_of(" \t\n\v\f\r+xX") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size()) return false;
    out = value;
    return true;
}

std::string formatFixed(double value, int decimals) {
    char text[64];
    int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return length > 0 && length < static_cast<int>(sizeof text) ? std::string(text, static_cast<std::size_t>(length)) : "?";
}
