// File → Export Picture...: the level view as a PNG file, at the zoom and
// with grid lines exactly when the view shows them.

#include <QFile>
#include <QImage>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"

namespace brickyard::fixtures {
namespace {

// Runs the export command through the editor's window and compares the PNG it writes with a
// picture drawn here from the expected grid and with the one the level view holds. Tests open an
// image, queue the file name the save dialog is to return, trigger the command and read the file
// back; with no name queued, the dialog counts as cancelled. Pictures are brought to one opaque
// format before they are compared, because QImage equality also takes the pixel format into
// account.
QImage Opaque(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

class ExportPictureTest : public EditorFixture {
protected:
    // Grid lines in a colour other than the default, so a mix-up shows.
    ExportPictureTest() {
        programDir.writeText(QStringLiteral("options.ini"),
                             QStringLiteral("[Options]\nGridlineColour=11\n"));
    }

    void openStandardRom() {
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // Exports to the path and reads the picture back.
    QImage exportTo(const QString& path) {
        // The name has to be queued before the trigger, because the dialog is answered while the
        // command runs. The queue being empty afterwards proves that the command asked, and leaves
        // no name over for a later export.
        prompts.saveFileNames.push_back(path);
        trigger("actExportPicture");
        EXPECT_TRUE(prompts.saveFileNames.empty());
        QImage written(path, "PNG");
        EXPECT_FALSE(written.isNull()) << path.toStdString();
        return Opaque(written);
    }
};

// The steps share one window, so each starts from the zoom and grid lines the step before left.
// Moving or dropping a row changes what the rows after it must expect.
TEST_F(ExportPictureTest, WritesTheLevelViewAtItsZoomWithItsGridLines) {
    openStandardRom();
    tapKey(Qt::Key_PageUp);
    selectBlock(7);
    QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(3, 4));
    LevelGrid shown = standard::StandardGrid(1);
    // The grid is stored row by row, so the cell clicked at row 3, column 4 is element 3 *
    // kGridColumns + 4.
    shown[static_cast<std::size_t>(3 * kGridColumns + 4)] = 7;
    ASSERT_EQ(document().grid(), shown);
    ASSERT_TRUE(window().gridlinesShown());

    const struct {
        const char* name;
        const char* command;
        int zoom;
        bool gridlines;
    } steps[] = {
        {"AtStart", nullptr, 2, true},
        {"GridlinesOff", "tlbGridlines", 2, false},
        {"ZoomedIn", "actZoomIn", 3, false},
        {"GridlinesOn", "tlbGridlines", 3, true},
        {"ActualSize", "actZoomOut", 2, true},
        {"SmallestZoom", "actZoomOut", 1, true},
        {"SmallestWithoutGridlines", "tlbGridlines", 1, false},
    };
    // Counting up before use names the files level1.png, level2.png and so on, so no step can read
    // a picture that an earlier one wrote.
    int number = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.command != nullptr) {
            trigger(s.command);
        }
        // Checked before exporting, so a command that failed to switch the view is not mistaken
        // for a wrong picture.
        ASSERT_EQ(window().zoom(), s.zoom);
        ASSERT_EQ(window().gridlinesShown(), s.gridlines);
        const QImage picture =
            exportTo(programDir.filePath(QStringLiteral("level%1.png").arg(++number)));
        EXPECT_EQ(picture.size(), QSize(kLevelWidth, kLevelHeight) * s.zoom);
        EXPECT_EQ(picture, Opaque(ScaleOpaque(DrawLevel(shown, document().blockSheet(), s.gridlines,
                                                        settings.gridlineColour()),
                                              s.zoom)));
        // Exactly what the view shows.
        EXPECT_EQ(picture, Opaque(levelView().scaledPicture()));
    }
    // Nothing about the image changed.
    EXPECT_EQ(document().grid(), shown);
    // The one step is the click that placed the block; zooming, switching grid lines and exporting
    // add none.
    EXPECT_EQ(document().undoStack()->count(), 1);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(ExportPictureTest, GridLinesShowInThePicture) {
    openStandardRom();
    const QString with = programDir.filePath(QStringLiteral("with.png"));
    const QString without = programDir.filePath(QStringLiteral("without.png"));
    const QImage lined = exportTo(with);
    trigger("tlbGridlines");
    const QImage plain = exportTo(without);
    EXPECT_NE(lined, plain);
    // A grid line runs down the left edge of the second column, in the
    // colour the settings choose.
    ASSERT_EQ(settings.gridlineColour(), 11);
    // The second column starts one scaled cell width from the left: at zoom 2 that is x = 2 *
    // kCellWidth.
    const QPoint onLine(kCellWidth * window().zoom(), 1);
    // QImage::pixel reports full alpha for an RGB32 picture, so the alpha byte is added to the
    // plain colour value.
    EXPECT_EQ(lined.pixel(onLine), 0xFF000000u | GridlineColourValue(11));
    EXPECT_NE(plain.pixel(onLine), lined.pixel(onLine));
}

TEST_F(ExportPictureTest, ACancelledDialogWritesNothing) {
    openStandardRom();
    // Listed after the image is opened, so files made by opening it do not count as written by the
    // export.
    const QStringList before = programDir.entries();
    trigger("actExportPicture");
    EXPECT_EQ(programDir.entries(), before);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(ExportPictureTest, AFileThatCannotBeWrittenShowsWhy) {
    openStandardRom();
    const QString path = programDir.filePath(QStringLiteral("no such folder/level.png"));
    prompts.saveFileNames.push_back(path);
    trigger("actExportPicture");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("level.png")))
        << prompts.errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(document().isOpen());
}

TEST_F(ExportPictureTest, EnabledOnlyWhileAnImageIsOpen) {
    QAction* exportPicture = action("actExportPicture");
    EXPECT_FALSE(exportPicture->isEnabled());
    openStandardRom();
    EXPECT_TRUE(exportPicture->isEnabled());
    prompts.saveAnswers = {Prompts::Answer::No};
    trigger("actCloseROM");
    ASSERT_FALSE(document().isOpen());
    EXPECT_FALSE(exportPicture->isEnabled());
    // A trigger while disabled asks for no file.
    const QString path = programDir.filePath(QStringLiteral("closed.png"));
    // A disabled QAction ignores trigger(), so the queued name must still be there afterwards.
    prompts.saveFileNames.push_back(path);
    exportPicture->trigger();
    EXPECT_EQ(prompts.saveFileNames.size(), 1u);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace brickyard::fixtures
