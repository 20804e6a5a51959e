// What a restore point adds to a save: a 512 KiB image with one phase
// changed, written over its file as Save does, with and without recording
// the point first. The goal is a ratio of at most 1.5 in one run.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "BenchFixture.h"
#include "core/files/FileIO.h"
#include "core/history/RestorePointStore.h"
#include "core/rom/LevelCodec.h"

namespace brickyard::bench {
namespace {

constexpr std::size_t kImageBytes = std::size_t{512} << 10;

// The demo image grown to 512 KiB, and a place for it.
struct SaveScene {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("big.nes"));
    ByteArray bytes;
    std::size_t phaseOffset = 0;

    SaveScene() {
        bytes = Scene().rom;
        bytes.resize(kImageBytes);
        for (std::size_t k = Scene().rom.size(); k < kImageBytes; ++k) {
            bytes[k] = static_cast<std::uint8_t>(k * 31 / 7);
        }
        phaseOffset = static_cast<std::size_t>(Scene().layout.LevelOffsets[2]);
        WriteWholeFile(path, bytes);
    }

    // One phase changed: its first bytes differ from the last save's.
    void edit(std::uint8_t round) {
        for (std::size_t k = 0; k < 6; ++k) {
            bytes[phaseOffset + k] = static_cast<std::uint8_t>(round + k);
        }
    }
};

void BM_SaveWithoutRestorePoint(benchmark::State& state) {
    SaveScene scene;
    std::uint8_t round = 0;
    for (auto _ : state) {
        scene.edit(++round);
        WriteWholeFile(scene.path, scene.bytes);
    }
}
BENCHMARK(BM_SaveWithoutRestorePoint)->Unit(benchmark::kMillisecond);

void BM_SaveWithRestorePoint(benchmark::State& state) {
    SaveScene scene;
    const RestorePointSettings settings{scene.dir.filePath(QStringLiteral("user")), {}};
    std::uint8_t round = 0;
    for (auto _ : state) {
        scene.edit(++round);
        RecordRestorePoint(settings, scene.path, scene.bytes, QStringLiteral("save"),
                           &Scene().layout);
        WriteWholeFile(scene.path, scene.bytes);
    }
}
BENCHMARK(BM_SaveWithRestorePoint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brickyard::bench
