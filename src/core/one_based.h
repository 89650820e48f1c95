// A fixed array indexed from 1, as every table and record of the game counts.
#pragma once

#include <cassert>

template <typename T, int N>
struct OneBased {
    T items[N] = {};  // element k lives at items[k - 1]

    T& operator[](int k) {
        assert(k >= 1 && k <= N);
        return items[k - 1];
    }
    const T& operator[](int k) const {
        assert(k >= 1 && k <= N);
        return items[k - 1];
    }
    static constexpr int size() { return N; }
};
