#include "core/rom/BlockCounts.h"

namespace brickyard {
namespace {

// A phase's counts kept as 16 one-byte lanes in two 64-bit words: each byte
// of the phase adds a word pair with a 1 in the lane of each of its two
// types, so no lane ever carries into the next (a lane reaches at most
// kGridCells). Counting costs two additions a byte instead of two
// dependent stores.
struct Lanes {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};
static_assert(sizeof(PhaseCounts) == 2 * sizeof(std::uint64_t));
static_assert(kGridCells < 256);

constexpr std::array<Lanes, 256> MakeByteLanes() {
    std::array<Lanes, 256> table{};
    for (int b = 0; b < 256; ++b) {
        PhaseCounts counts{};
        ++counts[static_cast<std::size_t>(b >> 4)];
        ++counts[static_cast<std::size_t>(b & 0x0F)];
        // Byte i of the counts is lane i, whatever the machine's byte order.
        for (std::size_t i = 0; i < 8; ++i) {
            table[static_cast<std::size_t>(b)].low |= std::uint64_t{counts[i]} << (8 * i);
            table[static_cast<std::size_t>(b)].high |= std::uint64_t{counts[i + 8]} << (8 * i);
        }
    }
    return table;
}

constexpr std::array<Lanes, 256> kByteLanes = MakeByteLanes();

} // namespace

PhaseCounts CountBlocks(ConstPackedLevel packed) {
    // Two sums, so that the additions of neighbouring bytes do not wait on
    // each other.
    Lanes even;
    Lanes odd;
    for (std::size_t k = 0; k < packed.size(); k += 2) {
        const Lanes& a = kByteLanes[packed[k]];
        const Lanes& b = kByteLanes[packed[k + 1]];
        even.low += a.low;
        even.high += a.high;
        odd.low += b.low;
        odd.high += b.high;
    }
    const std::array<std::uint64_t, 2> words{even.low + odd.low, even.high + odd.high};
    PhaseCounts counts{};
    // The shifts above put lane i at bit 8i: read back the same way.
    for (std::size_t i = 0; i < 8; ++i) {
        counts[i] = static_cast<std::uint8_t>(words[0] >> (8 * i));
        counts[i + 8] = static_cast<std::uint8_t>(words[1] >> (8 * i));
    }
    return counts;
}

} // namespace brickyard
