/*
 * Checks the block sheet pixel by pixel against small ROM images built in memory. A test takes the
 * standard image from RomBuilder, changes bytes or layout fields, and hands it to Build, which
 * gives an empty result when no sheet can be made, or to Sheet, which turns that into a test
 * failure. At and SameRows then read the sheet by cell, while StandardColour works out the
 * expected colour from the fixture's own palette bytes. The last test leaves the sheet aside and
 * calls the three drawing routines directly on a bare bitmap.
 */
#include "core/graphics/BlockSheet.h"

#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include "support/RomBuilder.h"

namespace brickyard {
namespace {

using fixtures::RomBuilder;
namespace standard = fixtures::standard;

// The level palettes are read from the image anew on each call, so a test that overwrites palette
// bytes sees its change in the sheet.
std::optional<QImage> Build(const RomBuilder& rom,
                            const NESColourTable& colours = LoadDefaultPalette()) {
    const LevelPaletteBytes palettes =
        LoadLevelPalettes(rom.bytes(), rom.layout().LevelPaletteOffset);
    return BuildBlockSheet(rom.layout(), {rom.bytes(), palettes, colours});
}

// A missing sheet is reported without ending the test, since ADD_FAILURE carries on. The image
// returned then has the full sheet size but unset pixels, so later At calls stay inside it.
QImage Sheet(const RomBuilder& rom) {
    std::optional<QImage> sheet = Build(rom);
    if (!sheet) {
        ADD_FAILURE() << "no sheet";
        return QImage(kSheetWidth, kSheetHeight, QImage::Format_ARGB32);
    }
    return *sheet;
}

// Cells are 16 by 32 pixels, so pixel (4, 24) of cell (5, 1) is sheet pixel (5 * 16 + 4, 1 * 32 +
// 24) = (84, 56).
Colour At(const QImage& sheet, int column, int row, int x, int y) {
    return sheet.pixel(column * kCellWidth + x, row * kCellHeight + y);
}

// Pixel rows y0..y1 of two sheet cells are identical.
bool SameRows(const QImage& a, int ca, int ra, const QImage& b, int cb, int rb, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            if (At(a, ca, ra, x, y) != At(b, cb, rb, x, y)) {
                return false;
            }
        }
    }
    return true;
}

// The cells BuildBlockSheet draws; the rest of rows 2 and 3 are never shown.
bool Drawn(int column, int row) {
    // Rows 0 and 1 have a cell for each block type, row 2 holds four ladder variants of block 5,
    // and row 3 the one of block 1.
    return row < 2 || (row == 2 && column < 4) || (row == 3 && column == 0);
}

// The colour of 2-bit colour index i in sub-palette p of the standard image.
Colour StandardColour(int p, int i) {
    // Four bytes make a sub-palette: p = 5 and i = 1 pick byte 21, which in turn indexes the
    // default colour table. Changes a test makes to the palette in its own image do not show here.
    return LoadDefaultPalette()[standard::kLevelPalettes[static_cast<std::size_t>(4 * p + i)]];
}

TEST(BlockSheetTest, TilesArePlanarLowPlaneFirstLeftmostPixelInTopBit) {
    RomBuilder rom = RomBuilder::Standard();
    // Tile 7: row 0 low plane 0x55, high plane 0x33 -> indices 0,1,2,3,0,1,2,3.
    fixtures::TileBytes raw{};
    // 0x55 is 01010101 and 0x33 is 00110011, and the high plane of a row lies 8 bytes after its
    // low plane. Read from the top bit, the low plane gives 1 and the high plane 2: the second
    // pixel is 1 + 0 = 1, the third 0 + 2 = 2.
    raw[0] = 0x55;
    raw[8] = 0x33;
    rom.setBytes(standard::kPatternTable + 16 * 7, raw);
    rom.setTileList(standard::kNormalLists, {7, 7, 7, 7, 7, 7, 7, 7});
    const QImage sheet = Sheet(rom);
    const int indices[] = {0, 1, 2, 3, 0, 1, 2, 3};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(At(sheet, 0, 0, x, 0), StandardColour(0, indices[x])) << "x " << x;
        EXPECT_EQ(At(sheet, 0, 0, x, 1), StandardColour(0, 0)) << "x " << x;
    }
}

