#include "demo/DemoImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "core/Crc32.h"
#include "core/rom/BlockSheetPlan.h"
#include "demo/DemoPhases.h"
#include "demo/DemoProgramBytes.h"
#include "demo/DemoTiles.h"

namespace brickyard {
namespace {

using demo::DemoGraphics;
using demo::TileList;

// iNES: "NES" EOF, PRG size in 16 KiB units, CHR size in 8 KiB units, then
// flags (mapper 0, horizontal mirroring) and zero padding.
constexpr int kHeaderBytes = 16;
constexpr int kPrgBanks = 2;
constexpr int kChrBanks = 1;
constexpr int kPrgBytes = kPrgBanks * 16 * 1024;
static_assert(kDemoImageSize == kHeaderBytes + kPrgBytes + kChrBanks * 8 * 1024);

// File offsets. PRG starts right after the header and is seen by the CPU at
// $8000, so file offset 0x10 + a is CPU address $8000 + a.
constexpr int kStartingLivesOffset = 0x0110; // $8100
constexpr int kLevelPaletteOffset = 0x0120;  // $8110
constexpr int kTileListsOffset = 0x0210;     // $8200
constexpr int kPhasesOffset = 0x1010;        // $9000
constexpr int kPhaseTableOffset = 0x3E10;    // $BE00: where each phase lies, then digits
constexpr int kProgramTableOffset = 0x3F10;  // $BF00: what the program draws from
// The most enemies the description's rules allow a phase.
constexpr int kDemoEnemiesMax = 6;
constexpr int kProgramOffset = 0x4010; // $C000-$FFFF: the program, vectors included
static_assert(kProgramOffset + static_cast<int>(kDemoProgramBytes.size()) ==
              kHeaderBytes + kPrgBytes);
static_assert(kPhasesOffset + kMaxLevels * kLevelBytes <= kProgramTableOffset);
// CHR: characters first, then blocks (the description's usual defaults).
constexpr int kSpritePatternsOffset = kHeaderBytes + kPrgBytes; // 0x8010
constexpr int kBlockPatternsOffset = kSpritePatternsOffset + demo::kPatternTableBytes;

constexpr std::uint8_t kStartingLives = 5;
// The RAM bytes the program shows ([Play] in the description).
constexpr std::uint16_t kPlayedPhaseAddress = 0x0500;
constexpr std::uint16_t kLivesAddress = 0x0501;
// The program sets both at once after a restart; a frame later they stay.
constexpr int kSetAfterFrames = 3;
// Unused PRG reads as an erased EPROM.
constexpr std::uint8_t kUnusedPrg = 0xFF;

struct DemoBuild {
    ByteArray image;
    RomLayout layout;
};

class ImageWriter {
public:
    ImageWriter() : image_(kDemoImageSize, 0) {
        std::fill(image_.begin() + kHeaderBytes, image_.begin() + kHeaderBytes + kPrgBytes,
                  kUnusedPrg);
    }

    template <typename Bytes> void put(int offset, const Bytes& bytes) {
        std::copy(std::begin(bytes), std::end(bytes), image_.begin() + offset);
    }

    // Stores a tile list in the tile list area, each on an 8-byte boundary.
    std::int32_t addTileList(const TileList& list) {
        const int offset = nextList_;
        put(offset, list);
        nextList_ += static_cast<int>((list.size() + 7) / 8 * 8);
        return offset;
    }

