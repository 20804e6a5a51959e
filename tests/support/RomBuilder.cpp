/*
 * Builds a made-up game image in memory along with the layout that tells where its parts lie.
 * Writes go through at(), which checks the bounds; the setters for phases, palettes and lives look
 * their offsets up in the layout, so those must be stored there first. The same layout can be
 * written out as description text and parsed into an IniFile. Standard() uses all the setters to
 * make one complete image with known phases, tiles and block lists.
 */
#include "RomBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brickyard::fixtures {
namespace {

QString hexText(std::int32_t value) {
    // The cast makes a negative offset come out as its 32-bit pattern: -1 gives FFFFFFFF, not -1.
    return QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
}

} // namespace

// Spreads each two-bit colour index over two planes: bit 0 goes into byte y and bit 1 into byte y
// + 8, with the leftmost pixel in the highest bit. The row 03000030 has both bits set at x = 1 and
// x = 6, so both of its bytes are 0x40 | 0x02 = 0x42. Index bits above the lowest two are dropped.
TileBytes EncodeTile(const TilePixels& pixels) {
    TileBytes bytes{};
    for (std::size_t y = 0; y < 8; ++y) {
        for (std::size_t x = 0; x < 8; ++x) {
            const unsigned i = pixels[y][x] & 3u;
            const auto bit = static_cast<std::uint8_t>(0x80u >> x);
            if (i & 1u) {
                bytes[y] |= bit;
            }
            if (i & 2u) {
                bytes[y + 8] |= bit;
            }
        }
    }
    return bytes;
}

TilePixels SolidTile(std::uint8_t i) {
    TilePixels pixels{};
    for (auto& row : pixels) {
        row.fill(i);
    }
    return pixels;
}

// Turns eight strings of eight digits into pixels, top row first. A wrong count or a character
// outside 0 to 3 throws, so a mistyped tile cannot pass as a different picture.
TilePixels TileFromText(std::initializer_list<std::string_view> rows) {
    if (rows.size() != 8) {
        throw std::invalid_argument("a tile has 8 rows");
    }
    TilePixels pixels{};
    std::size_t y = 0;
    for (const std::string_view row : rows) {
        if (row.size() != 8) {
            throw std::invalid_argument("a tile row has 8 pixels: " + std::string(row));
        }
        for (std::size_t x = 0; x < 8; ++x) {
            if (row[x] < '0' || row[x] > '3') {
                throw std::invalid_argument("colour indices are 0..3: " + std::string(row));
            }
            pixels[y][x] = static_cast<std::uint8_t>(row[x] - '0');
        }
        ++y;
    }
    return pixels;
}

// Fills the whole grid, then sets the cells in the order given, so the later one wins when two
// name the same place.
LevelGrid GridWith(std::initializer_list<GridCell> cells, std::uint8_t fill) {
    LevelGrid grid;
    grid.fill(fill);
    for (const GridCell& cell : cells) {
        if (cell.row < 0 || cell.row >= kGridRows || cell.column < 0 ||
            cell.column >= kGridColumns) {
            throw std::out_of_range("grid cell outside 8 x 12");
        }
        // The grid is stored row by row: with 12 columns, row 2, column 2 is entry 2 * 12 + 2 =
        // 26.
        grid[static_cast<std::size_t>(cell.row * kGridColumns + cell.column)] = cell.type;
    }
    return grid;
}

RomBuilder::RomBuilder(std::size_t size) : bytes_(size, 0) {}

// Gives the place to write `count` bytes, or throws when they do not all fit. The negative case is
// tested first because the cast would turn it into a huge number. The pointer holds only until the
// image is resized.
std::uint8_t* RomBuilder::at(std::int64_t offset, std::size_t count) {
    if (offset < 0 || static_cast<std::uint64_t>(offset) + count > bytes_.size()) {
        throw std::out_of_range("RomBuilder: write of " + std::to_string(count) +
                                " bytes at offset " + std::to_string(offset) +
                                " falls outside the image of " + std::to_string(bytes_.size()) +
                                " bytes");
    }
    return bytes_.data() + offset;
}

RomBuilder& RomBuilder::setByte(std::int64_t offset, std::uint8_t value) {
    *at(offset, 1) = value;
    return *this;
}

RomBuilder& RomBuilder::setBytes(std::int64_t offset, std::span<const std::uint8_t> bytes) {
    // at() is evaluated before the copy starts, so a range that does not fit throws with nothing
    // written.
    std::copy(bytes.begin(), bytes.end(), at(offset, bytes.size()));
    return *this;
}

