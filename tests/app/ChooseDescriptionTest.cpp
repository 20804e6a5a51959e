// Each image opens with the description chosen for it; the editor says which,
// warns when none names the image, and takes a description chosen by hand
// at once and for good.

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QUndoStack>

#include "EditorFixture.h"
#include "core/Crc32.h"

namespace brickyard::fixtures {
namespace {

class ChooseDescriptionTest : public EditorFixture {
protected:
    ChooseDescriptionTest() {
        // The fixture's default description names no image.
        RomBuilder swapped = rom;
        swapped.layout().LevelOffsets[0] = rom.layout().LevelOffsets[1];
        swapped.layout().LevelOffsets[1] = rom.layout().LevelOffsets[0];
        swappedPath =
            programDir.writeText(QStringLiteral("Data/swapped.ini"), swapped.descriptionText());
        RomBuilder broken = rom;
        broken.layout().LevelOffsets[2] = 0x10000;
        brokenPath =
            programDir.writeText(QStringLiteral("Elsewhere/broken.ini"), broken.descriptionText());
    }

    QString statusMessage() { return child<QStatusBar>("stbStatus")->currentMessage(); }
    QString descriptionLabel() { return child<QLabel>("lblStatusDescription")->text(); }
    QString descriptionTip() { return child<QLabel>("lblStatusDescription")->toolTip(); }
    QString defaultPath() const { return DescriptionFilePath(programDir.path()); }

    QString romPath = writeRom(rom);
    QString swappedPath;
    QString brokenPath;
};

TEST_F(ChooseDescriptionTest, AnImageNoDescriptionNamesOpensWithANotice) {
    openRom(romPath);
    ASSERT_TRUE(document().isOpen()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(document().descriptionFileName(), defaultPath());
    EXPECT_TRUE(statusMessage().contains("made for another image"))
        << statusMessage().toStdString();
    EXPECT_EQ(descriptionLabel(), QStringLiteral("\u26A0 WreckingCrewJUE.ini"));
    EXPECT_TRUE(descriptionTip().contains("made for another image"));

    // A description that names the image by its CRC-32 is taken, quietly.
    IniFile named = rom.description();
    named.setValue(u"General", u"Size", QString::number(rom.bytes().size(), 16));
    named.setValue(u"General", u"CRC32", QString::number(Crc32(rom.bytes()), 16));
    const QString namedPath =
        programDir.writeText(QStringLiteral("Data/named.ini"), named.toText(u"\n"));
    child<QStatusBar>("stbStatus")->clearMessage();
    openRom(romPath);
    EXPECT_EQ(document().descriptionFileName(), namedPath);
    EXPECT_EQ(document().descriptionMatch(), DescriptionMatch::Crc);
    EXPECT_EQ(statusMessage(), QString());
    EXPECT_EQ(descriptionLabel(), "named.ini");
    EXPECT_FALSE(descriptionTip().contains("another image"));
}

TEST_F(ChooseDescriptionTest, AHandChoiceAppliesAtOnceAndSticksAcrossReopen) {
    openRom(romPath);
    ASSERT_TRUE(document().isOpen());
    document().paintCells({QPoint(3, 2)}, 9);
    const ByteArray edited = document().bytes();

    // Asked first, since the undo history goes; No keeps everything.
    prompts.openFileNames.push_back(swappedPath);
    trigger("actChooseDescription");
    EXPECT_EQ(prompts.openFolders.last(), programDir.filePath("Data"));
    EXPECT_EQ(prompts.confirmQuestions.size(), 1);
    EXPECT_EQ(document().descriptionFileName(), defaultPath());
    EXPECT_TRUE(document().undoStack()->canUndo());

    prompts.openFileNames.push_back(swappedPath);
    prompts.confirmations.push_back(true);
    trigger("actChooseDescription");
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(document().descriptionFileName(), swappedPath);
    EXPECT_EQ(document().bytes(), edited);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().grid(), standard::StandardGrid(1));
    EXPECT_EQ(descriptionLabel(), "swapped.ini");

    // One that does not fit the image is refused and changes nothing.
    prompts.openFileNames.push_back(brokenPath);
    trigger("actChooseDescription");
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(document().descriptionFileName(), swappedPath);

    // Saved and opened again, the edited image keeps the description, in
    // this run and the next.
    trigger("actSaveROM");
    trigger("actCloseROM");
    child<QStatusBar>("stbStatus")->clearMessage();
    openRom(romPath);
    EXPECT_EQ(document().descriptionFileName(), swappedPath);
    EXPECT_EQ(document().descriptionMatch(), DescriptionMatch::Remembered);
    EXPECT_FALSE(statusMessage().contains("another image"));
    Settings next(optionsPath(), programDir.path());
    next.load();
    EXPECT_EQ(next.descriptionFor(QFileInfo(romPath).absoluteFilePath()), swappedPath);

    // Saved under another name, the image takes its description along.
    const QString copy = programDir.filePath(QStringLiteral("copy.nes"));
    prompts.saveFileNames.push_back(copy);
    trigger("actSaveAs");
    trigger("actCloseROM");
    openRom(copy);
    EXPECT_EQ(document().descriptionFileName(), swappedPath);
}

} // namespace
} // namespace brickyard::fixtures
