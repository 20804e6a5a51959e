#include "core/graphics/Overview.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/Error.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

QSize OverviewSize(int phases, int columns) {
    if (phases < 1 || columns < 1) {
        throw Error(QStringLiteral("OverviewSize: needs a phase and a column"));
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
        throw Error(QStringLiteral("DrawPhaseThumbnail: no such place"));
    }
    DrawLevelCells(grid, blockSheet, overview, OverviewPlace(phase, columns));
}

QImage DrawOverview(std::span<const LevelGrid> phases, const QImage* blockSheet, int columns) {
    const int count = static_cast<int>(phases.size());
    QImage overview(OverviewSize(count, columns), QImage::Format_ARGB32);
    if (overview.isNull()) {
        throw std::bad_alloc();
    }
    if (blockSheet == nullptr || blockSheet->isNull()) {
        overview.fill(0); // black, as DrawLevel draws without a sheet
        return overview;
    }
    // The picture is larger than the caches (1920 x 2560 for 100 phases),
    // so it is written line by line across each row of places, straight
    // through memory, rather than a place at a time: that would write 256
    // short runs far apart for each place, which costs about twice as much.
    const uchar* sheetBits = blockSheet->constBits();
    const qsizetype sheetStride = blockSheet->bytesPerLine();
    constexpr auto kCellBytes = static_cast<std::size_t>(kCellWidth) * sizeof(Colour);
    // The first line of the sheet cell of each cell along one grid row of
    // the places in a row; null where a place is past the last phase.
    std::vector<const uchar*> cells(static_cast<std::size_t>(columns * kGridColumns));
    for (int top = 0; top < overview.height(); top += kLevelHeight) {
        const int first = top / kLevelHeight * columns;
        for (int r = 0; r < kGridRows; ++r) {
            auto cell = cells.begin();
            for (int phase = first; phase < first + columns; ++phase) {
                for (int c = 0; c < kGridColumns; ++c, ++cell) {
                    if (phase >= count) {
                        *cell = nullptr;
                        continue;
                    }
                    const SheetCell at =
                        SheetCellFor(phases[static_cast<std::size_t>(phase)], r, c);
                    *cell = sheetBits + at.row * kCellHeight * sheetStride +
                            at.column * kCellWidth * qsizetype{sizeof(Colour)};
                }
            }
            for (int y = 0; y < kCellHeight; ++y) {
                uchar* to = overview.scanLine(top + r * kCellHeight + y);
                for (const uchar* from : cells) {
                    if (from != nullptr) {
                        std::memcpy(to, from + y * sheetStride, kCellBytes);
                    } else {
                        std::memset(to, 0, kCellBytes);
                    }
                    to += kCellBytes;
                }
            }
        }
    }
    return overview;
}

} // namespace brickyard
