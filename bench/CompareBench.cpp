// The comparison of two images as `brickyard-cli diff` computes it, against
// decoding every phase of one image, in the same run. The images differ in
// every cell of every phase, the most a comparison can find.
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFixture.h"
#include "core/compare/ImageComparison.h"

namespace brickyard::bench {
namespace {

void BM_DecodeAllPhases(benchmark::State& state) {
    const DemoScene& s = Scene();
    for (auto _ : state) {
        // Kept, as the comparison keeps what it finds.
        std::vector<LevelGrid> grids;
        grids.reserve(static_cast<std::size_t>(s.layout.NumberOfLevels));
        for (int p = 0; p < s.layout.NumberOfLevels; ++p) {
            const auto offset =
                static_cast<std::size_t>(s.layout.LevelOffsets[static_cast<std::size_t>(p)]);
            grids.push_back(LoadLevel(ConstPackedLevel(s.rom.data() + offset, kLevelBytes)));
        }
        benchmark::DoNotOptimize(grids.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeAllPhases);

void BM_DiffImages(benchmark::State& state) {
    const DemoScene& s = Scene();
    ByteArray other = s.rom;
    for (int p = 0; p < s.layout.NumberOfLevels; ++p) {
        const auto offset =
            static_cast<std::size_t>(s.layout.LevelOffsets[static_cast<std::size_t>(p)]);
        for (std::size_t k = 0; k < kLevelBytes; ++k) {
            other[offset + k] ^= 0xFF;
        }
    }
    for (auto _ : state) {
        ImageDifference difference = CompareImages(s.layout, s.rom, other);
        benchmark::DoNotOptimize(difference);
    }
}
BENCHMARK(BM_DiffImages);

} // namespace
} // namespace brickyard::bench
