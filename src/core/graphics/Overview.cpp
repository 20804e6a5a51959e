#include "core/graphics/Overview.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/Error.h"
#include "core/graphics/LevelRenderer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brickyard {
namespace {

constexpr auto kCellBytes = static_cast<std::size_t>(kCellWidth) * sizeof(Colour);
// Pictures larger than this are larger than the caches: their lines are
// written past the caches, since each would otherwise be read from memory
// before it is overwritten.
constexpr qsizetype kStreamedPictureBytes = qsizetype{4} << 20;

// One cell's line of pixels into the picture, black without a sheet cell.
// `streamed`: written straight to memory, where `to` is 16-byte aligned.
void PutCellLine(uchar* to, const uchar* from, bool streamed) {
#if defined(__SSE2__)
    if (streamed) {
        for (std::size_t k = 0; k < kCellBytes; k += sizeof(__m128i)) {
            const __m128i pixels = from != nullptr
                                       ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k))
                                       : _mm_setzero_si128();
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + k), pixels);
        }
        return;
    }
#else
    Q_UNUSED(streamed);
#endif
    if (from != nullptr) {
        std::memcpy(to, from, kCellBytes);
    } else {
        std::memset(to, 0, kCellBytes);
    }
}

} // namespace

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
    // Streamed, the 100 phases' picture costs about a third of what the
    // same writes through the caches cost.
    const bool streamed = overview.sizeInBytes() > kStreamedPictureBytes &&
                          reinterpret_cast<quintptr>(overview.constBits()) % 16 == 0 &&
                          overview.bytesPerLine() % 16 == 0;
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
                    PutCellLine(to, from != nullptr ? from + y * sheetStride : nullptr, streamed);
                    to += kCellBytes;
                }
            }
        }
    }
#if defined(__SSE2__)
    // The streamed lines are in memory before anyone reads the picture.
    if (streamed) {
        _mm_sfence();
    }
#endif
    return overview;
}

} // namespace brickyard
