// The drawing and codec costs, each against the cost of one plain copy of a
// level picture's bytes (BM_MemcpyLevelBitmap) in the same run.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFixture.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/RomDescription.h"
#include "demo/DemoImage.h"

namespace brickyard::bench {

// The static is built by the first call, whichever benchmark makes it, and later calls return the
// same object. Callers get it const, so a benchmark that changes bytes has to work on its own
// copy.
const DemoScene& Scene() {
    static const DemoScene scene = [] {
        DemoScene s;
        s.rom = MakeDemoImage();
        s.layout = ReadROMDescription(IniFile::FromText(DemoDescriptionText()));
        s.levelPalettes = LoadLevelPalettes(s.rom, s.layout.LevelPaletteOffset);
        s.colours = LoadDefaultPalette();
        // Reads the image, palettes and colours filled in above, so those steps have to come
        // first.
        s.sheet = *BuildBlockSheet(s.layout, {s.rom, s.levelPalettes, s.colours});
        const auto offset = static_cast<std::size_t>(
            s.layout.LevelOffsets[static_cast<std::size_t>(kDemoLadderPhase)]);
        s.grid = LoadLevel(ConstPackedLevel(s.rom.data() + offset, kLevelBytes));
        return s;
    }();
    return scene;
}

namespace {

void BM_MemcpyLevelBitmap(benchmark::State& state) {
    // Four bytes a pixel; starting from std::size_t keeps the whole product in that type.
    const std::size_t bytes = std::size_t{kLevelWidth} * kLevelHeight * 4;
    std::vector<std::uint8_t> from(bytes, 0x5A);
    std::vector<std::uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        // Nothing reads the copy, so without these two calls the compiler could drop the memcpy
        // and time an empty loop.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyLevelBitmap);

void BM_BuildBlockSheet(benchmark::State& state) {
    const DemoScene& s = Scene();
    for (auto _ : state) {
        // The result lives for one iteration, so the time includes allocating and freeing it.
        auto sheet = BuildBlockSheet(s.layout, {s.rom, s.levelPalettes, s.colours});
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_BuildBlockSheet);

void BM_DrawLevel(benchmark::State& state) {
    const DemoScene& s = Scene();
    for (auto _ : state) {
        QImage level = DrawLevel(s.grid, &s.sheet, true, kDefaultGridlineColour);
        // constBits() hands out the pixels without detaching, so no deep copy slips into the
        // measurement.
        benchmark::DoNotOptimize(level.constBits());
    }
}
BENCHMARK(BM_DrawLevel);

void BM_DrawBlockPicker(benchmark::State& state) {
    const DemoScene& s = Scene();
    for (auto _ : state) {
        QImage picker = DrawBlockPicker(&s.sheet, 5);
        benchmark::DoNotOptimize(picker.constBits());
    }
}
BENCHMARK(BM_DrawBlockPicker);

void BM_LoadStoreLevel(benchmark::State& state) {
    // StoreLevel writes into the image, so this works on a copy and leaves the shared scene as the
    // other benchmarks expect it.
    ByteArray rom = Scene().rom;
    const auto offset = static_cast<std::size_t>(
        Scene().layout.LevelOffsets[static_cast<std::size_t>(kDemoLadderPhase)]);
    for (auto _ : state) {
        LevelGrid grid = LoadLevel(ConstPackedLevel(rom.data() + offset, kLevelBytes));
        // Goes back to the offset it was read from, so the next iteration decodes what this one
        // encoded.
        StoreLevel(grid, PackedLevel(rom.data() + offset, kLevelBytes));
        benchmark::DoNotOptimize(rom.data());
    }
}
BENCHMARK(BM_LoadStoreLevel);

} // namespace
} // namespace brickyard::bench