TEST(BlockSheetTest, EveryBlockAndItsBottomVariant) {
    const QImage sheet = Sheet(RomBuilder::Standard());
    for (int t = 0; t < kBlockTypes; ++t) {
        SCOPED_TRACE(t);
        const int p = standard::BlockSubPalette(t);
        const Colour block = StandardColour(p, standard::BlockColourIndex(t));
        EXPECT_TRUE(SameRows(sheet, t, 0, sheet, t, 1, 0, 23));
        for (int x = 0; x < kCellWidth; ++x) {
            EXPECT_EQ(At(sheet, t, 0, x, 24), block);
            EXPECT_EQ(At(sheet, t, 0, x, 31), block);
            const int bottom = x < 8 ? 2 : 3; // LadderBelowByte1 left, Byte2 right
            EXPECT_EQ(At(sheet, t, 1, x, 24), StandardColour(p, bottom));
            EXPECT_EQ(At(sheet, t, 1, x, 31), StandardColour(p, bottom));
        }
        // Characters cover rows 0..23 of both cells: narrow ones columns
        // 4..11 only, wide ones all 16.
        const bool narrow = t >= 11 && t <= 13;
        const bool wide = t >= 14;
        // The 0 for types below 11 is never compared, because covered stays false for them.
        const Colour character = t >= 11 ? StandardColour(standard::CharacterSubPalette(t),
                                                          standard::kCharacterColourIndex)
                                         : 0;
        for (int row = 0; row < 2; ++row) {
            for (const int y : {0, 23}) {
                for (int x = 0; x < kCellWidth; ++x) {
                    const bool covered = wide || (narrow && x >= 4 && x <= 11);
                    EXPECT_EQ(At(sheet, t, row, x, y), covered ? character : block)
                        << "row " << row << " x " << x << " y " << y;
                }
            }
        }
    }
}

TEST(BlockSheetTest, LadderVariantsOfTypes5And1) {
    RomBuilder rom = RomBuilder::Standard();
    // Drawn before the flag is set, because both sheets come from the same builder and must differ
    // in nothing else.
    const QImage apart = Sheet(rom);
    rom.layout().BlockTable[5].UseWholeTSABelow = true;
    const QImage whole = Sheet(rom);

    // (3, 2) is LadderBelow: tile rows 2 and 3 are ladder; with the whole
    // list its bottom row stays ladder, otherwise it takes the two bottom
    // tiles as (5, 1) does.
    EXPECT_TRUE(SameRows(apart, 3, 2, whole, 3, 2, 0, 23));
    EXPECT_TRUE(SameRows(apart, 3, 2, apart, 5, 1, 24, 31));
    EXPECT_TRUE(SameRows(whole, 3, 2, whole, 2, 2, 24, 31));
    // Shows that ladder tiles and replacement tiles look different; if they looked alike, the two
    // checks above would hold whatever the flag did.
    EXPECT_FALSE(SameRows(whole, 3, 2, whole, 5, 1, 24, 31));
    EXPECT_TRUE(SameRows(whole, 3, 2, whole, 2, 2, 16, 23));
    EXPECT_TRUE(SameRows(whole, 3, 2, whole, 5, 0, 0, 15));

    // The other join variants, against the cells that share their tiles.
    EXPECT_TRUE(SameRows(apart, 0, 2, apart, 2, 2, 0, 7));  // LadderAbove: ladder on top
    EXPECT_TRUE(SameRows(apart, 0, 2, apart, 5, 0, 8, 31)); // ... plain below
    EXPECT_TRUE(SameRows(apart, 1, 2, apart, 0, 2, 0, 23)); // LadderAbove, bottom replaced
    EXPECT_TRUE(SameRows(apart, 1, 2, apart, 5, 1, 24, 31));
    EXPECT_FALSE(SameRows(apart, 2, 2, apart, 5, 0, 0, 31)); // LadderAboveBelow
    EXPECT_FALSE(SameRows(apart, 0, 3, apart, 1, 0, 0, 31)); // block 1's LadderAboveBelow
    // The ladder tile is not solid: its top row begins with index 0 and then index 3. Reading both
    // pixels rules out a flat colour.
    EXPECT_EQ(At(apart, 0, 3, 1, 0), StandardColour(standard::BlockSubPalette(1), 3));
    EXPECT_EQ(At(apart, 0, 3, 0, 0), StandardColour(standard::BlockSubPalette(1), 0));
}

