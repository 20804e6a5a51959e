/*
 * Follows a patch from preview to partial use, and checks the text form in which a user picks
 * phases. PreviewPatch applies a patch to a copy and sorts the changes into phases, lives and
 * bytes elsewhere. CombinePatched then takes the chosen groups from the patched bytes and the rest
 * from the image. ParsePhaseList turns numbers counted from 1 into the indexes counted from 0 that
 * such a choice holds. Failures are compared by message, through ErrorOf.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/compare/PatchPreview.h"
#include "core/compare/PhaseList.h"
#include "core/patch/Patch.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"

namespace brickyard::fixtures {
namespace {

using standard::kFirstPhase;
using standard::kStartingLives;

// The standard image's phases follow one another without gaps. k must stay below kLevelBytes, or
// the offset falls in the next phase.
std::size_t PhaseByte(int phase, int k) {
    return static_cast<std::size_t>(kFirstPhase + phase * kLevelBytes + k);
}

// The standard image with phases 0 and 2, the lives byte and two bytes
// elsewhere changed.
ByteArray Edited(const ByteArray& image) {
    ByteArray bytes = image;
    // XOR with a nonzero value changes the byte whatever it held, so these edits hold for any
    // image content. The lives byte is set outright, which counts as a change only because the
    // standard value is not 9. Phase 1 stays as it was, to show that unchanged phases are left
    // out.
    bytes[PhaseByte(0, 5)] ^= 0x10;
    bytes[PhaseByte(2, 0)] ^= 0x01;
    bytes[kStartingLives] = 9;
    bytes[0x300] ^= 0xFF;
    bytes[0x3F0] ^= 0xFF;
    return bytes;
}

TEST(PatchPreviewTest, ShowsWhatThePatchWouldMakeWithoutTouchingTheImage) {
    const RomBuilder rom = RomBuilder::Standard();
    const ByteArray target = Edited(rom.bytes());
    for (const char* name : {"p.ips", "p.bps"}) {
        SCOPED_TRACE(name);
        const ByteArray patch = CreatePatch(QString::fromLatin1(name), rom.bytes(), target);
        const ByteArray image = rom.bytes();
        const PatchPreview preview = PreviewPatch(rom.layout(), image, patch);
        EXPECT_EQ(image, rom.bytes());
        EXPECT_EQ(preview.patched, target);
        ASSERT_EQ(preview.difference.phases.size(), 2U);
        EXPECT_EQ(preview.difference.phases[0].phase, 0);
        EXPECT_EQ(preview.difference.phases[1].phase, 2);
        EXPECT_EQ(preview.difference.lives, (LivesChange{standard::kStartingLivesValue, 9}));
        // Each run is an offset and a length. The two bytes lie apart, so they stay two runs of
        // one byte.
        EXPECT_EQ(preview.difference.elsewhere, (std::vector<ByteRun>{{0x300, 1}, {0x3F0, 1}}));
    }
}

// BPS is used because it stores a checksum of the file it was made from; an IPS patch has none and
// could not tell the wrong image.
TEST(PatchPreviewTest, APatchThatDoesNotFitSaysWhy) {
    const RomBuilder rom = RomBuilder::Standard();
    const ByteArray patch = CreatePatch(QStringLiteral("p.bps"), rom.bytes(), Edited(rom.bytes()));
    ByteArray other = rom.bytes();
    // One flipped bit is enough to change the checksum.
    other[0x3FF] ^= 1;
    EXPECT_TRUE(ErrorOf([&] { PreviewPatch(rom.layout(), other, patch); })
                    .startsWith(u"Brickyard cannot apply this BPS patch: it was made for another "
                                u"file"));

    // A patch that cuts the image short of the tiles the description needs.
    ByteArray cut = rom.bytes();
    // This patch does match its source, so applying it succeeds and the refusal comes from the
    // check of the result against the layout.
    cut.resize(0x250);
    const ByteArray cutting = CreatePatch(QStringLiteral("p.bps"), rom.bytes(), cut);
    EXPECT_TRUE(ErrorOf([&] {
                    PreviewPatch(rom.layout(), rom.bytes(), cutting);
                }).startsWith(u"The patched image would no longer fit the description file"));
}

TEST(PatchPreviewTest, CombinesTheChosenParts) {
    const RomBuilder rom = RomBuilder::Standard();
    const ByteArray& image = rom.bytes();
    const ByteArray patched = Edited(image);
    // Builds the expected image by hand: the original with the patched byte at the given offsets.
    const auto with = [&image, &patched](std::vector<std::size_t> offsets) {
        ByteArray bytes = image;
        for (const std::size_t at : offsets) {
            bytes[at] = patched[at];
        }
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<int> phases;
        bool lives;
        bool elsewhere;
        ByteArray expected;
    };
    // Choosing everything must give back the patched image exactly, which holds only if each
    // changed byte belongs to one of the three groups. Phase 1 is in that choice too, though the
    // patch leaves it alone.
    const std::vector<Case> cases = {
        {"nothing", {}, false, false, image},
        {"one phase", {2}, false, false, with({PhaseByte(2, 0)})},
        {"phases and lives",
         {0, 2},
         true,
         false,
         with({PhaseByte(0, 5), PhaseByte(2, 0), kStartingLives})},
        {"elsewhere only", {}, false, true, with({0x300, 0x3F0})},
        {"everything", {0, 1, 2}, true, true, patched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatchChoice choice;
        choice.phases = c.phases;
        choice.lives = c.lives;
        choice.elsewhere = c.elsewhere;
        EXPECT_EQ(CombinePatched(rom.layout(), image, patched, choice), c.expected);
    }
}

// The layout must fit both images; where it does not, a phase that would be
// copied from or to beyond one's end is refused.
TEST(PatchPreviewTest, APhaseOutsideAnImageIsNotCopied) {
    const RomBuilder rom = RomBuilder::Standard();
    const ByteArray& image = rom.bytes();
    // The cut image holds the first 10 bytes of phase 2 and no more. Phases 0 and 1 are whole, so
    // phase 2 is the one refused, and the message counts it from 1.
    const ByteArray cut(image.begin(),
                        image.begin() + static_cast<std::ptrdiff_t>(PhaseByte(2, 10)));
    PatchChoice choice;
    choice.phases = {2};
    EXPECT_EQ(ErrorOf([&] { CombinePatched(rom.layout(), image, cut, choice); }),
              QStringLiteral("Phase 3 lies outside the image."));
    // Taking the rest from the cut image keeps the image's phases: the third
    // would be written past the cut image's end.
    choice.phases.clear();
    choice.elsewhere = true;
    EXPECT_EQ(ErrorOf([&] { CombinePatched(rom.layout(), image, cut, choice); }),
              QStringLiteral("Phase 3 lies outside the image."));
}

TEST(PhaseListTest, ReadsNumbersAndRanges) {
    // The result is sorted and free of duplicates, and blanks are ignored: " 9 - 10 , 1,1, 2"
    // gives 0, 1, 8, 9. The limit itself is a valid number, so 100 of 100 gives index 99.
    EXPECT_EQ(ParsePhaseList(u"3,7-9", 100), (std::vector<int>{2, 6, 7, 8}));
    EXPECT_EQ(ParsePhaseList(u" 9 - 10 , 1,1, 2", 10), (std::vector<int>{0, 1, 8, 9}));
    EXPECT_EQ(ParsePhaseList(u"100", 100), (std::vector<int>{99}));
    struct Case {
        const char* text;
        const char* error;
    };
    // Malformed text is quoted whole, while a bad range or number is named by itself. For "99-101"
    // that is 101, the number that does not exist, as 100 still does. 4000000000 does not fit a
    // 32-bit int and is reported as malformed, not as a missing phase.
    const std::vector<Case> bad = {
        {"", "'' is not a list of phases such as 3,7-9."},
        {"3,,4", "'3,,4' is not a list of phases such as 3,7-9."},
        {"a", "'a' is not a list of phases such as 3,7-9."},
        {"-3", "'-3' is not a list of phases such as 3,7-9."},
        {"9-7", "The range 9-7 runs backwards."},
        {"0", "This ROM image has phases 1 to 100; there is no phase 0."},
        {"99-101", "This ROM image has phases 1 to 100; there is no phase 101."},
        {"4000000000", "'4000000000' is not a list of phases such as 3,7-9."},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf([&] { ParsePhaseList(QString::fromLatin1(c.text), 100); }),
                  QString::fromLatin1(c.error));
    }
}

} // namespace
} // namespace brickyard::fixtures
