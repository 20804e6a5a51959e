/*
 * Paints blocks and characters, tile by tile, from ROM bytes into one sheet image. BuildBlockSheet
 * walks the layout's plan and hands each entry to the draw function for its kind; these look up
 * tile numbers in a list in the ROM and pass them to drawTile, which turns pattern bytes into
 * pixels. Blocks overwrite everything beneath them, while characters let earlier drawing show
 * through, so the order of the plan matters. Every ROM read goes through checkedBytes, whose Error
 * ends the whole build.
 */
#include "core/graphics/BlockSheet.h"

#include "core/Error.h"

#include <QCoreApplication>

namespace brickyard {
namespace {

// The character overlays treat this stored sub-palette byte as transparent.
constexpr std::uint8_t kTransparentColourIndex = 0x0F;

// Checks the whole range at once, so a caller may index the result from 0 to count - 1 without
// another check.
const std::uint8_t* checkedBytes(const ImageBytes& rom, std::int64_t first, std::int64_t count) {
    const std::uint8_t* bytes = rom.find(first, count);
    if (bytes == nullptr) {
        throw Error(QCoreApplication::translate("brickyard::Errors",
                                                "Read outside the ROM image at offset %1")
                        .arg(first));
    }
    return bytes;
}

std::uint8_t tileNumber(const ImageBytes& rom, std::int64_t tileList, int index) {
    return *checkedBytes(rom, tileList + index, 1);
}

// Writes tile `number` at (x, y). Opaque: every pixel. Otherwise a pixel
// whose sub-palette byte is $0F keeps what was there.
void drawTile(QImage& bitmap, int x, int y, int subPalette, std::int64_t patternTable,
              std::uint8_t number, bool opaque, const TileSource& source) {
    // Widened to 64 bits before the sum, so a large table offset cannot overflow; an offset
    // outside the ROM is then caught by the read below.
    const std::int64_t tile = patternTable + static_cast<std::int64_t>(kTileBytes) * number;
    const std::uint8_t* planes = checkedBytes(source.rom, tile, kTileBytes);

    Colour colours[4];
    bool drawn[4];
    for (int i = 0; i < 4; ++i) {
        colours[i] = TileColour(source.levelPalettes, source.colours, subPalette, i);
        // The mask keeps the index within 0 to 31: sub-palette 9 is taken as 1 and reads entries 4
        // to 7. Transparency is decided by this stored byte, not by the final colour, so an opaque
        // pixel of the same colour is still drawn.
        const auto stored =
            source.levelPalettes[static_cast<std::size_t>((subPalette & 7) * 4 + i)];
        drawn[i] = opaque || stored != kTransparentColourIndex;
    }
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (int row = 0; row < kTileSize; ++row) {
        // Nothing clips here: the caller must keep the whole tile inside the bitmap, and the
        // bitmap's pixels must be as wide as Colour.
        auto* line = reinterpret_cast<Colour*>(bits + (y + row) * stride) + x;
        const unsigned low = planes[row];
        const unsigned high = planes[row + kTileSize];
        if (opaque) {
            for (int column = 0; column < kTileSize; ++column) {
                const int shift = 7 - column;
                // The leftmost pixel is the highest bit. The low plane gives bit 0 of the colour
                // index and the high plane bit 1, so low 0 with high 1 picks colours[2].
                line[column] = colours[(low >> shift & 1u) | (high >> shift & 1u) << 1];
            }
            continue;
        }
        for (int column = 0; column < kTileSize; ++column) {
            const int shift = 7 - column;
            const unsigned i = (low >> shift & 1u) | (high >> shift & 1u) << 1;
            if (drawn[i]) {
                line[column] = colours[i];
            }
        }
    }
}

// The list runs row by row, three rows deep: with two columns, row 1, column 1 is entry 3; with
// one column, row 1 is entry 1.
void drawCharacter(QImage& bitmap, int X, int Y, std::uint8_t Palette, std::int32_t TileList,
                   std::int32_t PatternTable, int columns, const TileSource& source) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint8_t number = tileNumber(source.rom, TileList, columns * r + c);
            drawTile(bitmap, X + kTileSize * c, Y + kTileSize * r, Palette, PatternTable, number,
                     false, source);
        }
    }
}

} // namespace

void DrawBlockGraphic(QImage& bitmap, const SheetDraw& draw, const TileSource& source) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c) {
            const std::uint8_t number = tileNumber(source.rom, draw.tileList, 2 * r + c);
            drawTile(bitmap, draw.x + kTileSize * c, draw.y + kTileSize * r, draw.palette,
                     draw.patternTable, number, true, source);
        }
    }
    // Painted over the fourth row just drawn, which works because opaque tiles replace every
    // pixel. All eight list entries are still read first, so they must lie in the ROM even when
    // the last two are replaced.
    if (draw.replaceBottom && !draw.useWholeList) {
        const int y = draw.y + 3 * kTileSize;
        drawTile(bitmap, draw.x, y, draw.palette, draw.patternTable, draw.bottomTile1, true,
                 source);
        drawTile(bitmap, draw.x + kTileSize, y, draw.palette, draw.patternTable, draw.bottomTile2,
                 true, source);
    }
}

void DrawNarrowCharacter(QImage& bitmap, int X, int Y, std::uint8_t Palette, std::int32_t TileList,
                         std::int32_t PatternTable, const TileSource& source) {
    drawCharacter(bitmap, X, Y, Palette, TileList, PatternTable, 1, source);
}

void DrawWideCharacter(QImage& bitmap, int X, int Y, std::uint8_t Palette, std::int32_t TileList,
                       std::int32_t PatternTable, const TileSource& source) {
    drawCharacter(bitmap, X, Y, Palette, TileList, PatternTable, 2, source);
}

std::optional<QImage> BuildBlockSheet(const RomLayout& layout, const TileSource& source) {
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; zero makes whatever no entry covers fully
    // transparent.
    sheet.fill(0);
    try {
        for (const SheetDraw& d : BlockSheetPlan(layout)) {
            switch (d.kind) {
            case SheetDraw::Kind::Block:
                DrawBlockGraphic(sheet, d, source);
                break;
            case SheetDraw::Kind::NarrowCharacter:
                DrawNarrowCharacter(sheet, d.x, d.y, d.palette, d.tileList, d.patternTable, source);
                break;
            case SheetDraw::Kind::WideCharacter:
                DrawWideCharacter(sheet, d.x, d.y, d.palette, d.tileList, d.patternTable, source);
                break;
            }
        }
    } catch (const Error&) {
        // One failed read drops the whole sheet, so a caller never gets a partly drawn one.
        // Exceptions other than Error pass through.
        return std::nullopt;
    }
    return sheet;
}

} // namespace brickyard
