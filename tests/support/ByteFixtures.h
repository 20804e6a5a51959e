#pragma once

// Byte strings for the tests of binary formats: text, joins, and noise that
// has no runs and no repeats for a copy to find.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string_view>

#include "core/Bytes.h"

namespace brickyard::fixtures {

inline ByteArray Bytes(std::string_view text) {
    return ByteArray(text.begin(), text.end());
}

inline ByteArray Join(std::initializer_list<ByteArray> parts) {
    ByteArray joined;
    for (const ByteArray& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// `size` random bytes, the same for the same seed.
inline ByteArray Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    ByteArray bytes(size);
    for (std::uint8_t& b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    return bytes;
}

// n bytes that count up from `first`, wrapping: no two neighbours are equal.
inline ByteArray Counting(std::size_t n, std::uint8_t first = 0) {
    ByteArray bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

} // namespace brickyard::fixtures
