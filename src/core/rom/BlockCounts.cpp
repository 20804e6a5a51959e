#include "core/rom/BlockCounts.h"

#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRICKYARD_COUNT_WITH_SSE2 1
#endif

namespace brickyard {
namespace {

// Each byte of a phase as the counts it adds: a 1 in the lane of each of its
// two types (2 where both are the same). Counting a phase is then a sum of
// 48 rows of 16 bytes, one vector addition a byte, instead of 96 dependent
// increments of a few counters. No lane overflows:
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

// The counts with one byte's cells taken out and another's put in.
void ReplaceByte(PhaseCounts& counts, std::uint8_t before, std::uint8_t after) {
#ifdef BRICKYARD_COUNT_WITH_SSE2
    auto* lanes = reinterpret_cast<__m128i*>(counts.data());
    const __m128i out =
        _mm_load_si128(reinterpret_cast<const __m128i*>(kByteCounts[before].data()));
    const __m128i in = _mm_load_si128(reinterpret_cast<const __m128i*>(kByteCounts[after].data()));
    _mm_storeu_si128(lanes, _mm_add_epi8(_mm_sub_epi8(_mm_loadu_si128(lanes), out), in));
#else
    for (std::size_t t = 0; t < counts.size(); ++t) {
        counts[t] =
            static_cast<std::uint8_t>(counts[t] - kByteCounts[before][t] + kByteCounts[after][t]);
    }
#endif
}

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

bool RecountChangedBytes(PhaseCounts& counts, LevelBytes& kept, ConstPackedLevel now) {
    bool changed = false;
    // Eight bytes at a time: an edit changes a few cells of a phase.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (std::size_t w = 0; w < kept.size(); w += kWord) {
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        std::memcpy(&before, kept.data() + w, kWord);
        std::memcpy(&after, now.data() + w, kWord);
        if (before == after) {
            continue;
        }
        for (std::size_t k = w; k < w + kWord; ++k) {
            if (kept[k] != now[k]) {
                ReplaceByte(counts, kept[k], now[k]);
                kept[k] = now[k];
            }
        }
        changed = true;
    }
    return changed;
}

} // namespace brickyard
