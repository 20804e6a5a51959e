/*
 * Checks the generated demo image against the description, the block pictures and the palette
 * files that ship with it. Image() and Layout() are built on first use and shared by the tests,
 * which read them without changing them; Phase() and Sheet() derive levels and pictures from the
 * two. Some tests compare files in the source tree byte for byte with the generator's output, so a
 * change to the generator must be followed by writing those files out again. Others read the image
 * as the console's processor would, or judge the phases by their block types.
 */
#include "demo/DemoImage.h"

#include <algorithm>
#include <set>
#include <span>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "core/Crc32.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/NesColours.h"
#include "core/rom/DescribedImage.h"
#include "core/rom/ImageStatistics.h"
#include "core/rom/IniFile.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomDescription.h"
#include "demo/PaletteFiles.h"

namespace brickyard {
namespace {

// The macro is a string literal and joins the one after it, so the tests read the source tree
// rather than an installed copy.
const QString kSourceData = QStringLiteral(BRICKYARD_SOURCE_DIR "/data/");

// ADD_FAILURE records the failure and goes on, which a function with a return value needs: the
// ASSERT macros return nothing. The caller then compares with an empty array.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

// Copies the bytes, so the result may outlive the span.
QByteArray AsQByteArray(std::span<const std::uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Built once: every test looks at the same image, through the shipped
// description's way of reading it.
const ByteArray& Image() {
    static const ByteArray image = MakeDemoImage();
    return image;
}

// Parsed from the description's text rather than taken from DemoLayout(), so the tests that use it
// also cover the reader.
const RomLayout& Layout() {
    static const RomLayout layout = ReadROMDescription(IniFile::FromText(DemoDescriptionText()));
    return layout;
}

// n is a zero-based index into LevelOffsets, and the offset counts from the start of the file,
// header included. Nothing here checks the range; the caller keeps n below NumberOfLevels.
LevelGrid Phase(int n) {
    const auto offset =
        static_cast<std::size_t>(Layout().LevelOffsets[static_cast<std::size_t>(n)]);
    return LoadLevel(ConstPackedLevel(Image().data() + offset, kLevelBytes));
}

// Gives a null image when the sheet cannot be built, so a caller has to test isNull() before it
// reads pixels.
QImage Sheet() {
    const LevelPaletteBytes palettes = LoadLevelPalettes(Image(), Layout().LevelPaletteOffset);
    const NESColourTable colours = LoadDefaultPalette();
    return BuildBlockSheet(Layout(), TileSource{Image(), palettes, colours}).value_or(QImage());
}

TEST(DemoImageTest, IsAnInesImageWithMapper0AndOneChrBank) {
    // An ASSERT, because the next line copies 16 bytes and needs them to be there.
    ASSERT_EQ(Image().size(), std::size_t{kDemoImageSize});
    const ByteArray header(Image().begin(), Image().begin() + 16);
    // After the four signature bytes come two 16 KiB program banks and one 8 KiB picture bank. The
    // zero flag bytes give mapper 0.
    const ByteArray expected = {'N', 'E', 'S', 0x1A, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(header, expected);
    // The shipped description names the image by its CRC-32, which only works if building it twice
    // gives the same bytes.
    EXPECT_EQ(MakeDemoImage(), Image()) << "the image must come out the same every time";
}

TEST(DemoImageTest, ShippedDescriptionIsTheOneForThisImage) {
    const QByteArray shipped = FileBytes(kSourceData + "Data/WreckingCrewJUE.ini");
    // Compared as raw bytes, so a change of line endings alone makes this fail.
    EXPECT_EQ(shipped, DemoDescriptionText().toUtf8());
    EXPECT_FALSE(shipped.contains('\r'));
    EXPECT_TRUE(shipped.startsWith(";")) << "the file says what it describes at its top";
    EXPECT_TRUE(shipped.left(400).contains("demo.nes"));
}

// The shipped description names the image our generator makes, so that the
// editor chooses it for demo.nes; a change of the drawings or the program
// changes the CRC-32, and the shipped file must follow.
TEST(DemoImageTest, ShippedDescriptionNamesTheDemoImage) {
    const QByteArray shipped = FileBytes(kSourceData + "Data/WreckingCrewJUE.ini");
    const DescribedImage named = ReadDescribedImage(IniFile::FromText(QString::fromUtf8(shipped)));
    // Computed from the image built now, so a failure can print the value the file has to hold.
    const auto crc = Crc32(Image());
    EXPECT_EQ(named.size, std::int64_t{kDemoImageSize});
    EXPECT_EQ(named.crc32, crc) << "data/Data/WreckingCrewJUE.ini must say CRC32="
                                << QString::number(crc, 16).toUpper().toStdString()
                                << " (it is DemoDescriptionText(), written out)";
    EXPECT_TRUE(named.namesSizeAndCrc(Image()));
}

TEST(DemoImageTest, DescriptionReadsBackAsALayoutThatFitsTheImage) {
    EXPECT_EQ(Layout(), DemoLayout());
    EXPECT_EQ(CheckLayout(Layout(), Image()), QStringList());
    EXPECT_EQ(Layout().NumberOfLevels, 100);
    // A 16-byte header and 0x8000 bytes of program put the picture bank at 0x8010. The second
    // table follows 0x1000 bytes later, at 0x9010.
    EXPECT_EQ(Layout().SpritePatternTable, 0x8010);
    EXPECT_EQ(Layout().PatternTableStart, 0x9010);
    const std::uint8_t lives = Image()[static_cast<std::size_t>(Layout().StartingLivesOffset)];
    EXPECT_GE(lives, 1);
    EXPECT_LE(lives, 9);
    EXPECT_TRUE(Layout().BlockTable[5].UseWholeTSABelow);
}

// The shipped rules hold for every phase but one, which has too many enemies
// so that a newcomer sees the Problems panel at work.
TEST(DemoImageTest, EveryPhaseButOneMeetsTheShippedRules) {
    const PhaseRules& rules = Layout().Rules;
    EXPECT_TRUE(rules.errors.isEmpty()) << rules.errors.join(u'\n').toStdString();
    ASSERT_FALSE(rules.groups.empty());
    EXPECT_NE(rules.required, 0);
    ImageStatistics statistics;
    statistics.reset(Layout(), Image());
    EXPECT_EQ(statistics.brokenPhases(), std::vector<int>{kDemoCrowdedPhase});
    // An ASSERT, since the text below is made from the first breach.
    ASSERT_EQ(statistics.breaches(kDemoCrowdedPhase).size(), 1u);
    EXPECT_EQ(BreachText(Layout(), kDemoCrowdedPhase, statistics.breaches(kDemoCrowdedPhase)[0]),
              QStringLiteral("Phase 12: 8 enemies (at most 6)"));
}

// The program starts in its bank and draws from the offsets the shipped
// description gives, through its table at $BF00 (program/DemoProgram.s);
// RealFceuxTest runs it.
TEST(DemoImageTest, ProgramReadsWhatTheDescriptionDescribes) {
    // Mapper 0 shows the 32 KiB of program at $8000 to $FFFF, and the file has a 16-byte header
    // before it. $BF00 is therefore file offset 0x3F00 + 16 = 0x3F10.
    const auto byte = [](int cpuAddress) {
        return Image()[static_cast<std::size_t>(cpuAddress - 0x8000 + 16)];
    };
    // Low byte first, as the 6502 stores addresses. The shift binds tighter than the bitwise or,
    // so only the high byte is shifted.
    const auto word = [&byte](int cpuAddress) {
        return byte(cpuAddress) | byte(cpuAddress + 1) << 8;
    };
    // The inverse of the mapping in byte: file offset 16 is $8000.
    const auto cpu = [](std::int32_t offset) { return 0x8000 + offset - 16; };
    // The reset vector. The start address must lie in the upper bank and below $FFFA, where the
    // processor's vectors begin.
    const int reset = word(0xFFFC);
    EXPECT_GE(reset, 0xC000);
    EXPECT_LT(reset, 0xFFFA);

    constexpr int kTable = 0xBF00;
    EXPECT_EQ(word(kTable), cpu(Layout().LevelOffsets[0]));
    EXPECT_EQ(word(kTable + 2), cpu(Layout().LevelPaletteOffset));
    // The fifth table byte is a tile number. A tile takes 16 bytes, and all zero bytes mean that
    // every pixel has colour 0, so the tile is blank.
    const int blank = Layout().PatternTableStart + 16 * byte(kTable + 4);
    EXPECT_TRUE(std::all_of(Image().begin() + blank, Image().begin() + blank + 16,
                            [](std::uint8_t b) { return b == 0; }));
    for (int t = 0; t < kBlockTypes; ++t) {
        const BlockDefinition& b = Layout().BlockTable[static_cast<std::size_t>(t)];
        // The block data are parallel arrays 16 bytes apart, one entry per block type: array 7 for
        // type 3 is at $BF00 + 0x70 + 3 = $BF73. Addresses are split over two arrays, low bytes in
        // the first and high bytes in the next. More than 16 block types would run into the
        // following array.
        const auto field = [&byte, t](int array) { return byte(kTable + 16 * array + t); };
        EXPECT_EQ(field(1) | field(2) << 8, cpu(b.Normal)) << t;
        EXPECT_EQ(field(7) | field(8) << 8, cpu(b.LadderAbove)) << t;
        EXPECT_EQ(field(9), b.LadderBelowByte1) << t;
        EXPECT_EQ(field(12), b.Palette) << t;
        EXPECT_EQ(field(13) | field(14) << 8, cpu(b.CharacterOverlay)) << t;
    }
}

// The sheet shows every block type as its own picture and the ladder joins
// as pictures of their own.
TEST(DemoImageTest, BlockSheetHasADistinctPictureForEveryUse) {
    const QImage sheet = Sheet();
    ASSERT_FALSE(sheet.isNull()) << "the block sheet could not be built";
    // Columns and rows count whole cells. Row 0 holds the plain block types and row 1 the same
    // types with a ladder below.
    const auto cell = [&sheet](int column, int row) {
        return sheet.copy(column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
    };

    // Only the top 24 pixel rows are compared; the test says nothing about the rest of the cell.
    const QImage empty = cell(0, 0).copy(0, 0, kCellWidth, 24);
    const QRgb background = empty.pixel(0, 0);
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            // ASSERT stops at the first wrong pixel instead of reporting hundreds.
            ASSERT_EQ(empty.pixel(x, y), background) << "block 0 should be empty space";
        }
    }
    for (int t = 0; t < kBlockTypes; ++t) {
        // Starting at t + 1 compares each pair once and never a picture with itself.
        for (int u = t + 1; u < kBlockTypes; ++u) {
            EXPECT_NE(cell(t, 0), cell(u, 0)) << "block types " << t << " and " << u;
        }
        EXPECT_NE(cell(t, 1), cell(t, 0)) << "a ladder below block " << t << " does not show";
    }
    const struct {
        const char* name;
        int column, row;
        // The column in row 0 of the same block without a join. "Shaft between" thus compares cell
        // (2, 2) with cell (5, 0).
        int plainType;
    } joins[] = {
        {"ladder on ladder", 0, 3, 1},
        {"shaft under shaft", 0, 2, 5},
        {"shaft between", 2, 2, 5},
        {"shaft over shaft", 3, 2, 5},
        {"shaft under shaft, ladder below", 1, 2, 5},
    };
    for (const auto& join : joins) {
        EXPECT_NE(cell(join.column, join.row), cell(join.plainType, 0)) << join.name;
    }
    EXPECT_NE(cell(2, 2), cell(3, 2)) << "a shaft's top shows whether a shaft lies above";
}

// Both ladder types count alike in the two phase tests below.
bool IsLadder(std::uint8_t type) {
    return type == 1 || type == 5;
}

// Phases read as designed levels: each its own, with ladders that lead
// somewhere, several kinds of block and someone to meet.
TEST(DemoImageTest, PhasesLookDesigned) {
    // Types 2 to 10 without 5, which is a ladder. Empty space and characters are left out, so a
    // ladder may end under either.
    constexpr std::uint8_t kSolid[] = {2, 3, 4, 6, 7, 8, 9, 10};
    std::set<LevelGrid> seen;
    for (int n = 0; n < Layout().NumberOfLevels; ++n) {
        SCOPED_TRACE(testing::Message() << "phase index " << n);
        const LevelGrid grid = Phase(n);
        // insert() reports false if an equal grid is already in the set, which finds repeats among
        // all the phases and not just neighbours.
        EXPECT_TRUE(seen.insert(grid).second) << "repeats an earlier phase";

        const auto at = [&grid](int r, int c) {
            return grid[static_cast<std::size_t>(r * kGridColumns + c)];
        };
        int ladders = 0;
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                if (!IsLadder(at(r, c))) {
                    continue;
                }
                ++ladders;
                // Also guards the next step: with r = 0, at(r - 1, c) would turn a negative index
                // into a huge one.
                ASSERT_GT(r, 0) << "a ladder in the top row leads nowhere";
                // Only the topmost cell of a ladder is judged. A cell with another ladder above it
                // is a middle piece, and the walk reaches its top in an earlier row.
                if (!IsLadder(at(r - 1, c))) {
                    EXPECT_EQ(std::count(std::begin(kSolid), std::end(kSolid), at(r - 1, c)), 0)
                        << "the ladder at row " << r << ", column " << c << " ends under a block";
                }
            }
        }
        EXPECT_GT(ladders, 0);
        // Counts distinct values, empty space among them if the phase has any.
        EXPECT_GE(std::set<std::uint8_t>(grid.begin(), grid.end()).size(), 4u);
        EXPECT_TRUE(std::any_of(grid.begin(), grid.end(), [](std::uint8_t t) { return t >= 11; }))
            << "no character";
    }
}

TEST(DemoImageTest, LadderPhaseStacksBothLadderTypesEveryWay) {
    const LevelGrid grid = Phase(kDemoLadderPhase);
    std::set<std::pair<int, int>> stacked; // (upper type, lower type)
    int ladders = 0;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const std::uint8_t upper = grid[static_cast<std::size_t>(r * kGridColumns + c)];
            ladders += IsLadder(upper);
            // The bottom row has no cell below it; it still counts towards the number of ladders.
            if (r + 1 < kGridRows) {
                const std::uint8_t lower =
                    grid[static_cast<std::size_t>((r + 1) * kGridColumns + c)];
                if (IsLadder(upper) && IsLadder(lower)) {
                    stacked.insert({upper, lower});
                }
            }
        }
    }
    EXPECT_GE(ladders, 20);
    // The set keeps each pair once, so equality asks that all four combinations occur, however
    // often.
    EXPECT_EQ(stacked, (std::set<std::pair<int, int>>{{1, 1}, {1, 5}, {5, 1}, {5, 5}}));
}

