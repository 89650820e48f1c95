// A fixed array indexed from 1, as every table and record of the game counts. Every index is
// checked, in every build: an index outside 1..N ends the program through the host's fatal path
// with the array's name and the index, instead of writing over the next field.
// Used by every record and table; calls the fatal path (platform/fatal) only.
#pragma once

#include <cstddef>

#include "platform/fatal.h"

// The name an array is reported by, given as its third template argument:
// OneBased<std::int16_t, kMaxSquad, "Team.squad">.
template <std::size_t L>
struct ArrayName {
    char text[L];
    constexpr ArrayName(const char (&name)[L]) {
        for (std::size_t i = 0; i < L; ++i) text[i] = name[i];
    }
};

template <typename T, int N, ArrayName Name = "array">
struct OneBased {
    T items[N] = {};  // element k lives at items[k - 1]

    // One unsigned comparison: an index below 1 wraps to a large value.

    T& operator[](int k) {
        if (static_cast<unsigned>(k) - 1u >= static_cast<unsigned>(N)) [[unlikely]] fatalIndexOutOfRange(Name.text, k, N);
        return items[k - 1];
    }
    const T& operator[](int k) const {
        if (static_cast<unsigned>(k) - 1u >= static_cast<unsigned>(N)) [[unlikely]] fatalIndexOutOfRange(Name.text, k, N);
        return items[k - 1];
    }
    static constexpr int size() { return N; }
};
