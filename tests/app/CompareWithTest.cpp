// File > Compare With...: the status text, F8 / Shift+F8 and Stop Comparing.

#include <QLabel>

#include "EditorFixture.h"

namespace brickyard::fixtures {
namespace {

class CompareWithTest : public EditorFixture {};

TEST_F(CompareWithTest, StatusTextAndDifferencesFollowTheEdits) {
    RomBuilder other = rom;
    LevelGrid changed = standard::StandardGrid(2);
    changed[0] = 9;
    other.setPhase(2, changed);
    other.setByte(0x3F0, 0xAA);
    other.setByte(0x3F1, 0xAB);
    const QString otherPath = writeRom(other, QStringLiteral("other.nes"));
    openRom(writeRom(rom));
    EXPECT_FALSE(action("actNextDifference")->isEnabled());

    prompts.openFileNames.push_back(otherPath);
    trigger("actCompareWith");
    ASSERT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    auto* status = child<QLabel>("lblStatusCompare");
    EXPECT_EQ(status->text(), u"1 phase differs, also 2 bytes elsewhere");
    EXPECT_EQ(status->toolTip(),
              u"Comparing with other.nes: 1 phase differs, also 2 bytes elsewhere");

    pressShortcut(Qt::Key_F8);
    EXPECT_EQ(document().currentPhase(), 2);
    EXPECT_TRUE(status->text().contains(u"1 phase differs, 1 cell here"))
        << status->text().toStdString();
    // Painting the phase like the other image's makes it the same.
    document().paintCells({QPoint(0, 0)}, 9);
    EXPECT_EQ(status->text(), u"no phase differs, also 2 bytes elsewhere");
    document().paintCells({QPoint(0, 1)}, 4);
    pressShortcut(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(document().currentPhase(), 2);

    trigger("actStopComparing");
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_FALSE(action("actNextDifference")->isEnabled());
}

TEST_F(CompareWithTest, AnImageTheDescriptionDoesNotFitIsRefused) {
    RomBuilder shorter = rom;
    shorter.resize(0x80);
    const QString path = writeRom(shorter, QStringLiteral("short.nes"));
    openRom(writeRom(rom));
    prompts.openFileNames.push_back(path);
    trigger("actCompareWith");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.first().startsWith(u"Brickyard cannot compare with"));
    EXPECT_FALSE(action("actStopComparing")->isEnabled());
}

} // namespace
} // namespace brickyard::fixtures