TEST(PaletteFilesTest, ShippedFilesAreTheGeneratedOnes) {
    const QString folder = kSourceData + "Palettes/";
    EXPECT_EQ(FileBytes(folder + "pal.dat"), PaletteListText().toUtf8());
    const PaletteList list = LoadPaletteList(folder + "pal.dat");
    ASSERT_TRUE(list.has_value());
    // An ASSERT, because the loop uses one index for both lists.
    ASSERT_EQ(list->size(), static_cast<qsizetype>(ShippedPalettes().size()));
    for (qsizetype i = 0; i < list->size(); ++i) {
        const ShippedPalette& palette = ShippedPalettes()[static_cast<std::size_t>(i)];
        // With exactly one colon, the section before it is the whole file name.
        EXPECT_EQ((*list)[i].count(u':'), 1) << "one entry per line";
        EXPECT_EQ((*list)[i].section(u':', 0, 0).trimmed(), QLatin1String(palette.fileName));
        EXPECT_EQ(FileBytes(folder + palette.fileName), AsQByteArray(palette.bytes()))
            << palette.fileName;
    }
    // The length is given because the literal holds a zero byte: without it the array would end
    // after three bytes.
    EXPECT_EQ(AsQByteArray(BuiltinPaletteFile()).left(6),
              QByteArray("\x80\x80\x80\x00\x3D\xA6", 6));
}