// Pairs of inputs that must draw the same sheet.
struct SameSheetCase {
    const char* name;
    std::function<void(RomBuilder&)> a;
    std::function<void(RomBuilder&)> b;
};

// Sub-palette numbers keep their low 3 bits, so 8 becomes 0 and 255 becomes 7. Colour indices keep
// their low 6 bits, so $4D becomes $0D and $FF becomes $3F. The other cases set layout fields that
// have no effect on the block types they are set on.
TEST(BlockSheetTest, InputsThatDrawTheSame) {
    const auto none = [](RomBuilder&) {};
    const SameSheetCase cases[] = {
        {"UseWholeTSABelow of types other than 5", none,
         [](RomBuilder& r) {
             // Type 5 is given false, which leaves it as the standard image has it; true would
             // change its LadderBelow cell.
             for (int t = 0; t < kBlockTypes; ++t) {
                 r.layout().BlockTable[static_cast<std::size_t>(t)].UseWholeTSABelow = t != 5;
             }
         }},
        {"ladder offsets of types other than 1 and 5", none,
         [](RomBuilder& r) {
             for (const int t : {0, 3, 11, 15}) {
                 BlockDefinition& b = r.layout().BlockTable[static_cast<std::size_t>(t)];
                 b.LadderAbove = standard::kBlock5LadderAboveBelow;
                 b.LadderBelow = standard::kBlock5LadderAboveBelow;
                 b.LadderAboveBelow = standard::kBlock5LadderAboveBelow;
             }
         }},
        {"character of a type without one", none,
         [](RomBuilder& r) {
             r.layout().BlockTable[10].CharacterOverlay = standard::kCharacterLists;
             r.layout().BlockTable[10].CharacterPal = 3;
         }},
        {"sub-palette 8 is sub-palette 0",
         [](RomBuilder& r) { r.layout().BlockTable[3].Palette = 0; },
         [](RomBuilder& r) { r.layout().BlockTable[3].Palette = 8; }},
        {"sub-palette 255 is sub-palette 7",
         [](RomBuilder& r) { r.layout().BlockTable[12].CharacterPal = 7; },
         [](RomBuilder& r) { r.layout().BlockTable[12].CharacterPal = 255; }},
        {"colour index $4D is $0D",
         [](RomBuilder& r) { r.setByte(standard::kLevelPalette + 2, 0x0D); },
         [](RomBuilder& r) { r.setByte(standard::kLevelPalette + 2, 0x4D); }},
        {"colour index $FF is $3F",
         [](RomBuilder& r) { r.setByte(standard::kLevelPalette + 7, 0x3F); },
         [](RomBuilder& r) { r.setByte(standard::kLevelPalette + 7, 0xFF); }},
    };
    for (const SameSheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        RomBuilder a = RomBuilder::Standard();
        RomBuilder b = RomBuilder::Standard();
        c.a(a);
        c.b(b);
        // Whole images are compared, so the cells that are never shown have to agree too.
        EXPECT_EQ(Sheet(a), Sheet(b));
    }
}

