// A 12-cell paint stroke on the demo image, undone and redone: what one
// Ctrl+Z and Ctrl+Y cost, to set beside BM_DragPaintEvent.
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "demo/DemoImage.h"

namespace brickyard::bench {
namespace {

void BM_PaintStrokeUndoRedo(benchmark::State& state) {
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("demo.nes"));
    const QString description = dir.filePath(QStringLiteral("demo.ini"));
    // The document opens paths, not bytes, so image and description go to a temporary folder
    // first, outside the timed loop.
    WriteWholeFile(rom, MakeDemoImage());
    const QByteArray text = DemoDescriptionText().toUtf8();
    WriteWholeFile(description, {reinterpret_cast<const std::uint8_t*>(text.constData()),
                                 static_cast<std::size_t>(text.size())});
    RomDocument document;
    document.open(rom, description, LoadDefaultPalette());
    document.jumpTo(kDemoLadderPhase);
    document.beginStroke();
    for (int column = 0; column < 12; ++column) {
        // Picks a type the cell does not hold yet, so each of the 12 paints is a real change: a
        // cell of type 9 gets 8, one of type 4 gets 9.
        const std::uint8_t type = document.grid()[static_cast<std::size_t>(column)] == 9 ? 8 : 9;
        document.paintCells({QPoint(column, 0)}, type);
    }
    QUndoStack& stack = *document.undoStack();
    for (auto _ : state) {
        stack.undo();
        // Redoing at once restores the painted state, so every iteration starts alike and the time
        // covers both directions. No window exists here, so no repainting is counted.
        stack.redo();
        benchmark::DoNotOptimize(document.grid().data());
    }
}
BENCHMARK(BM_PaintStrokeUndoRedo);

} // namespace
} // namespace brickyard::bench
