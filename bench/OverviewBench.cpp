// The overview of every phase against BM_DrawLevel in the same run: 100
// thumbnails should cost at most 1.2 times 100 level pictures. A level
// picture stays in the cache while it is drawn; the overview (1920 x 2560,
// 19 MiB) does not. BM_FillOverviewBitmap writes as many bytes once through
// the caches, which read each line from memory before overwriting it; the
// overview writes its lines past the caches and costs less.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFixture.h"
#include "core/graphics/NesColours.h"
#include "core/graphics/Overview.h"
#include "core/rom/RomLayout.h"

namespace brickyard::bench {
namespace {

// Every phase of the demo image unpacked from its bytes, as the command-line
// tool and the phases view begin.
std::vector<LevelGrid> DemoPhases() {
    const DemoScene& s = Scene();
    std::vector<LevelGrid> grids;
    for (int phase = 0; phase < s.layout.NumberOfLevels; ++phase) {
        const auto offset =
            static_cast<std::size_t>(s.layout.LevelOffsets[static_cast<std::size_t>(phase)]);
        grids.push_back(LoadLevel(ConstPackedLevel(s.rom.data() + offset, kLevelBytes)));
    }
    return grids;
}

// Every pixel of a kept overview-sized picture written once through the
// caches.
void BM_FillOverviewBitmap(benchmark::State& state) {
    const QSize size = OverviewSize(kMaxLevels, kDefaultOverviewColumns);
    std::vector<Colour> pixels(static_cast<std::size_t>(size.width() * size.height()));
    Colour value = 0;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), ++value);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillOverviewBitmap);

// A new overview picture: what `brickyard-cli overview` draws. The demo
// image's 100 phases, and its first 10 (one row, 1.9 MiB), which stays in
// the cache as a level picture does.
void BM_DrawOverview(benchmark::State& state) {
    std::vector<LevelGrid> grids = DemoPhases();
    grids.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        QImage overview = DrawOverview(grids, &Scene().sheet, kDefaultOverviewColumns);
        benchmark::DoNotOptimize(overview.constBits());
    }
    // Seconds per phase, to set beside BM_DrawLevel.
    state.counters["per_phase"] = benchmark::Counter(static_cast<double>(grids.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawOverview)->Arg(kMaxLevels)->Arg(kDefaultOverviewColumns);

// Every thumbnail redrawn into the picture a view keeps.
void BM_RedrawOverviewThumbnails(benchmark::State& state) {
    const std::vector<LevelGrid> grids = DemoPhases();
    QImage overview = DrawOverview(grids, &Scene().sheet, kDefaultOverviewColumns);
    const int count = static_cast<int>(grids.size());
    for (auto _ : state) {
        for (int phase = 0; phase < count; ++phase) {
            DrawPhaseThumbnail(overview, phase, kDefaultOverviewColumns,
                               grids[static_cast<std::size_t>(phase)], &Scene().sheet);
        }
        benchmark::DoNotOptimize(overview.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawOverviewThumbnails);

} // namespace
} // namespace brickyard::bench
