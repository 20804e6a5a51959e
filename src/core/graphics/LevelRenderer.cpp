/*
 * Composes level and picker pictures by copying 16 x 32 cells out of the block sheet, and enlarges
 * finished pictures. SheetCellFor chooses a cell from a block and its vertical neighbours; the
 * whole-level and single-cell paths both use it with copyCell, so they agree. Grid lines go on
 * after the cells, which would otherwise cover them. The enlarging functions all end in
 * ScaleOpaqueAreaAt, which holds the pixel loop. Pixels are written straight into image memory, so
 * depth and bounds have to be settled before the loops start.
 */
#include "core/graphics/LevelRenderer.h"

#include <algorithm>
#include <cstring>

#include "core/Error.h"

namespace brickyard {
namespace {

constexpr int kJoinedBelow = 1; // sheet row of the bottom-row variants

// Copies sheet cell (column, row) into the target with its top-left at (x, y).
// Both images are 32-bit, so a cell row is one 64-byte copy.
void copyCell(const uchar* sheetBits, qsizetype sheetStride, uchar* targetBits,
              qsizetype targetStride, SheetCell cell, int x, int y) {
    const uchar* from = sheetBits + cell.row * kCellHeight * sheetStride +
                        cell.column * kCellWidth * qsizetype{sizeof(Colour)};
    uchar* to = targetBits + y * targetStride + x * qsizetype{sizeof(Colour)};
    for (int line = 0; line < kCellHeight; ++line) {
        std::memcpy(to, from, kCellWidth * sizeof(Colour));
        from += sheetStride;
        to += targetStride;
    }
}

// A block of any type but 1 and 5 takes its variant from sheet row 1 when it stands on one of
// these.
bool isJoining(std::uint8_t type) {
    return type == 1 || type == 5;
}

} // namespace

const std::array<Colour, kGridlineColourCount> GridlineColours = {
    0xFF000000, 0xFF3F3F3F, 0xFF7F7F7F, 0xFFBFBFBF, 0xFFFFFFFF, 0xFF7F0000, 0xFF007F00, 0xFF7F7F00,
    0xFF00007F, 0xFF7F007F, 0xFF007F7F, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF,
    0xFF00FFFF, 0x7FFFFFFF, 0x7F000000, 0x7FFF0000, 0x7F00FF00, 0x7F0000FF,
};

Colour GridlineColourValue(std::uint8_t gridlineColour) {
    // An index past the table, such as 200, gives entry 4 instead of reading beyond the end.
    return GridlineColours[gridlineColour < kGridlineColourCount ? gridlineColour
                                                                 : kDefaultGridlineColour];
}

SheetCell SheetCellFor(const LevelGrid& grid, int row, int column) {
    const auto at = [&grid, column](int r) {
        return grid[static_cast<std::size_t>(r * kGridColumns + column)];
    };
    const std::uint8_t type = at(row);
    // No block above row 0 or below row 7: both count as "other".
    const int above = row > 0 ? at(row - 1) : -1;
    const int below = row < kGridRows - 1 ? at(row + 1) : -1;

    // Type 5 looks both ways. The run 5, 5, 1 downwards, with nothing joining below or a 5 above,
    // gives {3, 2}, {1, 2} and {1, 0}.
    if (type == 5) {
        if (above == 5) {
            return below == 5 ? SheetCell{2, 2} : below == 1 ? SheetCell{1, 2} : SheetCell{0, 2};
        }
        return below == 5 ? SheetCell{3, 2} : below == 1 ? SheetCell{5, 1} : SheetCell{5, 0};
    }
    // Type 1 ignores the block above, so only a change to itself or to the block below can alter
    // its picture.
    if (type == 1) {
        return below == 1 ? SheetCell{0, 3} : below == 5 ? SheetCell{1, 1} : SheetCell{1, 0};
    }
    const bool joinBelow = below >= 0 && isJoining(static_cast<std::uint8_t>(below));
    // The type serves directly as the sheet column, so the grid must hold types 0..15. Type 3
    // above a 5 gives {3, 1}, above a 2 it gives {3, 0}.
    return {type, joinBelow ? kJoinedBelow : 0};
}

void DrawLevelCells(const LevelGrid& grid, const QImage* blockSheet, QImage& target,
                    QPoint topLeft) {
    const bool is32Bit = target.depth() == 32;
    if (!is32Bit || !target.rect().contains(QRect(topLeft, QSize(kLevelWidth, kLevelHeight)))) {
        throw Error(QStringLiteral("DrawLevelCells: the target cannot hold the level there"));
    }
    // Taking bits() gives the target its own pixels if it shared them with another QImage, so that
    // other image keeps its content.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    if (blockSheet == nullptr || blockSheet->isNull()) {
        for (int y = 0; y < kLevelHeight; ++y) {
            auto* line = reinterpret_cast<Colour*>(bits + (topLeft.y() + y) * stride) + topLeft.x();
            // Zero clears the alpha byte too; the enlarging functions set it opaque, which makes
            // these pixels solid black.
            std::fill(line, line + kLevelWidth, Colour{0});
        }
        return;
    }
    // Each cell's final picture is copied once; the plain pass that the
    // joins would overwrite is skipped, the result is the same.
    const uchar* sheetBits = blockSheet->constBits();
    const qsizetype sheetStride = blockSheet->bytesPerLine();
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            copyCell(sheetBits, sheetStride, bits, stride, SheetCellFor(grid, r, c),
                     topLeft.x() + c * kCellWidth, topLeft.y() + r * kCellHeight);
        }
    }
}