// A character pixel is left out because of the colour it ends up with, $0F, and not because of its
// index: index 3 is left out here just as index 0 is, while $0D and $0E are drawn. The block
// itself does draw $0F.
TEST(BlockSheetTest, OnlyCharactersSkipColour0F) {
    RomBuilder rom = RomBuilder::Standard();
    // Character sub-palette 6: $0F, $0D, $0E, $0F. Block 11's character
    // uses it with a tile striped in colour indices 0, 1, 2, 3.
    rom.setBytes(standard::kLevelPalette + 4 * 6, {0x0F, 0x0D, 0x0E, 0x0F});
    rom.setTile(standard::kSpritePatternTable, 1,
                fixtures::TileFromText({"00112233", "00112233", "00112233", "00112233", "00112233",
                                        "00112233", "00112233", "00112233"}));
    rom.setTileList(standard::kCharacterLists, {1, 1, 1});
    rom.layout().BlockTable[11].CharacterPal = 6;
    // Block 12 is drawn with sub-palette 6 in colour index 0: $0F.
    const QImage sheet = Sheet(rom);

    const NESColourTable colours = LoadDefaultPalette();
    const Colour block11 = StandardColour(5, 1);
    const Colour expected[8] = {block11,       block11,       colours[0x0D], colours[0x0D],
                                colours[0x0E], colours[0x0E], block11,       block11};
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(At(sheet, 11, row, 4 + x, 5), expected[x]) << "x " << x;
            EXPECT_EQ(At(sheet, 11, row, 4 + x, 20), expected[x]) << "x " << x;
        }
    }
    EXPECT_EQ(At(sheet, 12, 0, 0, 30), colours[0x0F]);
    EXPECT_EQ(At(sheet, 12, 0, 0, 30), 0xFF050505u);
}

TEST(BlockSheetTest, WideCharacterUsesBothColumnsOfItsList) {
    RomBuilder rom = RomBuilder::Standard();
    rom.setTile(standard::kSpritePatternTable, 1, fixtures::SolidTile(1));
    // Character lists lie 8 bytes apart from type 11 on, so the one for type 14 starts 3 * 8 = 24
    // bytes in.
    const std::int32_t list = standard::kCharacterLists + 8 * 3; // block 14
    // Entries go left to right, then down: rows (0, 1), (1, 0), (0, 1). Read column by column they
    // would give (0, 0), (1, 0), (1, 1), and the expected table would not match.
    rom.setTileList(list, {0, 1, 1, 0, 0, 1});
    const QImage sheet = Sheet(rom);
    const int p = standard::CharacterSubPalette(14);
    const int expected[3][2] = {{3, 1}, {1, 3}, {3, 1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(At(sheet, 14, 0, 8 * c + 3, 8 * r + 3), StandardColour(p, expected[r][c]))
                << "tile row " << r << " column " << c;
        }
    }
}