// The signal model gives the console's well-known colours their character.
TEST(PaletteFilesTest, NtscModelGivesColoursTheirCharacter) {
    using Rgb = std::array<int, 3>;
    // Three bytes per colour, red first: colour 0x16 is number 22 and takes bytes 66 to 68.
    const auto rgb = [](const PaletteFileBytes& p, int n) {
        const auto i = static_cast<std::size_t>(3 * n);
        return Rgb{p[i], p[i + 1], p[i + 2]};
    };
    const PaletteFileBytes ntsc = NtscPaletteFile();
    EXPECT_EQ(rgb(ntsc, 0x0F), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb(ntsc, 0x30), (Rgb{255, 255, 255}));
    const struct {
        const char* name;
        int colour;
        int strongest; // 0 red, 1 green, 2 blue
    } hues[] = {{"$16 red", 0x16, 0}, {"$1A green", 0x1A, 1}, {"$12 blue", 0x12, 2}};
    for (const auto& hue : hues) {
        const Rgb c = rgb(ntsc, hue.colour);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (channel != static_cast<std::size_t>(hue.strongest)) {
                // More than twice as strong as either other channel: 200 passes against 99 but not
                // against 100.
                EXPECT_GT(c[static_cast<std::size_t>(hue.strongest)], 2 * c[channel]) << hue.name;
            }
        }
    }

    const PaletteFileBytes grey = GreyscalePaletteFile();
    for (int n = 0; n < kNesColourCount; ++n) {
        const Rgb g = rgb(grey, n);
        EXPECT_TRUE(g[0] == g[1] && g[1] == g[2]) << "greyscale colour " << n;
    }
    // The loop above showed the three channels equal, so comparing red is enough. The four colours
    // share a hue column, and each row must be brighter than the one before.
    EXPECT_LT(rgb(grey, 0x01)[0], rgb(grey, 0x11)[0]);
    EXPECT_LT(rgb(grey, 0x11)[0], rgb(grey, 0x21)[0]);
    EXPECT_LT(rgb(grey, 0x21)[0], rgb(grey, 0x31)[0]);
}

} // namespace
} // namespace brickyard
