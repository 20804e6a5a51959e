// Block counts and rule checks against decoding every phase's grid
// (BM_DecodeAllPhases, CompareBench.cpp) in the same run.
#include <benchmark/benchmark.h>

#include "BenchFixture.h"
#include "core/rom/ImageStatistics.h"
#include "demo/DemoImage.h"

namespace brickyard::bench {
namespace {

ConstPackedLevel PhaseAt(const ByteArray& rom, const RomLayout& layout, int phase) {
    const auto offset =
        static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(phase)]);
    return ConstPackedLevel(rom.data() + offset, kLevelBytes);
}

// What opening an image costs the statistics: every phase counted from its
// bytes and checked against the description's rules.
void BM_StatisticsAllPhases(benchmark::State& state) {
    const DemoScene& s = Scene();
    ImageStatistics statistics;
    for (auto _ : state) {
        statistics.reset(s.layout, s.rom);
        benchmark::DoNotOptimize(statistics.totals());
    }
}
BENCHMARK(BM_StatisticsAllPhases);

// What painting one cell costs the Problems panel: the phase counted again
// and checked. The cell takes an enemy and loses it by turns on the demo's
// crowded phase, so the breach it breaks changes every time.
void BM_RulesAfterOneCell(benchmark::State& state) {
    const DemoScene& s = Scene();
    ByteArray rom = s.rom;
    ImageStatistics statistics;
    statistics.reset(s.layout, rom);
    const auto offset =
        static_cast<std::size_t>(s.layout.LevelOffsets[kDemoCrowdedPhase]) + kLevelBytes / 2;
    bool enemy = false;
    for (auto _ : state) {
        enemy = !enemy;
        rom[offset] = static_cast<std::uint8_t>(enemy ? 0xB0 : 0x00);
        const bool changed =
            statistics.update(kDemoCrowdedPhase, PhaseAt(rom, s.layout, kDemoCrowdedPhase));
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_RulesAfterOneCell);

} // namespace
} // namespace brickyard::bench