    ByteArray take() { return std::move(image_); }

private:
    ByteArray image_;
    int nextList_ = kTileListsOffset;
};

// CPU address of a file offset in PRG.
std::uint16_t cpuAddress(std::int32_t offset) {
    return static_cast<std::uint16_t>(0x8000 + offset - kHeaderBytes);
}

// The first tile of the pattern table that is colour 0 only: the program
// fills the screen around the level with it.
std::uint8_t blankTile(const ByteArray& patterns) {
    for (int tile = 0; tile < 256; ++tile) {
        const auto first = patterns.begin() + tile * kTileBytes;
        if (std::all_of(first, first + kTileBytes, [](std::uint8_t b) { return b == 0; })) {
            return static_cast<std::uint8_t>(tile);
        }
    }
    return 0;
}

// The table at $BF00 that the program (program/DemoProgram.s, which lists
// its fields) draws phase 1 from: the description's offsets as CPU
// addresses, one array of 16 bytes a field of the block table.
std::array<std::uint8_t, 256> programTable(const RomLayout& layout, std::uint8_t blank) {
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    const auto put16 = [&table](int at, std::uint16_t value) {
        table[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value & 0xFF);
        table[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(value >> 8);
    };
    put16(0, cpuAddress(layout.LevelOffsets[0]));
    put16(2, cpuAddress(layout.LevelPaletteOffset));
    table[4] = blank;
    // PPUCTRL: bit 4 the blocks' pattern table, bit 3 the characters'.
    const auto half = [](std::int32_t patterns) {
        return (patterns - kSpritePatternsOffset) / demo::kPatternTableBytes;
    };
    table[5] = static_cast<std::uint8_t>(half(layout.PatternTableStart) << 4 |
                                         half(layout.SpritePatternTable) << 3);
    table[6] = static_cast<std::uint8_t>(layout.NumberOfLevels);
    put16(7, cpuAddress(layout.StartingLivesOffset));
    const auto field = [&table](int array, int type, std::uint8_t value) {
        table[static_cast<std::size_t>(0x10 * array + type)] = value;
    };
    for (int t = 0; t < kBlockTypes; ++t) {
        const BlockDefinition& b = layout.BlockTable[static_cast<std::size_t>(t)];
        int array = 1;
        for (const std::int32_t list :
             {b.Normal, b.LadderBelow, b.LadderAboveBelow, b.LadderAbove}) {
            field(array++, t, static_cast<std::uint8_t>(cpuAddress(list) & 0xFF));
            field(array++, t, static_cast<std::uint8_t>(cpuAddress(list) >> 8));
        }
        field(9, t, b.LadderBelowByte1);
        field(10, t, b.LadderBelowByte2);
        field(11, t, b.UseWholeTSABelow ? 1 : 0);
        field(12, t, b.Palette);
        field(13, t, static_cast<std::uint8_t>(cpuAddress(b.CharacterOverlay) & 0xFF));
        field(14, t, static_cast<std::uint8_t>(cpuAddress(b.CharacterOverlay) >> 8));
        field(15, t, b.CharacterPal);
    }
    return table;
}

// The table at $BE00: each phase's CPU address, low bytes from $BE00 and
// high bytes from $BE80, then the digit tiles at $BEF0.
std::array<std::uint8_t, 256> phaseTable(const RomLayout& layout,
                                         const std::array<std::uint8_t, 10>& digits) {
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    for (int n = 0; n < layout.NumberOfLevels; ++n) {
        const std::uint16_t address = cpuAddress(layout.LevelOffsets[static_cast<std::size_t>(n)]);
        table[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(address & 0xFF);
        table[static_cast<std::size_t>(0x80 + n)] = static_cast<std::uint8_t>(address >> 8);
    }
    std::copy(digits.begin(), digits.end(), table.begin() + 0xF0);
    return table;
}

DemoBuild build() {
    const DemoGraphics g = demo::MakeDemoGraphics();
    ImageWriter out;
    RomLayout layout;

    const std::uint8_t header[kHeaderBytes] = {'N', 'E', 'S', 0x1A, kPrgBanks, kChrBanks};
    out.put(0, header);

    // The program that shows phase 1 as the editor draws it.
    out.put(kProgramOffset, kDemoProgramBytes);

    out.put(kStartingLivesOffset, std::array{kStartingLives});
    layout.StartingLivesOffset = kStartingLivesOffset;
    out.put(kLevelPaletteOffset, g.levelPalettes);
    layout.LevelPaletteOffset = kLevelPaletteOffset;

    out.put(kSpritePatternsOffset, g.spritePatterns);
    out.put(kBlockPatternsOffset, g.blockPatterns);
    layout.SpritePatternTable = kSpritePatternsOffset;
    layout.PatternTableStart = kBlockPatternsOffset;

    for (int t = 0; t < kBlockTypes; ++t) {
        const demo::DemoBlockArt& art = g.blocks[static_cast<std::size_t>(t)];
        BlockDefinition& block = layout.BlockTable[static_cast<std::size_t>(t)];
        block.Normal = out.addTileList(art.normal);
        block.LadderBelow = block.LadderAboveBelow = block.LadderAbove = block.Normal;
        block.CharacterOverlay = block.Normal;
        block.LadderBelowByte1 = art.ladderBelowTile1;
        block.LadderBelowByte2 = art.ladderBelowTile2;
        block.Palette = art.palette;
        block.CharacterPal = art.characterPalette;
        block.Name = QString::fromLatin1(demo::DemoBlockName(t));
        block.LocalizedNames = demo::DemoLocalizedBlockNames(t);
    }
    BlockDefinition& ladder = layout.BlockTable[demo::kLadder];
    ladder.LadderAboveBelow = out.addTileList(g.ladderAboveBelow);
    BlockDefinition& shaft = layout.BlockTable[demo::kLadderShaft];
    shaft.LadderAbove = out.addTileList(g.shaftAbove);
    shaft.LadderBelow = out.addTileList(g.shaftBelow);
    shaft.LadderAboveBelow = out.addTileList(g.shaftAboveBelow);
    shaft.UseWholeTSABelow = true;
    for (int t = 0; t < kBlockTypes; ++t) {
        const demo::DemoBlockArt& art = g.blocks[static_cast<std::size_t>(t)];
        if (!art.character.empty()) {
            layout.BlockTable[static_cast<std::size_t>(t)].CharacterOverlay =
                out.addTileList(art.character);
        }
    }

    // Rules every phase meets but the crowded one.
    layout.Rules.blocks[demo::kDoor].max = 4;
    layout.Rules.groups.push_back(
        {1, TypeSet({demo::kRobot, demo::kGhost, demo::kSpiky, demo::kCrab, demo::kFirebird}),
         kDemoEnemiesMax, QStringLiteral("enemies")});
    layout.Rules.required = TypeSet({demo::kLadder, demo::kLadderShaft});

    const std::vector<LevelGrid> phases = demo::MakeDemoPhases();
    layout.NumberOfLevels = static_cast<std::int32_t>(phases.size());
    for (std::size_t n = 0; n < phases.size(); ++n) {
        const int offset = kPhasesOffset + static_cast<int>(n) * kLevelBytes;
        std::array<std::uint8_t, kLevelBytes> packed{};
        StoreLevel(phases[n], packed);
        out.put(offset, packed);
        layout.LevelOffsets[n] = offset;
    }
    static_assert(kMaxLevels <= 0x80);
    out.put(kPhaseTableOffset, phaseTable(layout, g.digits));
    out.put(kProgramTableOffset, programTable(layout, blankTile(g.blockPatterns)));
    layout.Play.phaseAddress = kPlayedPhaseAddress;
    layout.Play.livesAddress = kLivesAddress;
    layout.Play.setAfterFrames = kSetAfterFrames;
    return {out.take(), layout};
}

QString hex(std::int32_t value, int digits) {
    return QStringLiteral("%1")
        .arg(static_cast<std::uint32_t>(value), digits, 16, QChar(u'0'))
        .toUpper();
}

} // namespace

ByteArray MakeDemoImage() {
    return build().image;
}

RomLayout DemoLayout() {
    return build().layout;
}

QString DemoDescriptionText() {
    const DemoBuild demo = build();
    const RomLayout& layout = demo.layout;
    QString text = QStringLiteral(
        "; Brickyard ROM description: where the phases, palettes, tiles and block\n"
        "; pictures lie in Brickyard's demo image, demo.nes, which Brickyard builds\n"
        "; from its own drawings, and names it by its size and CRC-32. To edit your\n"
        "; own dump of Wrecking Crew, put a description that names your dump beside\n"
        "; this one: Brickyard opens each image with the description naming it.\n"
        "; Offsets are file offsets in hexadecimal, the 16-byte iNES header included.\n");
    const auto section = [&text](const QString& name) {
        text += QStringLiteral("\n[%1]\n").arg(name);
    };
    const auto key = [&text](QAnyStringView name, const QString& value) {
        text += QStringLiteral("%1=%2\n").arg(name.toString(), value);
    };

    section(QStringLiteral("General"));
    key("Size", QString::number(demo.image.size(), 16).toUpper());
    key("CRC32", hex(static_cast<std::int32_t>(Crc32(demo.image)), 8));
    key("NumberOfLevels", QString::number(layout.NumberOfLevels));
    key("StartingLives", hex(layout.StartingLivesOffset, 4));
    for (int n = 0; n < layout.NumberOfLevels; ++n) {
        section(QStringLiteral("Level%1").arg(n));
        key("Offset", hex(layout.LevelOffsets[static_cast<std::size_t>(n)], 4));
    }
    section(QStringLiteral("Palette"));
    key("LevelPalette", hex(layout.LevelPaletteOffset, 4));
    section(QStringLiteral("PatternTable"));
    key("PatternTableStart", hex(layout.PatternTableStart, 4));
    key("SpritePatternTable", hex(layout.SpritePatternTable, 4));
    // How a linked emulator starts the demo's program on a phase: the
    // program shows the phase and lives these RAM bytes hold.
    section(QStringLiteral("Play"));
    key("PhaseAddress", hex(*layout.Play.phaseAddress, 4));
    key("LivesAddress", hex(*layout.Play.livesAddress, 4));
    key("SetAfterFrames", QString::number(*layout.Play.setAfterFrames));

    for (int t = 0; t < kBlockTypes; ++t) {
        const BlockDefinition& b = layout.BlockTable[static_cast<std::size_t>(t)];
        section(QStringLiteral("Block%1").arg(t));
        key("Normal", hex(b.Normal, 4));
        key("LadderBelow", hex(b.LadderBelow, 4));
        key("LadderBelowByte1", hex(b.LadderBelowByte1, 2));
        key("LadderBelowByte2", hex(b.LadderBelowByte2, 2));
        key("UseWholeTSABelow", QString::number(b.UseWholeTSABelow ? 1 : 0));
        key("LadderAboveBelow", hex(b.LadderAboveBelow, 4));
        key("LadderAbove", hex(b.LadderAbove, 4));
        key("Palette", hex(b.Palette, 1));
        key("CharacterOverlay", hex(b.CharacterOverlay, 4));
        key("CharacterPal", QString::number(b.CharacterPal));
        key("Name", b.Name);
        for (auto name = b.LocalizedNames.cbegin(); name != b.LocalizedNames.cend(); ++name) {
            text += QStringLiteral("Name[%1]=%2\n").arg(name.key(), name.value());
        }
        const BlockLimits& limits = layout.Rules.blocks[static_cast<std::size_t>(t)];
        if (limits.min) {
            key("Min", QString::number(*limits.min));
        }
        if (limits.max) {
            key("Max", QString::number(*limits.max));
        }
    }
    text += QStringLiteral("\n; What a sound phase holds: Min and Max above count a block type's\n"
                           "; cells, a group's Max the cells of all its types together, and\n"
                           "; Required lists types of which each phase needs at least one.\n"
                           "[Rules]\n");
    const auto types = [](BlockTypeSet set) {
        QStringList list;
        for (const int type : TypesOf(set)) {
            list.append(QString::number(type));
        }
        return list.join(u',');
    };
    for (const GroupRule& group : layout.Rules.groups) {
        key(QStringLiteral("Group%1").arg(group.number), types(group.types));
        key(QStringLiteral("Group%1Max").arg(group.number), QString::number(group.max));
        key(QStringLiteral("Group%1Name").arg(group.number), group.name);
    }
    key("Required", types(layout.Rules.required));
    return text;
}

} // namespace brickyard
