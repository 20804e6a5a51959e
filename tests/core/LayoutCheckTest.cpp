/*
 * Changes one thing at a time in a standard ROM layout or its bytes and reads the lines that
 * CheckLayout returns, where an empty list means that nothing is wrong. One table pushes ranges,
 * counts and tile numbers just over their limits, and another places ranges so that they end on
 * the last byte or are not read at all, which holds the limits from both sides. The remaining
 * tests cut the file short and rewrite the description's text, to see when a single line replaces
 * the detailed ones and how a bad value is quoted.
 */
#include "core/rom/LayoutCheck.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/rom/RomDescription.h"
#include "support/RomBuilder.h"

namespace brickyard {
namespace {

using fixtures::RomBuilder;
namespace standard = fixtures::standard;

// Signed like the offsets it is assigned to, so rows can subtract from it and set negative offsets
// beside it.
constexpr auto kEnd = static_cast<std::int32_t>(standard::kSize);

QStringList Check(const RomBuilder& rom) {
    return CheckLayout(rom.layout(), rom.bytes());
}

TEST(LayoutCheckTest, StandardImageHasNoProblems) {
    EXPECT_EQ(Check(RomBuilder::Standard()), QStringList{});
}

// One row for both tables below. The change is applied to a fresh standard image, so rows cannot
// affect each other; the table of accepted layouts leaves the pieces empty.
struct Case {
    const char* name;
    std::function<void(RomBuilder&)> change;
    // Every piece must appear in one and the same problem.
    std::vector<const char*> pieces;
};

TEST(LayoutCheckTest, NamesWhatDoesNotFit) {
    // Most offsets here miss by a single byte. A phase has 48 bytes, so at kEnd - 47 its last byte
    // would be at kEnd, the first position outside the file; likewise 32 bytes for the level
    // palette, 8 for a block's tile list, and 3 or 6 for a character list. At 0x7FFFFFFF, adding
    // the length in 32 bits would overflow, and the phase must still be reported. The pattern
    // table at kEnd - 16 holds the 16 bytes of tile 0 and nothing of tile 1.
    const Case cases[] = {
        {"no phases",
         [](RomBuilder& r) { r.layout().NumberOfLevels = 0; },
         {"[General] NumberOfLevels", "0"}},
        {"101 phases",
         [](RomBuilder& r) { r.layout().NumberOfLevels = 101; },
         {"[General] NumberOfLevels", "101"}},
        {"negative phases",
         [](RomBuilder& r) { r.layout().NumberOfLevels = -1; },
         {"[General] NumberOfLevels", "-1"}},
        {"phase one byte past the end",
         [](RomBuilder& r) { r.layout().LevelOffsets[2] = kEnd - 47; },
         {"[Level2] Offset"}},
        {"negative phase offset",
         [](RomBuilder& r) { r.layout().LevelOffsets[0] = -1; },
         {"[Level0] Offset", "negative"}},
        {"phase at the largest offset",
         [](RomBuilder& r) { r.layout().LevelOffsets[1] = 0x7FFFFFFF; },
         {"[Level1] Offset"}},
        {"100 phases, last one unset",
         [](RomBuilder& r) {
             r.layout().NumberOfLevels = 100;
             // Gives all phases a valid offset first, so that the last one, numbered 99 because
             // counting starts at 0, is the only phase at fault.
             r.layout().LevelOffsets.fill(standard::kFirstPhase);
             r.layout().LevelOffsets[99] = kEnd;
         },
         {"[Level99] Offset"}},
        {"level palette past the end",
         [](RomBuilder& r) { r.layout().LevelPaletteOffset = kEnd - 31; },
         {"[Palette] LevelPalette"}},
        {"starting lives at the end",
         [](RomBuilder& r) { r.layout().StartingLivesOffset = kEnd; },
         {"[General] StartingLives"}},
        {"block tile list past the end",
         [](RomBuilder& r) { r.layout().BlockTable[7].Normal = kEnd - 7; },
         {"[Block7] Normal"}},
        {"negative tile list",
         [](RomBuilder& r) { r.layout().BlockTable[0].Normal = -8; },
         {"[Block0] Normal", "negative"}},
        {"block 5 LadderAbove past the end",
         [](RomBuilder& r) { r.layout().BlockTable[5].LadderAbove = kEnd; },
         {"[Block5] LadderAbove"}},
        {"block 5 LadderBelow past the end",
         [](RomBuilder& r) { r.layout().BlockTable[5].LadderBelow = kEnd - 1; },
         {"[Block5] LadderBelow"}},
        {"block 5 LadderAboveBelow past the end",
         [](RomBuilder& r) { r.layout().BlockTable[5].LadderAboveBelow = kEnd; },
         {"[Block5] LadderAboveBelow"}},
        {"block 1 LadderAboveBelow past the end",
         [](RomBuilder& r) { r.layout().BlockTable[1].LadderAboveBelow = kEnd; },
         {"[Block1] LadderAboveBelow"}},
        {"narrow character list past the end",
         [](RomBuilder& r) { r.layout().BlockTable[12].CharacterOverlay = kEnd - 2; },
         {"[Block12] CharacterOverlay"}},
        {"wide character list past the end",
         [](RomBuilder& r) { r.layout().BlockTable[15].CharacterOverlay = kEnd - 5; },
         {"[Block15] CharacterOverlay"}},
        {"tile named past the pattern table end",
         [](RomBuilder& r) { r.setByte(standard::kNormalLists + 8 * 6 + 7, 0xFF); },
         {"[Block6]", "$FF", "PatternTableStart"}},
        {"LadderBelowByte1 tile past the end",
         [](RomBuilder& r) { r.layout().BlockTable[9].LadderBelowByte1 = 0xF0; },
         {"[Block9]", "LadderBelowByte1", "$F0"}},
        {"LadderBelowByte2 tile past the end",
         [](RomBuilder& r) { r.layout().BlockTable[9].LadderBelowByte2 = 0xF1; },
         {"[Block9]", "LadderBelowByte2", "$F1"}},
        {"block 5 whole list still draws its bottom tiles elsewhere",
         [](RomBuilder& r) {
             // Even with the whole list in use, block 5 still has its LadderBelowByte2 tile
             // checked, so the flag must not switch that check off.
             r.layout().BlockTable[5].UseWholeTSABelow = true;
             r.layout().BlockTable[5].LadderBelowByte2 = 0xF2;
         },
         {"[Block5]", "LadderBelowByte2", "$F2"}},
        {"character tile past the sprite table end",
         [](RomBuilder& r) { r.setByte(standard::kCharacterLists + 8 * 3 + 5, 0xFE); },
         {"[Block14] CharacterOverlay", "$FE", "SpritePatternTable"}},
        {"pattern table with room for tile 0 only",
         [](RomBuilder& r) { r.layout().PatternTableStart = kEnd - 16; },
         {"PatternTableStart", "$1"}},
        {"negative sprite table",
         [](RomBuilder& r) { r.layout().SpritePatternTable = -16; },
         {"SpritePatternTable", "negative"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RomBuilder rom = RomBuilder::Standard();
        c.change(rom);
        const QStringList problems = Check(rom);
        // Looks for a single problem that holds all the pieces. Pieces spread over several lines
        // do not count, while further problems beside the right one are allowed, since one bad
        // offset may cause more than one line.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const QString& p) {
            return std::all_of(c.pieces.begin(), c.pieces.end(),
                               [&](const char* piece) { return p.contains(QLatin1String(piece)); });
        });
        EXPECT_TRUE(named) << problems.join(u'\n').toStdString();
    }
}

TEST(LayoutCheckTest, AcceptsWhatFitsExactlyOrIsNeverRead) {
    // The counterparts of the rows above: kEnd - 48 puts a phase's last byte at kEnd - 1, which is
    // still inside. The other rows give bad offsets to entries that the layout does not use, and
    // these must stay silent.
    const Case cases[] = {
        {"phase ending at the last byte",
         [](RomBuilder& r) { r.layout().LevelOffsets[2] = kEnd - 48; },
         {}},
        {"level palette ending at the last byte",
         [](RomBuilder& r) { r.layout().LevelPaletteOffset = kEnd - 32; },
         {}},
        {"starting lives in the last byte",
         [](RomBuilder& r) { r.layout().StartingLivesOffset = kEnd - 1; },
         {}},
        {"block list of 8 bytes at the end",
         [](RomBuilder& r) { r.layout().BlockTable[3].Normal = kEnd - 8; },
         {}},
        {"narrow character list of 3 bytes at the end",
         [](RomBuilder& r) { r.layout().BlockTable[11].CharacterOverlay = kEnd - 3; },
         {}},
        {"wide character list of 6 bytes at the end",
         [](RomBuilder& r) { r.layout().BlockTable[14].CharacterOverlay = kEnd - 6; },
         {}},
        {"phases past NumberOfLevels unused",
         [](RomBuilder& r) { r.layout().LevelOffsets[3] = -1; },
         {}},
        {"100 phases",
         [](RomBuilder& r) {
             r.layout().NumberOfLevels = 100;
             // 100 is the highest count allowed. The phases may share one offset, so the file
             // needs no room for a hundred of them.
             r.layout().LevelOffsets.fill(standard::kFirstPhase);
         },
         {}},
        {"ladder offsets of other blocks unused",
         [](RomBuilder& r) {
             // Block 3 uses no ladder offsets, and block 1 only LadderAboveBelow, which is why the
             // same field is refused for block 1 in the table above and these are not.
             r.layout().BlockTable[3].LadderAbove = -1;
             r.layout().BlockTable[3].LadderBelow = kEnd;
             r.layout().BlockTable[1].LadderAbove = kEnd;
             r.layout().BlockTable[1].LadderBelow = kEnd;
         },
         {}},
        {"character of a type without one unused",
         [](RomBuilder& r) { r.layout().BlockTable[10].CharacterOverlay = -1; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RomBuilder rom = RomBuilder::Standard();
        c.change(rom);
        EXPECT_EQ(Check(rom), QStringList{});
    }
}

// A file in which nothing the description names lies is no image at all:
// one line says so, instead of one per phase and tile list.
TEST(LayoutCheckTest, AFileTooSmallForAnythingIsNoImage) {
    const RomBuilder standardRom = RomBuilder::Standard();
    // The end of the furthest range the description names: block 15's
    // character list of 6 bytes.
    constexpr int kFurthestEnd = standard::kCharacterLists + 8 * 4 + 6;
    // The limit is the first phase's last byte. With 47 of its 48 bytes nothing fits and one line
    // is due; with the 48th something lies in the file, and the detailed problems are listed
    // instead.
    const struct {
        const char* name;
        std::size_t size;
        bool noImage;
    } cases[] = {
        {"empty", 0, true},
        {"a level data file", 54, true},
        {"up to the first phase's last byte but one", standard::kFirstPhase + 47, true},
        {"the first phase whole", standard::kFirstPhase + 48, false},
        {"one byte short", standard::kSize - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the first c.size bytes under an unchanged layout, so only the length differs from
        // the standard image. No size may exceed standard::kSize.
        const ByteArray bytes(standardRom.bytes().begin(),
                              standardRom.bytes().begin() + static_cast<std::ptrdiff_t>(c.size));
        const QStringList problems = CheckLayout(standardRom.layout(), bytes);
        const QString noImage =
            QStringLiteral("not a ROM image: %1 bytes; the description needs at least %2 bytes")
                .arg(c.size)
                .arg(kFurthestEnd);
        // Compares the whole list, so the single line must come alone. Rows with false only
        // require that the answer is something else; they do not say which problems are listed.
        EXPECT_EQ(problems == QStringList{noImage}, c.noImage)
            << problems.join(u'\n').toStdString();
    }
}

TEST(LayoutCheckTest, QuotesNumberOfLevelsAsWritten) {
    // None of these is a usable count, and the message must repeat the text itself: 0x65 must not
    // come back as 101, nor the oversized number as some converted value.
    const struct {
        const char* name;
        const char16_t* written;
    } cases[] = {
        {"too large for a number", u"99999999999"},
        {"a word", u"many"},
        {"101 in hexadecimal", u"0x65"},
        {"text that looks like a placeholder", u"%1"},
    };
    const RomBuilder rom = RomBuilder::Standard();
    const QString plain = QStringLiteral("NumberOfLevels=%1").arg(rom.layout().NumberOfLevels);
    // If this text were missing, the replacement below would find nothing and the loop would check
    // an unchanged description.
    ASSERT_TRUE(rom.descriptionText().contains(plain));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString written = QString::fromUtf16(c.written);
        // Goes through the text parser instead of setting the field, because the written form
        // exists only in the description's text.
        const RomLayout layout = ReadROMDescription(IniFile::FromText(
            rom.descriptionText().replace(plain, QStringLiteral("NumberOfLevels=") + written)));
        // Matches one complete line, not a part of it. The value is joined with + because arg()
        // could take the %1 in the last row for a placeholder.
        EXPECT_TRUE(CheckLayout(layout, rom.bytes())
                        .contains(QStringLiteral("[General] NumberOfLevels = ") + written +
                                  QStringLiteral(": the editor needs 1 to 100 phases")))
            << CheckLayout(layout, rom.bytes()).join(u'\n').toStdString();
    }
}

} // namespace
} // namespace brickyard
