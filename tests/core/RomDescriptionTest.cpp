/*
 * Feeds descriptions in INI form to ReadROMDescription and compares the RomLayout it returns, or
 * the message of the Error it throws, with what is expected. Most tests hand text to Read, which
 * parses it in memory; the missing-file and CR LF tests go through a path in a temporary folder
 * instead. Tables of cases cover number formats and narrowing, and the later tests cover defaults,
 * the reach of the level count, and a round trip through RomBuilder. Each reading starts from text
 * or a file of its own and gives a separate layout, so the tests may run in any order.
 */
#include "core/rom/RomDescription.h"

#include <cstdint>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::RomBuilder;

RomLayout Read(QStringView text) {
    return ReadROMDescription(IniFile::FromText(text));
}

// The layout of a description that names nothing.
RomLayout Defaults() {
    // Only these three offsets differ from a fresh RomLayout; every other field keeps the value
    // the type itself gives it.
    RomLayout layout;
    layout.PatternTableStart = 0x9010;
    layout.SpritePatternTable = 0x8010;
    layout.StartingLivesOffset = 0x8010;
    return layout;
}

// Turns the outcome of a reading into one string that can be compared. When nothing is thrown the
// result is "no error", so a case that wrongly succeeds shows up as a plain text mismatch.
// Exceptions of other types pass through and fail the test.
QString ErrorOf(QStringView text) {
    try {
        Read(text);
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("no error");
}

// One row: a description, the field to look at and the number it must hold. The field comes back
// as a 64-bit integer so that signed offsets, bytes and flags fit one table without losing sign or
// range.
struct ValueCase {
    const char* name;
    const char16_t* text;
    std::function<std::int64_t(const RomLayout&)> field;
    std::int64_t expected;
};

std::int64_t Levels(const RomLayout& l) {
    return l.NumberOfLevels;
}
std::int64_t Level0(const RomLayout& l) {
    return l.LevelOffsets[0];
}
// Gives a reference into the layout passed in, so it must be used while that layout lives; the
// lambdas below copy a number out before they return.
const BlockDefinition& Block3(const RomLayout& l) {
    return l.BlockTable[3];
}

TEST(RomDescriptionTest, ReadsEachValueKind) {
    // Eight hex digits fill all 32 bits, so 80000000 lands on the sign bit and reads as
    // -2147483648.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // NumberOfLevels and CharacterPal are decimal unless prefixed, and junk gives 0, while offsets
    // and the other byte fields are hex without a prefix. Byte fields keep the low eight bits: 300
    // is 256 + 44 and gives 44, 1FF gives FF, and -1 gives 255. A repeated section replaces the
    // earlier one whole: the second [general] has no NumberOfLevels, so the count is 0 and not 12.
    // The Offset rows set NumberOfLevels because a level section is read only below that count.
    const ValueCase cases[] = {
        {"NumberOfLevels decimal", u"[General]\nNumberOfLevels=12", Levels, 12},
        {"NumberOfLevels 0x20 is 32", u"[General]\nNumberOfLevels=0x20", Levels, 32},
        {"NumberOfLevels $20 is 32", u"[General]\nNumberOfLevels=$20", Levels, 32},
        {"NumberOfLevels abc is 0", u"[General]\nNumberOfLevels=abc", Levels, 0},
        {"NumberOfLevels empty is 0", u"[General]\nNumberOfLevels=", Levels, 0},
        {"Offset 4C3", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=4C3", Level0, 0x4C3},
        {"Offset lower case", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=4c3", Level0, 0x4C3},
        {"Offset leading zeros", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=000000004C3",
         Level0, 0x4C3},
        {"Offset 80000000 is negative", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=80000000",
         Level0, kMin},
        {"Offset missing is 0", u"[General]\nNumberOfLevels=1", Level0, 0},
        {"repeated section: the last copy counts",
         u"[General]\nNumberOfLevels=12\n[Palette]\n[general]\nStartingLives=5A", Levels, 0},
        {"repeated section: the last copy's value",
         u"[Level0]\nOffset=1\n[General]\nNumberOfLevels=1\n[LEVEL0]\nOffset=4C3", Level0, 0x4C3},
        {"names in another case", u"[general]\nnumberoflevels=4\n[level3]\noffset=4C3",
         [](const RomLayout& l) { return l.LevelOffsets[3]; }, 0x4C3},
        {"LevelPalette", u"[Palette]\nLevelPalette=1F",
         [](const RomLayout& l) { return l.LevelPaletteOffset; }, 0x1F},
        {"PatternTableStart", u"[PatternTable]\nPatternTableStart=10",
         [](const RomLayout& l) { return l.PatternTableStart; }, 0x10},
        {"SpritePatternTable", u"[PatternTable]\nSpritePatternTable=20",
         [](const RomLayout& l) { return l.SpritePatternTable; }, 0x20},
        {"StartingLives", u"[General]\nStartingLives=5A",
         [](const RomLayout& l) { return l.StartingLivesOffset; }, 0x5A},
        {"Palette 1FF keeps byte FF", u"[Block3]\nPalette=1FF",
         [](const RomLayout& l) { return Block3(l).Palette; }, 0xFF},
        {"LadderBelowByte1 keeps low byte", u"[Block3]\nLadderBelowByte1=1234",
         [](const RomLayout& l) { return Block3(l).LadderBelowByte1; }, 0x34},
        {"LadderBelowByte2", u"[Block3]\nLadderBelowByte2=AB",
         [](const RomLayout& l) { return Block3(l).LadderBelowByte2; }, 0xAB},
        {"CharacterPal 300 is 44", u"[Block3]\nCharacterPal=300",
         [](const RomLayout& l) { return Block3(l).CharacterPal; }, 44},
        {"CharacterPal is decimal", u"[Block3]\nCharacterPal=10",
         [](const RomLayout& l) { return Block3(l).CharacterPal; }, 10},
        {"CharacterPal $12", u"[Block3]\nCharacterPal=$12",
         [](const RomLayout& l) { return Block3(l).CharacterPal; }, 0x12},
        {"CharacterPal -1 is 255", u"[Block3]\nCharacterPal=-1",
         [](const RomLayout& l) { return Block3(l).CharacterPal; }, 255},
        {"CharacterPal junk is 0", u"[Block3]\nCharacterPal=one",
         [](const RomLayout& l) { return Block3(l).CharacterPal; }, 0},
        {"UseWholeTSABelow 2 is true", u"[Block3]\nUseWholeTSABelow=2",
         [](const RomLayout& l) { return Block3(l).UseWholeTSABelow; }, 1},
        {"UseWholeTSABelow -1 is true", u"[Block3]\nUseWholeTSABelow=-1",
         [](const RomLayout& l) { return Block3(l).UseWholeTSABelow; }, 1},
        {"UseWholeTSABelow 0 is false", u"[Block3]\nUseWholeTSABelow=0",
         [](const RomLayout& l) { return Block3(l).UseWholeTSABelow; }, 0},
        {"UseWholeTSABelow true is false", u"[Block3]\nUseWholeTSABelow=true",
         [](const RomLayout& l) { return Block3(l).UseWholeTSABelow; }, 0},
    };
    for (const ValueCase& c : cases) {
        // Adds the row's name to a failure message, since all rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field(Read(QString::fromUtf16(c.text))), c.expected);
    }
}

// Hex fields are strict where the decimal ones fall back to 0. The message quotes the text with a
// $ put before it, so a value that already has one, $4C3, is reported as '$$4C3'.
TEST(RomDescriptionTest, MalformedHexStopsWithConversionError) {
    struct Case {
        const char* name;
        const char16_t* text;
        const char16_t* message;
    };
    // An Offset that is present but empty is an error, although a missing one reads as 0. The
    // digit limit counts significant digits: 100000000 needs 33 bits and is refused, while the
    // longer 000000004C3 in the table above is accepted. The Block and Palette rows need no level
    // count to be reached.
    const Case cases[] = {
        {"$ prefix", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=$4C3",
         u"'$$4C3' is not a valid integer value"},
        {"0x prefix", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=0x4C3",
         u"'$0x4C3' is not a valid integer value"},
        {"empty", u"[General]\nNumberOfLevels=1\n[Level0]\nOffset=",
         u"'$' is not a valid integer value"},
        {"nine significant digits", u"[Palette]\nLevelPalette=100000000",
         u"'$100000000' is not a valid integer value"},
        {"inner blank", u"[PatternTable]\nPatternTableStart=90 10",
         u"'$90 10' is not a valid integer value"},
        {"sign", u"[General]\nStartingLives=-1", u"'$-1' is not a valid integer value"},
        {"byte field", u"[Block15]\nPalette=G", u"'$G' is not a valid integer value"},
        {"ladder offset", u"[Block0]\nLadderAbove=xyz", u"'$xyz' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(QString::fromUtf16(c.text)), QString::fromUtf16(c.message));
    }
}

TEST(RomDescriptionTest, MissingFileGivesDefaults) {
    // The folder is new and holds no Data folder, so the path cannot exist; the reader must answer
    // with the defaults and not throw.
    const fixtures::TempDir dir;
    EXPECT_EQ(ReadROMDescription(dir.filePath(QStringLiteral("Data/WreckingCrewJUE.ini"))),
              Defaults());
}

// When a block gives Normal alone, its value also serves as the default for the three ladder
// offsets and the character overlay.
TEST(RomDescriptionTest, BlockWithOnlyNormalTakesItForEveryOffset) {
    struct Case {
        const char* name;
        const char16_t* normal;
        std::int32_t value;
    };
    // The last two rows make sure the sign survives the copying: FFFFFFFF is -1 in every one of
    // the five fields.
    const Case cases[] = {
        {"ABCD", u"ABCD", 0xABCD},
        {"small value", u"5", 5},
        {"negative", u"80000000", std::numeric_limits<std::int32_t>::min()},
        {"all bits", u"FFFFFFFF", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RomLayout layout =
            Read(QStringLiteral("[Block3]\nNormal=") + QString::fromUtf16(c.normal));
        BlockDefinition expected;
        expected.Normal = c.value;
        expected.LadderBelow = c.value;
        expected.LadderAboveBelow = c.value;
        expected.LadderAbove = c.value;
        expected.CharacterOverlay = c.value;
        // Comparing the whole block also proves that its byte fields and flag stay at their
        // defaults; the check on block 2 proves that the value does not spill into a neighbour.
        EXPECT_EQ(layout.BlockTable[3], expected);
        EXPECT_EQ(layout.BlockTable[2], BlockDefinition{});
    }
}

// Nothing of a layout read before survives into the next: a description
// with fewer phases leaves no offsets of the longer one behind.
TEST(RomDescriptionTest, FewerPhasesLeaveNoLaterOffsets) {
    QString ten = QStringLiteral("[General]\nNumberOfLevels=10\n");
    // Offsets are written in base 16, as the reader expects: level 9 gets 0x100 + 9, written as
    // 109.
    for (int n = 0; n < 10; ++n) {
        ten += QStringLiteral("[Level%1]\nOffset=%2\n").arg(n).arg(0x100 + n, 0, 16);
    }
    // Makes sure the first reading did fill the last slot; otherwise the zeros checked below would
    // prove nothing.
    ASSERT_EQ(Read(ten).LevelOffsets[9], 0x109);
    const RomLayout layout =
        Read(u"[General]\nNumberOfLevels=2\n[Level0]\nOffset=AA\n[Level1]\nOffset=BB\n");

    EXPECT_EQ(layout.NumberOfLevels, 2);
    EXPECT_EQ(layout.LevelOffsets[0], 0xAA);
    EXPECT_EQ(layout.LevelOffsets[1], 0xBB);
    for (int n = 2; n < 10; ++n) {
        EXPECT_EQ(layout.LevelOffsets[static_cast<std::size_t>(n)], 0) << "phase " << n;
    }
}

TEST(RomDescriptionTest, LevelSectionsReadOnlyBelowNumberOfLevels) {
    // A bad Offset in a section that is not read does no harm.
    struct Case {
        const char* name;
        int levels;
    };
    // The count itself is stored as given, even when it is negative or above the number of
    // sections read. With 0 or -1 no offset is taken; with 150 both Level0 and Level99 are.
    const Case cases[] = {{"zero", 0}, {"negative", -1}, {"150 reads 100", 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QStringLiteral("[General]\nNumberOfLevels=%1\n"
                                            "[Level0]\nOffset=10\n"
                                            "[Level99]\nOffset=1234\n"
                                            "[Level100]\nOffset=bad\n")
                                 .arg(c.levels);
        RomLayout layout;
        // The layout is declared outside the macro because the checks after it need the result.
        ASSERT_NO_THROW(layout = Read(text));
        EXPECT_EQ(layout.NumberOfLevels, c.levels);
        const bool read = c.levels > 0;
        EXPECT_EQ(layout.LevelOffsets[0], read ? 0x10 : 0);
        EXPECT_EQ(layout.LevelOffsets[99], read ? 0x1234 : 0);
    }
}

TEST(RomDescriptionTest, ErrorStopsTheReading) {
    // Block3's LadderAbove is bad: the reading fails there, whatever was read
    // before it.
    const QString text = QStringLiteral("[General]\nNumberOfLevels=1\nStartingLives=44\n"
                                        "[Level0]\nOffset=11\n"
                                        "[Palette]\nLevelPalette=22\n"
                                        "[Block2]\nNormal=200\n"
                                        "[Block3]\nNormal=300\nLadderBelowByte1=31\n"
                                        "LadderAbove=nope\nPalette=5\n"
                                        "[Block4]\nNormal=400\n");
    // The message names the value from Block3, so the valid lines before and after it do not hide
    // the failure. The layout is returned by value, so a throw hands the caller no half-filled
    // one.
    EXPECT_EQ(ErrorOf(text), QStringLiteral("'$nope' is not a valid integer value"));
}

TEST(RomDescriptionTest, BuilderDescriptionReadsBackAsItsLayout) {
    const RomBuilder rom = RomBuilder::Standard();
    // Ties the builder to the reader: the document tests rely on the text the builder writes
    // meaning the same layout it holds.
    EXPECT_EQ(Read(rom.descriptionText()), rom.layout());
}

TEST(RomDescriptionTest, ReadsFileWithCrLfLines) {
    const fixtures::TempDir dir;
    RomBuilder rom = RomBuilder::Standard();
    // Both changes must come before descriptionText is called, as the text is made from the layout
    // at that moment. The reader refuses a minus sign in hex, so -2 has to travel as FFFFFFFE.
    rom.layout().BlockTable[5].UseWholeTSABelow = true;
    rom.layout().BlockTable[9].LadderAbove = -2;
    const QString path =
        dir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText(u"\r\n"));

    // A carriage return left at the end of a value would make the strict hex fields throw, so
    // equality here also shows that line ends are stripped.
    EXPECT_EQ(ReadROMDescription(path), rom.layout());
}

} // namespace
} // namespace brickyard