void DrawLevelCell(const LevelGrid& grid, const QImage* blockSheet, QImage& level, int row,
                   int column, bool showGridlines, std::uint8_t gridlineColour) {
    // A target larger than the level is accepted as well; the level then lies at its top-left
    // corner.
    if (level.depth() != 32 || level.width() < kLevelWidth || level.height() < kLevelHeight ||
        row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) {
        throw Error(QStringLiteral("DrawLevelCell: no such cell in the target"));
    }
    uchar* bits = level.bits();
    const qsizetype stride = level.bytesPerLine();
    const int left = column * kCellWidth;
    const int top = row * kCellHeight;
    if (blockSheet == nullptr || blockSheet->isNull()) {
        for (int y = top; y < top + kCellHeight; ++y) {
            auto* line = reinterpret_cast<Colour*>(bits + y * stride) + left;
            std::fill(line, line + kCellWidth, Colour{0});
        }
    } else {
        copyCell(blockSheet->constBits(), blockSheet->bytesPerLine(), bits, stride,
                 SheetCellFor(grid, row, column), left, top);
    }
    // Filling or copying the cell has just wiped its old lines, so they must be drawn again after
    // it. Lines on the right and bottom belong to the neighbouring cells and were not touched.
    if (!showGridlines) {
        return;
    }
    // The lines between cells lie on the top row and left column of the cell
    // below or right of them, as DrawLevel draws them.
    const Colour colour = GridlineColourValue(gridlineColour);
    for (int y = top; y < top + kCellHeight; ++y) {
        auto* line = reinterpret_cast<Colour*>(bits + y * stride) + left;
        // Row 0 and column 0 get no line along the picture's edge. Row 2, column 3 gets y 64 from
        // x 48 to 63, then x 48 from y 65 to 95. In row 0 the first line takes the else branch, so
        // the vertical line starts at y 0.
        if (y == top && row > 0) {
            std::fill(line, line + kCellWidth, colour);
        } else if (column > 0) {
            line[0] = colour;
        }
    }
}

QImage DrawLevel(const LevelGrid& grid, const QImage* blockSheet, bool showGridlines,
                 std::uint8_t gridlineColour) {
    // A new QImage of this kind has undefined pixels; DrawLevelCells writes each of them, with or
    // without a sheet.
    QImage level(kLevelWidth, kLevelHeight, QImage::Format_ARGB32);
    DrawLevelCells(grid, blockSheet, level, {0, 0});
    uchar* bits = level.bits();
    const qsizetype stride = level.bytesPerLine();
    if (showGridlines) {
        const Colour colour = GridlineColourValue(gridlineColour);
        for (int y = 0; y < kLevelHeight; ++y) {
            auto* line = reinterpret_cast<Colour*>(bits + y * stride);
            // Full-width lines fall on y 32, 64 and so on to 224, and the others on x 16 to 176.
            // DrawLevelCell must colour the same pixels, or a partly redrawn level would differ
            // from a fresh one.
            if (y % kCellHeight == 0 && y > 0) {
                std::fill(line, line + kLevelWidth, colour);
                continue;
            }
            for (int x = kCellWidth; x < kLevelWidth; x += kCellWidth) {
                line[x] = colour;
            }
        }
    }
    return level;
}

