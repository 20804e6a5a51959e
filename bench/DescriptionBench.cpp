// Reading a description file grows with its size, not with its square: a
// file of 40,000 sections takes about four times as long as one of 10,000.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/files/FileIO.h"
#include "core/rom/RomDescription.h"
#include "demo/DemoImage.h"

namespace brickyard::bench {
namespace {

// The demo description after that many sections the reader does not know,
// each with a key, written to a file once per size.
QString DescriptionWithSections(const QTemporaryDir& dir, int sections) {
    QString text;
    for (int n = 0; n < sections; ++n) {
        text += QStringLiteral("[X%1]\nK=%1\n").arg(n);
    }
    text += DemoDescriptionText();
    const QByteArray utf8 = text.toUtf8();
    const QString path = dir.filePath(QStringLiteral("sections%1.ini").arg(sections));
    WriteWholeFile(path, {reinterpret_cast<const std::uint8_t*>(utf8.constData()),
                          static_cast<std::size_t>(utf8.size())});
    return path;
}

void ReadDescription(benchmark::State& state, int sections) {
    const QTemporaryDir dir;
    const QString path = DescriptionWithSections(dir, sections);
    for (auto _ : state) {
        RomLayout layout = ReadROMDescription(path);
        benchmark::DoNotOptimize(layout);
    }
}

void BM_ReadDescription10kSections(benchmark::State& state) {
    ReadDescription(state, 10'000);
}
BENCHMARK(BM_ReadDescription10kSections)->Unit(benchmark::kMillisecond);

void BM_ReadDescription40kSections(benchmark::State& state) {
    ReadDescription(state, 40'000);
}
BENCHMARK(BM_ReadDescription40kSections)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brickyard::bench
