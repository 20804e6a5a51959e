// The description of an open image, chosen when it is read and changed while
// it is open.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// Three layouts for one image file. swapped_ exchanges the offsets of the first two phases, so the
// same bytes read as a different order of levels; broken_ puts the third phase outside the image
// and must be refused.
class DocumentDescriptionTest : public testing::Test {
protected:
    DocumentDescriptionTest() {
        swapped_.layout().LevelOffsets[0] = rom_.layout().LevelOffsets[1];
        swapped_.layout().LevelOffsets[1] = rom_.layout().LevelOffsets[0];
        broken_.layout().LevelOffsets[2] = 0x10000;
    }

    // Writes only the builder's description, not its image, and returns the path.
    QString write(const char* name, const RomBuilder& rom) {
        return dir_.writeText(QLatin1String(name), rom.descriptionText());
    }

    TempDir dir_;
    RomBuilder rom_ = RomBuilder::Standard();
    RomBuilder swapped_ = RomBuilder::Standard();
    RomBuilder broken_ = RomBuilder::Standard();
    // Has to stay below dir_ and rom_: members are initialised in the order they are declared, and
    // this one writes rom_'s bytes into dir_.
    QString romPath_ = dir_.writeFile(QStringLiteral("level.nes"), rom_.bytes());
};

TEST_F(DocumentDescriptionTest, ReadTakesTheDescriptionChosenForTheFilesBytes) {
    const QString description = write("chosen.ini", rom_);
    ByteArray seen;
    RomDocument document;
    document.open(RomDocument::Read(
        romPath_,
        [&](std::span<const std::uint8_t> bytes) {
            // The span does not own its bytes, so they are copied for the comparison after the
            // call.
            seen.assign(bytes.begin(), bytes.end());
            return DescriptionChoice{description, DescriptionMatch::Crc};
        },
        LoadDefaultPalette()));
    // The chooser must see the file's content unaltered, since a description may be matched by
    // CRC-32.
    EXPECT_EQ(seen, rom_.bytes());
    EXPECT_EQ(document.descriptionFileName(), description);
    EXPECT_EQ(document.descriptionMatch(), DescriptionMatch::Crc);
}

// The edits are in the bytes, and stay there under the other layout; the
// steps that made them would write at the old offsets, so they go.
TEST_F(DocumentDescriptionTest, ChangingTheDescriptionKeepsTheEditsAsUnsavedChanges) {
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "as saved");
        RomDocument document;
        document.open(romPath_, write("first.ini", rom_), LoadDefaultPalette());
        if (edited) {
            // QPoint is column, then row: column 3 of row 2, the cell at index 2 * kGridColumns +
            // 3 checked further down.
            document.paintCells({QPoint(3, 2)}, 9);
        }
        // Taken after the edit, so the comparison below shows that the new layout neither undoes
        // the edit nor writes anything.
        const ByteArray bytes = document.bytes();
        // The spies are attached after open(), so they count only what the change of description
        // emits.
        QSignalSpy changed(&document, &RomDocument::descriptionChanged);
        QSignalSpy sheet(&document, &RomDocument::sheetChanged);

        const QString other = write("swapped.ini", swapped_);
        document.changeDescription(other, DescriptionMatch::Remembered);

        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(sheet.count(), 1);
        EXPECT_EQ(document.descriptionFileName(), other);
        EXPECT_EQ(document.descriptionMatch(), DescriptionMatch::Remembered);
        EXPECT_EQ(document.layout(), swapped_.layout());
        EXPECT_EQ(document.bytes(), bytes);
        EXPECT_EQ(document.currentPhase(), 0);
        // Phase 1 on screen is what was phase 2.
        LevelGrid expected = standard::StandardGrid(1);
        EXPECT_EQ(document.grid(), expected);
        EXPECT_FALSE(document.undoStack()->canUndo());
        // With the undo steps gone, an empty stack no longer means an unchanged image. An unsaved
        // edit must still be reported, and an untouched image must not become modified.
        EXPECT_EQ(document.isModified(), edited);
        // The second phase now reads the bytes of the old first one, which is where the edit was
        // painted.
        document.jumpTo(1);
        expected = standard::StandardGrid(0);
        if (edited) {
            expected[static_cast<std::size_t>(2 * kGridColumns + 3)] = 9;
        }
        EXPECT_EQ(document.grid(), expected);
    }
}

TEST_F(DocumentDescriptionTest, ADescriptionThatDoesNotFitChangesNothing) {
    RomDocument document;
    const QString first = write("first.ini", rom_);
    document.open(romPath_, first, LoadDefaultPalette());
    // Leaves an undo step and an unsaved change behind, so the checks at the end can tell whether
    // a refused description disturbed them.
    document.paintCells({QPoint(0, 0)}, 4);
    QSignalSpy changed(&document, &RomDocument::descriptionChanged);

    const QString broken = write("broken.ini", broken_);
    // The layout is refused before the document takes it over. The missing file below must also
    // give an error, though its wording is left open.
    EXPECT_TRUE(ErrorOf([&] {
                    document.changeDescription(broken, DescriptionMatch::Remembered);
                }).startsWith("Brickyard cannot use this ROM image"));
    EXPECT_EQ(ErrorOf([&] {
                  document.changeDescription(dir_.filePath("missing.ini"),
                                             DescriptionMatch::Remembered);
              }).isEmpty(),
              false);
    // Checked after both failures: no signal was sent, and the old description, layout and undo
    // step are still in place.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(document.descriptionFileName(), first);
    EXPECT_EQ(document.layout(), rom_.layout());
    EXPECT_TRUE(document.undoStack()->canUndo());
    EXPECT_TRUE(document.isModified());
}

} // namespace
} // namespace brickyard::fixtures
