#include "core/graphics/Overview.h"

#include <new>
#include <stdexcept>

#include "core/graphics/LevelRenderer.h"

namespace brickyard {

QSize OverviewSize(int phases, int columns) {
    if (phases < 1 || columns < 1) {
        throw std::invalid_argument("OverviewSize: needs a phase and a column");
    }
    const int rows = (phases + columns - 1) / columns;
    return {columns * kLevelWidth, rows * kLevelHeight};
}

QPoint OverviewPlace(int phase, int columns) {
    return {phase % columns * kLevelWidth, phase / columns * kLevelHeight};
}

void DrawPhaseThumbnail(QImage& overview, int phase, int columns, const LevelGrid& grid,
                        const QImage* blockSheet) {
    if (phase < 0 || columns < 1) {
        throw std::invalid_argument("DrawPhaseThumbnail: no such place");
    }
    DrawLevelCells(grid, blockSheet, overview, OverviewPlace(phase, columns));
}

QImage DrawOverview(std::span<const LevelGrid> phases, const QImage* blockSheet, int columns) {
    const int count = static_cast<int>(phases.size());
    QImage overview(OverviewSize(count, columns), QImage::Format_ARGB32);
    if (overview.isNull()) {
        throw std::bad_alloc();
    }
    // The places after the last phase: a level drawn without a sheet is
    // black. The phases cover the rest.
    const int places = overview.height() / kLevelHeight * columns;
    for (int phase = count; phase < places; ++phase) {
        DrawLevelCells(LevelGrid{}, nullptr, overview, OverviewPlace(phase, columns));
    }
    for (int phase = 0; phase < count; ++phase) {
        DrawPhaseThumbnail(overview, phase, columns, phases[static_cast<std::size_t>(phase)],
                           blockSheet);
    }
    return overview;
}

} // namespace brickyard