RomBuilder& RomBuilder::setBytes(std::int64_t offset, std::initializer_list<std::uint8_t> bytes) {
    // The span is spelled out to reach the other overload; passing `bytes` itself would call this
    // function again without end.
    return setBytes(offset, std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

RomBuilder& RomBuilder::setTile(std::int64_t patternTable, std::uint8_t number,
                                const TilePixels& pixels) {
    const TileBytes tile = EncodeTile(pixels);
    // A tile takes 16 bytes, so tile 3 starts 48 bytes into its table.
    return setBytes(patternTable + std::int64_t{16} * number, tile);
}

RomBuilder& RomBuilder::setTileList(std::int64_t offset,
                                    std::initializer_list<std::uint8_t> tiles) {
    return setBytes(offset, tiles);
}

RomBuilder& RomBuilder::setPhase(int phase, const LevelGrid& grid) {
    // Packed by hand so that the codec's tests do not lean on the codec.
    std::array<std::uint8_t, kLevelBytes> packed{};
    for (std::size_t k = 0; k < packed.size(); ++k) {
        // The first cell of a pair goes into the high four bits: types 1 and 2 pack to 0x12. The
        // masks keep a type above 15 from spilling into its neighbour.
        packed[k] = static_cast<std::uint8_t>((grid[2 * k] & 0x0F) << 4 | (grid[2 * k + 1] & 0x0F));
    }
    return setPhaseBytes(phase, packed);
}

RomBuilder& RomBuilder::setPhaseBytes(int phase,
                                      std::span<const std::uint8_t, kLevelBytes> packed) {
    // The bound is the size of the offset table, not the layout's NumberOfLevels, so a phase
    // beyond the described ones can be written as well.
    if (phase < 0 || phase >= kMaxLevels) {
        throw std::out_of_range("RomBuilder: phase " + std::to_string(phase));
    }
    return setBytes(layout_.LevelOffsets[static_cast<std::size_t>(phase)], packed);
}

RomBuilder& RomBuilder::setLevelPalettes(const LevelPaletteBytes& palettes) {
    return setBytes(layout_.LevelPaletteOffset, palettes);
}

RomBuilder& RomBuilder::setStartingLives(std::uint8_t lives) {
    return setByte(layout_.StartingLivesOffset, lives);
}

RomBuilder& RomBuilder::resize(std::size_t size) {
    // Growth adds zero bytes at the end. The layout is left alone, so after shrinking it may hold
    // offsets past the end, and setters that use those throw.
    bytes_.resize(size, 0);
    return *this;
}

// Writes the layout as INI text through small helpers: key and section both end in line, which
// adds the caller's line break. Offsets are hexadecimal without a prefix, while the level count
// and CharacterPal are decimal.
QString RomBuilder::descriptionText(QStringView lineBreak) const {
    QString text;
    const auto line = [&text, lineBreak](const QString& content) {
        text += content;
        text += lineBreak;
    };
    const auto key = [&line](const char* name, const QString& value) {
        line(QString::fromLatin1(name) + u'=' + value);
    };
    const auto section = [&line](const QString& name) {
        line(QString());
        line(u'[' + name + u']');
    };

    text += u"; Synthetic test image";
    text += lineBreak;
    section(QStringLiteral("General"));
    key("NumberOfLevels", QString::number(layout_.NumberOfLevels));
    key("StartingLives", hexText(layout_.StartingLivesOffset));
    // The clamp keeps the loop inside the offset table. The NumberOfLevels key above still shows
    // the number as stored, even -1 or one that is too large.
    const int levels = std::clamp(layout_.NumberOfLevels, 0, kMaxLevels);
    for (int n = 0; n < levels; ++n) {
        section(QStringLiteral("Level%1").arg(n));
        key("Offset", hexText(layout_.LevelOffsets[static_cast<std::size_t>(n)]));
    }
    section(QStringLiteral("Palette"));
    key("LevelPalette", hexText(layout_.LevelPaletteOffset));
    section(QStringLiteral("PatternTable"));
    key("PatternTableStart", hexText(layout_.PatternTableStart));
    key("SpritePatternTable", hexText(layout_.SpritePatternTable));
    for (int t = 0; t < kBlockTypes; ++t) {
        const BlockDefinition& b = layout_.BlockTable[static_cast<std::size_t>(t)];
        section(QStringLiteral("Block%1").arg(t));
        key("Normal", hexText(b.Normal));
        key("LadderBelow", hexText(b.LadderBelow));
        key("LadderBelowByte1", hexText(b.LadderBelowByte1));
        key("LadderBelowByte2", hexText(b.LadderBelowByte2));
        key("UseWholeTSABelow", b.UseWholeTSABelow ? QStringLiteral("1") : QStringLiteral("0"));
        key("LadderAboveBelow", hexText(b.LadderAboveBelow));
        key("LadderAbove", hexText(b.LadderAbove));
        key("Palette", hexText(b.Palette));
        key("CharacterOverlay", hexText(b.CharacterOverlay));
        key("CharacterPal", QString::number(b.CharacterPal));
        // A block without a name gets no Name key at all, rather than an empty one.
        if (!b.Name.isEmpty()) {
            key("Name", b.Name);
        }
    }
    return text;
}

IniFile RomBuilder::description() const {
    return IniFile::FromText(descriptionText());
}

namespace standard {

LevelGrid StandardGrid(int phase) {
    switch (phase) {
    case 0: {
        LevelGrid grid{};
        for (std::size_t i = 0; i < grid.size(); ++i) {
            // Counts through the block types cell by cell and starts again at 0 after the last
            // one.
            grid[i] = static_cast<std::uint8_t>(i % kBlockTypes);
        }
        return grid;
    }
    case 1:
        // A run of three 5s; three 1s on a 5; a 5 on top over a 1; a 1 over
        // a 5 in the bottom row.
        return GridWith({{2, 2, 5},
                         {3, 2, 5},
                         {4, 2, 5},
                         {3, 5, 1},
                         {4, 5, 1},
                         {5, 5, 1},
                         {6, 5, 5},
                         {0, 8, 5},
                         {1, 8, 1},
                         {6, 10, 1},
                         {7, 10, 5}});
    case 2: {
        LevelGrid grid{};
        // Rows are stored top to bottom, so the last kGridColumns entries are the bottom row; the
        // others stay 0.
        std::fill(grid.end() - kGridColumns, grid.end(), std::uint8_t{15});
        return grid;
    }
    default:
        throw std::out_of_range("the standard image has 3 phases");
    }
}

} // namespace standard

RomBuilder RomBuilder::Standard() {
    using namespace standard;
    RomBuilder rom(kSize);
    // This refers to the builder's own layout, so the setters called on `rom` see each offset as
    // soon as it is stored here.
    RomLayout& layout = rom.layout();

    // An iNES-looking header, never read by the editor.
    rom.setBytes(0, {'N', 'E', 'S', 0x1A, 2, 1});

    layout.NumberOfLevels = kPhases;
    for (int p = 0; p < kPhases; ++p) {
        // Must come before setPhase, which looks the offset up. The phases lie end to end,
        // kLevelBytes apart.
        layout.LevelOffsets[static_cast<std::size_t>(p)] = kFirstPhase + kLevelBytes * p;
        rom.setPhase(p, StandardGrid(p));
    }
    layout.LevelPaletteOffset = kLevelPalette;
    rom.setLevelPalettes(kLevelPalettes);
    layout.StartingLivesOffset = kStartingLives;
    rom.setStartingLives(kStartingLivesValue);

    layout.PatternTableStart = kPatternTable;
    for (std::uint8_t i = 0; i < 4; ++i) {
        // Tile i is filled with colour index i, so a tile list can ask for a flat colour by using
        // its index as the tile number.
        rom.setTile(kPatternTable, i, SolidTile(i));
    }
    rom.setTile(kPatternTable, kLadderTile,
                TileFromText({"03000030", "03333330", "03000030", "03000030", "03000030",
                              "03333330", "03000030", "03000030"}));
    layout.SpritePatternTable = kSpritePatternTable;
    rom.setTile(kSpritePatternTable, 0, SolidTile(kCharacterColourIndex));

    for (int t = 0; t < kBlockTypes; ++t) {
        BlockDefinition& b = layout.BlockTable[static_cast<std::size_t>(t)];
        // Each block gets one list of eight equal tiles, and every case with or without a ladder
        // points at it at first. The special cases for blocks 1 and 5 and the overlays follow
        // after this loop, which would otherwise overwrite them.
        const std::int32_t list = kNormalLists + 8 * t;
        const auto tile = static_cast<std::uint8_t>(BlockColourIndex(t));
        rom.setTileList(list, {tile, tile, tile, tile, tile, tile, tile, tile});
        b.Normal = list;
        b.LadderBelow = list;
        b.LadderAboveBelow = list;
        b.LadderAbove = list;
        b.CharacterOverlay = list;
        b.LadderBelowByte1 = kBottomTile1;
        b.LadderBelowByte2 = kBottomTile2;
        b.Palette = BlockSubPalette(t);
    }

    constexpr std::uint8_t L = kLadderTile;
    constexpr auto c5 = static_cast<std::uint8_t>(BlockColourIndex(5));
    BlockDefinition& b5 = layout.BlockTable[5];
    // The three lists of block 5 put the ladder tile in different places: the first two entries,
    // all eight, or the last four. That makes it visible which list was used.
    rom.setTileList(kBlock5LadderAbove, {L, L, c5, c5, c5, c5, c5, c5});
    b5.LadderAbove = kBlock5LadderAbove;
    rom.setTileList(kBlock5LadderAboveBelow, {L, L, L, L, L, L, L, L});
    b5.LadderAboveBelow = kBlock5LadderAboveBelow;
    rom.setTileList(kBlock5LadderBelow, {c5, c5, c5, c5, L, L, L, L});
    b5.LadderBelow = kBlock5LadderBelow;
    rom.setTileList(kBlock1LadderAboveBelow, {L, L, L, L, L, L, L, L});
    layout.BlockTable[1].LadderAboveBelow = kBlock1LadderAboveBelow;

    for (int t = 11; t < kBlockTypes; ++t) {
        BlockDefinition& b = layout.BlockTable[static_cast<std::size_t>(t)];
        // Replaces the shared list as the overlay from type 11 on. Lists start 8 bytes apart but
        // hold six tiles: type 12 begins at kCharacterLists + 8, after two bytes that its
        // neighbour leaves unwritten.
        const std::int32_t list = kCharacterLists + 8 * (t - 11);
        rom.setTileList(list, {0, 0, 0, 0, 0, 0});
        b.CharacterOverlay = list;
        b.CharacterPal = CharacterSubPalette(t);
    }
    return rom;
}

} // namespace brickyard::fixtures
