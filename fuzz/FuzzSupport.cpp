/*
 * Builds the small image and input framings that the fuzz targets and the seed generator share,
 * and handles their scratch files and failed checks. The image comes from one chain of offsets:
 * MakeSmallImage puts bytes at them and records the same offsets in the layout, and
 * DescriptionText turns that layout into text, so image and description agree. Scratch paths hang
 * off one folder, made on first use and kept in a function's static, which also sets the journal
 * folders. The split functions return views into their input, so the input must outlive them,
 * while the join functions return new bytes. A failed Require ends in abort, not in an exception,
 * so no catch in a target can swallow it.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/files/JournalFolders.h"

namespace brickyard::fuzz {
namespace {

// Where the image's parts lie (file offsets). Blocks and characters share one
// 16-tile pattern table, so every tile number below 16 is inside the image.
constexpr int kHeaderBytes = 16;
constexpr int kPatternTable = kHeaderBytes;
constexpr int kTiles = 16;
// 16 + 16 * 16 = 272. Each offset below is derived from the one before, so a part that grows moves
// all later ones.
constexpr int kTileLists = kPatternTable + kTiles * 16;    // 16 lists of 8 bytes
constexpr int kLadderLists = kTileLists + kBlockTypes * 8; // 4 lists of 8 bytes
constexpr int kCharacterLists = kLadderLists + 4 * 8;      // 3 x 3 + 2 x 6 bytes
// The characters end at 432 + 9 + 12 = 453; three spare bytes bring the palette to 456.
constexpr int kLevelPalette = kCharacterLists + 3 * 3 + 2 * 6 + 3;
constexpr int kStartingLives = kLevelPalette + 32;
// Eight bytes are set aside for the lives though one is used, which puts the first phase at 496,
// or 0x1F0.
constexpr int kPhases = kStartingLives + 8;

// A TMPDIR that is set wins over /dev/shm, and the system's temporary folder is the last resort.
// ScratchDir calls this once and keeps the path.
QString MakeScratchDir() {
    QString parent = qEnvironmentVariable("TMPDIR");
    if (parent.isEmpty() && QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        parent = QStringLiteral("/dev/shm");
    }
    if (parent.isEmpty()) {
        parent = QDir::tempPath();
    }
    // Static so that it is removed at a normal exit (-max_total_time, -runs).
    static std::unique_ptr<QTemporaryDir> dir =
        std::make_unique<QTemporaryDir>(parent + QStringLiteral("/brickyard-fuzz-XXXXXX"));
    Require(dir->isValid(), "cannot create the scratch folder");
    // Handed down as a program's main does, so that a save in place keeps
    // its journal with the scratch files, never among the user's.
    const QString userData = dir->path() + QStringLiteral("/user data");
    SetJournalFolders({userData, userData});
    return dir->path();
}

// One 2-bit planar tile whose colour indices vary with the tile number, so a
// wrong tile or a wrong bit plane shows in every picture.
void PutTile(ByteArray& rom, int number) {
    // A tile takes 16 bytes: eight rows of one bit plane, then eight rows of the other.
    const int at = kPatternTable + 16 * number;
    for (int row = 0; row < 8; ++row) {
        // The shift binds tighter than the exclusive or, and the cast keeps the low byte. Tile 1,
        // row 1: 0x81 * 2 = 0x102, shifted right by 1 is 0x81, and with 17 that gives 0x90.
        rom[static_cast<std::size_t>(at + row)] =
            static_cast<std::uint8_t>((0x81 * (number + 1)) >> (row % 3) ^ (row * 17));
        rom[static_cast<std::size_t>(at + 8 + row)] =
            static_cast<std::uint8_t>(0xF0 >> (number % 5) ^ (number * 29 + row * 3));
    }
}

// Tile numbers wrap at 16, so callers may count past the last tile. The offset is a copy: the
// caller's own does not move.
void PutList(ByteArray& rom, int at, std::initializer_list<int> tiles) {
    for (const int tile : tiles) {
        rom[static_cast<std::size_t>(at++)] = static_cast<std::uint8_t>(tile % kTiles);
    }
}

} // namespace

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // abort does not promise to flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

const QString& ScratchDir() {
    // The static runs MakeScratchDir on the first call only, so all paths of one process share a
    // folder.
    static const QString path = MakeScratchDir();
    return path;
}

QString ScratchPath(const QString& name) {
    return ScratchDir() + u'/' + name;
}

// Truncating matters because the same names are written again for each input: a shorter file must
// not keep the tail of a longer one. Empty bytes skip the write, but opening has already left an
// empty file.
void WriteFileBytes(const QString& path, std::span<const std::uint8_t> bytes) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write a scratch file");
    const auto size = static_cast<qint64>(bytes.size());
    Require(size == 0 || file.write(reinterpret_cast<const char*>(bytes.data()), size) == size,
            "cannot write a scratch file");
}

ByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "cannot read a scratch file");
    const QByteArray data = file.readAll();
    return ByteArray(data.begin(), data.end());
}

void RemoveFile(const QString& path) {
    // The result is ignored on purpose, so that removing a file that is not there is no failure.
    QFile::remove(path);
}

std::span<const std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size) {
    // With size 0 the pointer is not used at all, whatever it is.
    return size == 0 ? std::span<const std::uint8_t>() : std::span(data, size);
}

QString Utf8Text(std::span<const std::uint8_t> bytes) {
    // Qt puts replacement characters where the bytes are not valid UTF-8, so any input gives some
    // text, but not always one that encodes back to the same bytes.
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

SmallImage MakeSmallImage(int phases) {
    SmallImage image;
    ByteArray& rom = image.rom;
    // The full size is set and zeroed before anything is placed, because the writes below index
    // without growing the image. Three phases give 496 + 3 * 48 = 640 bytes.
    rom.assign(static_cast<std::size_t>(kPhases + 48 * phases), 0);
    // An iNES header, never read by the editor.
    PutList(rom, 0, {'N', 'E', 'S', 0x1A});
    rom[4] = 1;
    rom[5] = 1;
    for (int t = 0; t < kTiles; ++t) {
        PutTile(rom, t);
    }

    RomLayout& layout = image.layout;
    layout.NumberOfLevels = phases;
    layout.PatternTableStart = kPatternTable;
    layout.SpritePatternTable = kPatternTable;
    layout.LevelPaletteOffset = kLevelPalette;
    layout.StartingLivesOffset = kStartingLives;
    for (int t = 0; t < kBlockTypes; ++t) {
        BlockDefinition& block = layout.BlockTable[static_cast<std::size_t>(t)];
        const int list = kTileLists + 8 * t;
        // The numbers run past the table for later types and wrap in PutList: type 15 gets 15, 0,
        // 1 and so on up to 6.
        PutList(rom, list, {t, t + 1, t + 2, t + 3, t + 4, t + 5, t + 6, t + 7});
        // All five pictures start out on the one list, so a type without pictures of its own still
        // has offsets inside the image.
        block.Normal = list;
        block.LadderBelow = list;
        block.LadderAboveBelow = list;
        block.LadderAbove = list;
        block.CharacterOverlay = list;
        block.LadderBelowByte1 = static_cast<std::uint8_t>((t + 9) % kTiles);
        block.LadderBelowByte2 = static_cast<std::uint8_t>((t + 10) % kTiles);
        block.Palette = static_cast<std::uint8_t>(t % 4);
    }
    // Type 5 has all three ladder pictures of its own, type 1 the stacked one.
    BlockDefinition& five = layout.BlockTable[5];
    // These must follow the loop above, which would set them back to the normal list.
    five.LadderAbove = kLadderLists;
    five.LadderAboveBelow = kLadderLists + 8;
    five.LadderBelow = kLadderLists + 16;
    PutList(rom, kLadderLists, {1, 2, 3, 4, 5, 6, 7, 8});
    PutList(rom, kLadderLists + 8, {9, 10, 11, 12, 13, 14, 15, 0});
    PutList(rom, kLadderLists + 16, {2, 4, 6, 8, 10, 12, 14, 1});
    layout.BlockTable[1].LadderAboveBelow = kLadderLists + 24;
    PutList(rom, kLadderLists + 24, {3, 5, 7, 9, 11, 13, 15, 2});
    // Characters: narrow over 11..13, wide over 14 and 15, in sub-palettes 4..7.
    int at = kCharacterLists;
    // The running offset packs lists of unequal length: types 11 to 15 land at 432, 435, 438, 441
    // and 447, ending at 453, short of the palette at 456. The overlays set in the first loop are
    // replaced here.
    for (int t = 11; t < kBlockTypes; ++t) {
        BlockDefinition& block = layout.BlockTable[static_cast<std::size_t>(t)];
        const int bytes = t >= 14 ? 6 : 3;
        for (int i = 0; i < bytes; ++i) {
            rom[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>((t + i) % kTiles);
        }
        block.CharacterOverlay = at;
        // Types 11 to 15 get 7, 4, 5, 6 and 7.
        block.CharacterPal = static_cast<std::uint8_t>(4 + t % 4);
        at += bytes;
    }
    // Sub-palettes 4..7 have the transparent $0F in turn at each place.
    const std::uint8_t palettes[32] = {0x0F, 0x16, 0x27, 0x30, 0x0D, 0x11, 0x21, 0x31,
                                       0x00, 0x19, 0x29, 0x3A, 0x0E, 0x12, 0x22, 0x3F,
                                       0x0F, 0x06, 0x16, 0x26, 0x07, 0x0F, 0x17, 0x27,
                                       0x08, 0x18, 0x0F, 0x28, 0x09, 0x19, 0x29, 0x0F};
    std::copy(std::begin(palettes), std::end(palettes), rom.begin() + kLevelPalette);
    rom[kStartingLives] = 5;

    // Phases: every block type, and columns that stack types 1 and 5.
    for (int p = 0; p < phases; ++p) {
        const int offset = kPhases + 48 * p;
        layout.LevelOffsets[static_cast<std::size_t>(p)] = offset;
        for (int k = 0; k < 48; ++k) {
            // A byte holds two neighbouring blocks and a row has six bytes, so 48 bytes make 8
            // rows of 12 blocks.
            const int row = k / 6;
            // In phase 0, k = 0 gives 5 and 5, stored as 0x55; k = 2 gives 2 * 7 = 14 on the left,
            // stored as 0xE5. Adding p shifts the pattern, so phases differ.
            const int left = (k + p) % 3 == 0 ? 5 : (k + p) % 3 == 1 ? 1 : (k * 7 + p) % 16;
            const int right = (row + p) % 2 == 0 ? 5 : (k + row) % 16;
            rom[static_cast<std::size_t>(offset + k)] =
                static_cast<std::uint8_t>(left << 4 | right);
        }
    }
    // The text is made last because it needs the finished layout, with the block overrides and
    // phase offsets.
    image.description = DescriptionText(layout);
    return image;
}

QString DescriptionText(const RomLayout& layout) {
    const auto hex = [](std::int32_t value) {
        // The cast makes a negative offset its 32-bit pattern, so -1 is written as FFFFFFFF and
        // not with a minus sign.
        return QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
    };
    QString text;
    text += QStringLiteral("; A small image made for fuzzing.\n[General]\n");
    text += QStringLiteral("NumberOfLevels=%1\n").arg(layout.NumberOfLevels);
    text += QStringLiteral("StartingLives=%1\n\n").arg(hex(layout.StartingLivesOffset));
    // The second bound keeps the index inside the table when the count is larger than kMaxLevels;
    // the count itself is still written above as it is.
    for (int n = 0; n < layout.NumberOfLevels && n < kMaxLevels; ++n) {
        text += QStringLiteral("[Level%1]\nOffset=%2\n\n")
                    .arg(n)
                    .arg(hex(layout.LevelOffsets[static_cast<std::size_t>(n)]));
    }
    text += QStringLiteral("[Palette]\nLevelPalette=%1\n\n").arg(hex(layout.LevelPaletteOffset));
    text += QStringLiteral("[PatternTable]\nPatternTableStart=%1\nSpritePatternTable=%2\n\n")
                .arg(hex(layout.PatternTableStart), hex(layout.SpritePatternTable));
    for (int t = 0; t < kBlockTypes; ++t) {
        const BlockDefinition& b = layout.BlockTable[static_cast<std::size_t>(t)];
        text += QStringLiteral("[Block%1]\n").arg(t);
        text += QStringLiteral("Normal=%1\nLadderBelow=%2\nLadderBelowByte1=%3\n")
                    .arg(hex(b.Normal), hex(b.LadderBelow), hex(b.LadderBelowByte1));
        text += QStringLiteral("LadderBelowByte2=%1\nUseWholeTSABelow=%2\n")
                    .arg(hex(b.LadderBelowByte2))
                    .arg(b.UseWholeTSABelow ? 1 : 0);
        text += QStringLiteral("LadderAboveBelow=%1\nLadderAbove=%2\nPalette=%3\n")
                    .arg(hex(b.LadderAboveBelow), hex(b.LadderAbove), hex(b.Palette));
        text += QStringLiteral("CharacterOverlay=%1\nCharacterPal=%2\n\n")
                    .arg(hex(b.CharacterOverlay))
                    .arg(b.CharacterPal);
    }
    return text;
}

OpenInput SplitOpenInput(std::span<const std::uint8_t> input) {
    if (input.size() < 4) {
        return {input.subspan(0, 0), input.subspan(0, 0)};
    }
    // Each byte is widened to unsigned before its shift, so a high top byte cannot reach a sign
    // bit. 05 01 00 00 reads as 261.
    const std::uint32_t length = std::uint32_t{input[0]} | std::uint32_t{input[1]} << 8 |
                                 std::uint32_t{input[2]} << 16 | std::uint32_t{input[3]} << 24;
    const std::span<const std::uint8_t> rest = input.subspan(4);
    // With a length of 261 and 100 bytes left, all 100 become the description and the image is
    // empty.
    const std::size_t split = std::min<std::size_t>(length, rest.size());
    return {rest.first(split), rest.subspan(split)};
}

ByteArray JoinOpenInput(std::span<const std::uint8_t> description,
                        std::span<const std::uint8_t> rom) {
    // SplitOpenInput gives back both parts as long as the description's length fits in 32 bits.
    const auto length = static_cast<std::uint32_t>(description.size());
    ByteArray joined = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                        static_cast<std::uint8_t>(length >> 16),
                        static_cast<std::uint8_t>(length >> 24)};
    joined.insert(joined.end(), description.begin(), description.end());
    joined.insert(joined.end(), rom.begin(), rom.end());
    return joined;
}

// Inputs too short for a length go whole to the patch, with an empty source; SplitOpenInput
// returns two empty parts instead. 02 00 AA BB CC splits into AA BB and CC.
PatchInput SplitPatchInput(std::span<const std::uint8_t> input) {
    if (input.size() < 2) {
        return {{}, input};
    }
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(input[0] | input[1] << 8), input.size() - 2);
    return {input.subspan(2, length), input.subspan(2 + length)};
}

ByteArray JoinPatchInput(std::span<const std::uint8_t> source,
                         std::span<const std::uint8_t> patch) {
    // The length has two bytes, so a longer source would be split elsewhere when read: 0x10001
    // bytes would be stored as a length of 1.
    Require(source.size() <= 0xFFFF, "a patch seed's file is too long for its framing");
    ByteArray input{static_cast<std::uint8_t>(source.size()),
                    static_cast<std::uint8_t>(source.size() >> 8)};
    input.insert(input.end(), source.begin(), source.end());
    input.insert(input.end(), patch.begin(), patch.end());
    return input;
}

} // namespace brickyard::fuzz