// Several offsets leave just one byte too few: a block list needs 8 bytes and end - 7 leaves 7, a
// narrow character needs 3 and gets 2, a wide one needs 6 and gets 5, and a 16-byte tile at end -
// 15 gets 15. One failed read withholds the whole sheet.
TEST(BlockSheetTest, NoSheetWhenAReadFallsOutside) {
    constexpr auto end = static_cast<std::int32_t>(standard::kSize);
    const struct {
        const char* name;
        std::function<void(RomBuilder&)> change;
    } cases[] = {
        {"block tile list", [](RomBuilder& r) { r.layout().BlockTable[7].Normal = end - 4; }},
        {"negative tile list", [](RomBuilder& r) { r.layout().BlockTable[7].Normal = -1; }},
        {"tile past the table", [](RomBuilder& r) { r.setByte(standard::kNormalLists + 3, 0xC0); }},
        {"bottom tile past the table",
         [](RomBuilder& r) { r.layout().BlockTable[2].LadderBelowByte2 = 0xFF; }},
        {"block 5 LadderBelow list",
         [](RomBuilder& r) { r.layout().BlockTable[5].LadderBelow = end - 7; }},
        {"narrow character list",
         [](RomBuilder& r) { r.layout().BlockTable[13].CharacterOverlay = end - 2; }},
        {"wide character list",
         [](RomBuilder& r) { r.layout().BlockTable[15].CharacterOverlay = end - 5; }},
        {"sprite table past the end",
         [](RomBuilder& r) { r.layout().SpritePatternTable = end - 15; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RomBuilder rom = RomBuilder::Standard();
        c.change(rom);
        EXPECT_FALSE(Build(rom).has_value());
    }
}

TEST(BlockSheetTest, PaletteChangeRecoloursButKeepsShape) {
    const RomBuilder rom = RomBuilder::Standard();
    const NESColourTable colours = LoadDefaultPalette();
    NESColourTable inverted = colours;
    for (Colour& c : inverted) {
        // Flips red, green and blue and leaves alpha alone. Distinct colours stay distinct, so a
        // pixel taken from another colour still fails the comparison.
        c ^= 0x00FFFFFFu;
    }
    const std::optional<QImage> first = Build(rom, colours);
    const std::optional<QImage> again = Build(rom, colours);
    const std::optional<QImage> recoloured = Build(rom, inverted);
    ASSERT_TRUE(first && again && recoloured);
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            if (!Drawn(x / kCellWidth, y / kCellHeight)) {
                continue;
            }
            // ASSERT stops at the first wrong pixel instead of reporting thousands.
            ASSERT_EQ(again->pixel(x, y), first->pixel(x, y)) << x << "," << y;
            ASSERT_EQ(recoloured->pixel(x, y), first->pixel(x, y) ^ 0x00FFFFFFu) << x << "," << y;
        }
    }
}

TEST(BlockSheetTest, DrawRoutinesWriteOnlyTheirArea) {
    const RomBuilder rom = RomBuilder::Standard();
    const LevelPaletteBytes palettes = standard::kLevelPalettes;
    const NESColourTable colours = LoadDefaultPalette();
    const TileSource source{rom.bytes(), palettes, colours};
    // Must differ from whatever the routines write, or a written pixel would count as untouched;
    // its alpha of 0x12 sets it apart from opaque colours.
    const Colour background = 0x12345678;

    struct Case {
        const char* name;
        std::function<void(QImage&)> draw;
        QRect area;
    };
    const Case cases[] = {
        {"block",
         [&](QImage& b) {
             // Placed at (3, 5), the 16 by 32 block ends at (18, 36): off the 8-pixel grid, and
             // with background left on each side of the 40 by 40 bitmap.
             SheetDraw draw;
             draw.x = 3;
             draw.y = 5;
             draw.tileList = standard::kNormalLists;
             draw.patternTable = standard::kPatternTable;
             draw.replaceBottom = true;
             draw.bottomTile1 = 2;
             draw.bottomTile2 = 3;
             DrawBlockGraphic(b, draw, source);
         },
         QRect(3, 5, 16, 32)},
        {"narrow character",
         [&](QImage& b) {
             DrawNarrowCharacter(b, 3, 5, 3, standard::kCharacterLists,
                                 standard::kSpritePatternTable, source);
         },
         QRect(3, 5, 8, 24)},
        {"wide character",
         [&](QImage& b) {
             DrawWideCharacter(b, 3, 5, 3, standard::kCharacterLists, standard::kSpritePatternTable,
                               source);
         },
         QRect(3, 5, 16, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage bitmap(40, 40, QImage::Format_ARGB32);
        bitmap.fill(background);
        c.draw(bitmap);
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const bool inside = c.area.contains(x, y);
                // Works both ways: a pixel outside the area must keep the background and one
                // inside must lose it. For the characters this needs colours other than $0F, since
                // those pixels would be left out.
                EXPECT_EQ(bitmap.pixel(x, y) != background, inside) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace brickyard
