/*
 * Feeds INI text to the [Play] reader and compares the settings that come back, field by field.
 * Valid values must arrive converted. A bad one must leave its field unset, or at its default, and
 * add one text to the problem list, while its neighbours are still read. The frame at which the
 * phase is set is checked as a value computed from the finished settings, and a last test goes
 * through the whole ROM description to show that a bad [Play] value leaves the other sections
 * intact.
 */
#include "core/rom/PlaySettings.h"

#include <gtest/gtest.h>

#include "core/rom/RomDescription.h"

namespace brickyard {
namespace {

// Parses from memory, so a case is just a string and needs no file on disk.
PlaySettings Read(QStringView text) {
    return ReadPlaySettings(IniFile::FromText(text));
}

TEST(PlaySettingsTest, ASectionReadsWhole) {
    // The spelling is uneven on purpose: addresses are hexadecimal without a prefix, so 0010 is
    // 16, and the steps carry stray spaces and a capital A that must not reach the result.
    const PlaySettings play = Read(u"[Play]\nPhaseAddress=0010\nLivesAddress=7FF\n"
                                   u"Restart=SoftReset\nStartInput=60:none, 2:start+A ,30:none\n"
                                   u"SetAfterFrames=95\n");
    EXPECT_TRUE(play.problems.isEmpty()) << play.problems.join(u'\n').toStdString();
    EXPECT_EQ(play.phaseAddress, 0x10);
    EXPECT_EQ(play.livesAddress, 0x7FF);
    EXPECT_EQ(play.restart, PlaySettings::Restart::SoftReset);
    // "none" becomes a step with no buttons, and start+A is expected as a, then start, in lower
    // case.
    const std::vector<PlaySettings::InputStep> input = {
        {60, {}}, {2, {QStringLiteral("a"), QStringLiteral("start")}}, {30, {}}};
    EXPECT_EQ(play.startInput, input);
    EXPECT_EQ(play.setAfterFrames, 95);
    // An explicit SetAfterFrames decides the frame: 95 is returned although the input steps last
    // 60 + 2 + 30 = 92 frames.
    EXPECT_EQ(PhaseSetFrame(play), 95);
}

TEST(PlaySettingsTest, WithoutTheSectionNothingIsSetAndThePhaseIsSetAfterTheInput) {
    EXPECT_EQ(Read(u"[General]\nNumberOfLevels=3\n"), PlaySettings{});
    EXPECT_EQ(PhaseSetFrame(PlaySettings{}), 0);
    // Without SetAfterFrames the length of the input counts: 10 + 3 = 13. With no input either,
    // the sum is 0.
    EXPECT_EQ(PhaseSetFrame(Read(u"[Play]\nStartInput=10:none,3:start\n")), 13);
}

// Each bad value is named with its key and left out; the others are read.
TEST(PlaySettingsTest, BadValuesAreNamedAndLeftOut) {
    const struct {
        const char* name;
        const char16_t* line;
        const char16_t* problem;
    } cases[] = {
        {"phase not hexadecimal", u"PhaseAddress=12G",
         u"[Play] PhaseAddress = 12G: not a RAM address (hexadecimal 0000 to 07FF, or 6000 to "
         u"7FFF)"},
        {"phase past RAM", u"PhaseAddress=0800",
         u"[Play] PhaseAddress = 0800: not a RAM address (hexadecimal 0000 to 07FF, or 6000 to "
         u"7FFF)"},
        {"lives empty", u"LivesAddress=",
         u"[Play] LivesAddress = : not a RAM address (hexadecimal 0000 to 07FF, or 6000 to "
         u"7FFF)"},
        {"restart unknown", u"Restart=reboot",
         u"[Play] Restart = reboot: write poweron or softreset"},
        {"frames negative", u"SetAfterFrames=-1",
         u"[Play] SetAfterFrames = -1: write a number of frames from 0 to 3600"},
        {"frames too many", u"SetAfterFrames=3601",
         u"[Play] SetAfterFrames = 3601: write a number of frames from 0 to 3600"},
        {"input without frames", u"StartInput=start",
         u"[Play] StartInput = start: write steps such as 60:none,2:start,30:none (frames, "
         u"then none or buttons joined by +: a, b, select, start, up, down, left, right)"},
        {"input unknown button", u"StartInput=2:jump",
         u"[Play] StartInput = 2:jump: write steps such as 60:none,2:start,30:none (frames, "
         u"then none or buttons joined by +: a, b, select, start, up, down, left, right)"},
        {"input of no frames", u"StartInput=0:start",
         u"[Play] StartInput = 0:start: write steps such as 60:none,2:start,30:none (frames, "
         u"then none or buttons joined by +: a, b, select, start, up, down, left, right)"},
        {"input too long", u"StartInput=3000:none,601:none",
         u"[Play] StartInput = 3000:none,601:none: the steps last 3601 frames, at most 3600"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The line under test comes last, after good values for three keys. When it repeats one of
        // them, as PhaseAddress=12G follows PhaseAddress=0020, the key stands twice and the
        // expected result is unset, so the earlier good value must not survive.
        const QString text = QStringLiteral("[Play]\nPhaseAddress=0020\nLivesAddress=0021\n"
                                            "SetAfterFrames=5\n%1\n")
                                 .arg(QString::fromUtf16(row.line));
        const PlaySettings play = Read(text);
        // Comparing the whole list also proves that the good lines raise no problem of their own.
        EXPECT_EQ(play.problems, QStringList{QString::fromUtf16(row.problem)});
        // The text before the first equals sign is the key, which tells the checks below which
        // field must be empty; the others must still hold 0x20, 0x21 and 5.
        const QString key = QString::fromUtf16(row.line).section(u'=', 0, 0);
        EXPECT_EQ(play.phaseAddress,
                  key == u"PhaseAddress" ? std::nullopt : std::optional<std::uint16_t>(0x20));
        EXPECT_EQ(play.livesAddress,
                  key == u"LivesAddress" ? std::nullopt : std::optional<std::uint16_t>(0x21));
        EXPECT_EQ(play.setAfterFrames,
                  key == u"SetAfterFrames" ? std::nullopt : std::optional<int>(5));
        // No row gives a valid Restart or StartInput, so both must stay at their defaults, also in
        // the rows where they are the bad value.
        EXPECT_EQ(play.restart, PlaySettings::Restart::PowerOn);
        EXPECT_TRUE(play.startInput.empty());
    }
}

// A bad [Play] value never stops the image from opening.
TEST(PlaySettingsTest, TheRestOfTheDescriptionStillLoads) {
    // zz is not hexadecimal, so the phase address stays unset and one problem is recorded, while
    // Offset=1010 is still read as 0x1010.
    const RomLayout layout = ReadROMDescription(IniFile::FromText(
        u"[General]\nNumberOfLevels=3\n[Level0]\nOffset=1010\n[Play]\nPhaseAddress=zz\n"));
    EXPECT_EQ(layout.NumberOfLevels, 3);
    EXPECT_EQ(layout.LevelOffsets[0], 0x1010);
    EXPECT_FALSE(layout.Play.phaseAddress);
    EXPECT_EQ(layout.Play.problems.size(), 1);
}

} // namespace
} // namespace brickyard