QImage DrawBlockPicker(const QImage* blockSheet, int selectedBlock) {
    QImage picker(kPickerWidth, kPickerHeight, QImage::Format_ARGB32);
    uchar* bits = picker.bits();
    const qsizetype stride = picker.bytesPerLine();
    if (blockSheet != nullptr && !blockSheet->isNull()) {
        for (int r = 0; r < kPickerRows; ++r) {
            for (int c = 0; c < kPickerColumns; ++c) {
                // Sheet row 0 holds the variant without a join, so the picker shows each type as
                // it stands alone.
                copyCell(blockSheet->constBits(), blockSheet->bytesPerLine(), bits, stride,
                         {kPickerColumns * r + c, 0}, c * kCellWidth, r * kCellHeight);
            }
        }
    } else {
        picker.fill(0);
    }
    // The frame lies on the outermost pixels of the selected cell, clipped to
    // the picture, its edge on the ring inside.
    const int left = (selectedBlock % kPickerColumns) * kCellWidth;
    // Type 7 gives left 16 and top 3 * 32 = 96.
    const int top = (selectedBlock / kPickerColumns) * kCellHeight;
    const auto plot = [&](int x, int y, Colour colour) {
        // A selection outside 0..15 puts the frame wholly off the picture, so none is seen: 16
        // gives top 256, -1 gives left -16.
        if (x >= 0 && x < kPickerWidth && y >= 0 && y < kPickerHeight) {
            reinterpret_cast<Colour*>(bits + y * stride)[x] = colour;
        }
    };
    const auto ring = [&plot](QRect around, Colour colour) {
        for (int x = around.left(); x <= around.right(); ++x) {
            plot(x, around.top(), colour);
            plot(x, around.bottom(), colour);
        }
        // The horizontal edges already include the corners. QRect's right() and bottom() are the
        // last pixels inside, not one past them.
        for (int y = around.top() + 1; y < around.bottom(); ++y) {
            plot(around.left(), y, colour);
            plot(around.right(), y, colour);
        }
    };
    const QRect cell(left, top, kCellWidth, kCellHeight);
    ring(cell, kSelectionFrameColour);
    ring(cell.adjusted(1, 1, -1, -1), kSelectionEdgeColour);
    return picker;
}

QImage ScaleOpaque(const QImage& picture, int factor) {
    QImage scaled;
    ScaleOpaqueInto(picture, factor, scaled);
    return scaled;
}

void ScaleOpaqueInto(const QImage& picture, int factor, QImage& scaled) {
    const QSize size = picture.size() * factor;
    // An image that fits is reused without clearing, since the whole picture is then drawn over
    // it.
    if (scaled.size() != size || scaled.format() != QImage::Format_RGB32) {
        scaled = QImage(size, QImage::Format_RGB32);
    }
    ScaleOpaqueAreaInto(picture, picture.rect(), factor, scaled);
}

void ScaleOpaqueAreaInto(const QImage& picture, QRect area, int factor, QImage& scaled) {
    if (scaled.size() != picture.size() * factor) {
        return;
    }
    // Clipping comes before the target position is worked out, so the two stay in step. An area
    // wholly outside becomes empty and draws nothing.
    area &= picture.rect();
    ScaleOpaqueAreaAt(picture, area, factor, scaled, area.topLeft() * factor);
}

void ScaleOpaqueAreaAt(const QImage& picture, QRect area, int factor, QImage& target, QPoint at) {
    if (area.isEmpty() || factor < 1 || !picture.rect().contains(area) || target.depth() != 32 ||
        !target.rect().contains(QRect(at, area.size() * factor))) {
        return;
    }
    // The loops read 32-bit pixels. Any other format is converted whole on each call, even for a
    // small area.
    const QImage source =
        picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
            ? picture
            : picture.convertToFormat(QImage::Format_ARGB32);
    // Raw rows: the views enlarge what they repaint on every edit, so this
    // stays a plain loop over memory.
    const uchar* fromBits = source.constBits();
    const qsizetype fromStride = source.bytesPerLine();
    uchar* toBits = target.bits();
    const qsizetype toStride = target.bytesPerLine();
    const int width = area.width();
    // Covers the area's width only, so target pixels beside the enlarged area are left alone.
    const auto rowBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(factor) * sizeof(Colour);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* from = reinterpret_cast<const Colour*>(fromBits + y * fromStride) + area.left();
        // With area.top() 32, factor 3 and at.y() 0, picture row 33 starts on target line (33 -
        // 32) * 3 = 3.
        uchar* firstRow = toBits +
                          static_cast<qsizetype>(at.y() + (y - area.top()) * factor) * toStride +
                          static_cast<qsizetype>(at.x()) * qsizetype{sizeof(Colour)};
        auto* to = reinterpret_cast<Colour*>(firstRow);
        if (factor == 2) {
            // The views' case, written so that the compiler vectorises it.
            for (int x = 0; x < width; ++x) {
                // The OR changes only the alpha byte: 0x7F00FF00 becomes 0xFF00FF00.
                const Colour opaque = from[x] | 0xFF000000u;
                to[2 * x] = opaque;
                to[2 * x + 1] = opaque;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                const Colour opaque = from[x] | 0xFF000000u;
                for (int i = 0; i < factor; ++i) {
                    *to++ = opaque;
                }
            }
        }
        // Only the first of each group of factor rows is built pixel by pixel; the others are
        // copies of it, hence the start at 1.
        for (int i = 1; i < factor; ++i) {
            std::memcpy(firstRow + i * toStride, firstRow, rowBytes);
        }
    }
}

} // namespace brickyard
