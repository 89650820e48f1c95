// A fixed-capacity CP437 string: a length byte and all capacity bytes, as the records and the
// saved games hold them. Bytes after the text are kept as they are, so they survive a load and
// a save.
// Used by the records and the data files; calls the code page (platform/codepage) only.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/codepage.h"

template <int Capacity>
struct ShortString {
    std::uint8_t length = 0;                 // number of characters in use, 0..Capacity
    std::uint8_t chars[Capacity] = {};       // the characters; those past length are kept untouched

    // The characters in use. A length byte beyond the capacity (a damaged file) counts as a
    // full field, so no reader runs into the bytes of the next field.
    int used() const { return length < Capacity ? length : Capacity; }
    TextView view() const { return TextView{chars, used()}; }
    // The characters in use without the blanks that pad a name to its field.
    TextView trimmed() const {
        int n = used();
        while (n > 0 && chars[n - 1] == ' ') --n;
        return TextView{chars, n};
    }

    // Replaces the text; bytes past the new length keep what they held.
    void assign(TextView text) {
        int n = text.length < Capacity ? text.length : Capacity;
        for (int i = 0; i < n; ++i) chars[i] = text.bytes[i];
        length = static_cast<std::uint8_t>(n);
    }
    // The text as this many blanks.
    void fillBlanks(int n) {
        if (n > Capacity) n = Capacity;
        for (int i = 0; i < n; ++i) chars[i] = ' ';
        length = static_cast<std::uint8_t>(n);
    }
    // A loop, not memcmp: the texts are a few bytes, compared for every player of a line-up.
    bool equals(TextView text) const {
        if (text.length != used()) return false;
        for (int i = 0; i < used(); ++i)
            if (chars[i] != text.bytes[i]) return false;
        return true;
    }
    // Empty, or nothing but blanks.
    bool isBlank() const {
        for (int i = 0; i < used(); ++i)
            if (chars[i] != ' ') return false;
        return true;
    }
};

template <int A, int B>
bool sameText(const ShortString<A>& a, const ShortString<B>& b) {
    return a.equals(b.view());
}
