#include "core/rom/BlockCounts.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRICKYARD_COUNT_WITH_SSE2 1
#endif

namespace brickyard {
namespace {

// Each byte of a phase as the counts it adds: a 1 in the lane of each of its
// two types (2 where both are the same). Counting a phase is then a sum of
// 48 rows of 16 bytes, which compilers turn into one vector addition a byte,
// instead of 96 dependent increments of a few counters. No lane overflows:
// a phase has kGridCells < 256 cells.
using ByteCounts = std::array<std::array<std::uint8_t, kBlockTypes>, 256>;
static_assert(kGridCells < 256);

constexpr ByteCounts MakeByteCounts() {
    ByteCounts table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        ++table[b][b >> 4];
        ++table[b][b & 0x0F];
    }
    return table;
}

alignas(64) constexpr ByteCounts kByteCounts = MakeByteCounts();

} // namespace

PhaseCounts CountBlocks(ConstPackedLevel packed) {
#ifdef BRICKYARD_COUNT_WITH_SSE2
    // Two sums, so that neighbouring bytes' additions do not wait on each
    // other.
    __m128i even = _mm_setzero_si128();
    __m128i odd = _mm_setzero_si128();
    for (std::size_t k = 0; k < packed.size(); k += 2) {
        even = _mm_add_epi8(
            even, _mm_load_si128(reinterpret_cast<const __m128i*>(kByteCounts[packed[k]].data())));
        odd = _mm_add_epi8(odd, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                    kByteCounts[packed[k + 1]].data())));
    }
    PhaseCounts counts;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(counts.data()), _mm_add_epi8(even, odd));
    return counts;
#else
    alignas(16) PhaseCounts even{};
    alignas(16) PhaseCounts odd{};
    for (std::size_t k = 0; k < packed.size(); k += 2) {
        const auto& a = kByteCounts[packed[k]];
        const auto& b = kByteCounts[packed[k + 1]];
        for (std::size_t t = 0; t < even.size(); ++t) {
            even[t] = static_cast<std::uint8_t>(even[t] + a[t]);
            odd[t] = static_cast<std::uint8_t>(odd[t] + b[t]);
        }
    }
    for (std::size_t t = 0; t < even.size(); ++t) {
        even[t] = static_cast<std::uint8_t>(even[t] + odd[t]);
    }
    return even;
#endif
}

} // namespace brickyard
