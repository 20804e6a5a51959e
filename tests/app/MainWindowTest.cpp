#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "EditorFixture.h"
#include "app/editor/ImageView.h"
#include "core/FileIO.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard::fixtures {
namespace {

class MainWindowTest : public EditorFixture {
protected:
    std::vector<QAction*> romCommands() {
        TfrmWreckingCrew& w = window();
        return {w.actSaveROM,
                w.actCloseROM,
                w.actCreateJumpTo,
                w.actCreateStartingLives,
                w.actCreateImport,
                w.actCreateExport,
                w.actCreateExportSaveState,
                w.tlbGridlines};
    }

    void expectRomOpen(bool open) {
        TfrmWreckingCrew& w = window();
        EXPECT_EQ(!w.imgLevel->isHidden(), open);
        EXPECT_EQ(!w.imgTiles->isHidden(), open);
        for (QAction* action : romCommands()) {
            EXPECT_EQ(action->isEnabled(), open) << action->objectName().toStdString();
        }
        for (QAction* action :
             {w.actOpenROM, w.actCreatePreferences, w.actCreateAbout, w.mnuExit}) {
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        }
    }

    QString openStandardRom() {
        const QString path = writeRom(rom);
        openRom(path);
        return path;
    }

    std::uint8_t cell(int row, int column) {
        return window().document().LevelGrid[static_cast<std::size_t>(row * kGridColumns + column)];
    }
};

TEST_F(MainWindowTest, StartsWithoutRomAndCreatesTheSettingsFile) {
    TfrmWreckingCrew& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0"));
    expectRomOpen(false);
    const QString options = SettingsFilePath(programDir.path());
    ASSERT_TRUE(QFile::exists(options));
    const ByteArray written = fileBytes(options);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(written.data()),
                                static_cast<qsizetype>(written.size())),
              QStringLiteral("[Options]\nGridlineColour=4\nEnableGridlinesDef=1\nPalette=0\n\n"
                             "[General]\nLastROMLoaded=\n\n"));
    EXPECT_TRUE(w.document().ShowGridlines);
    EXPECT_TRUE(w.tlbGridlines->isChecked());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(MainWindowTest, StartsWithTheSettingsFileItFinds) {
    programDir.writeText(QStringLiteral("options.ini"),
                         QStringLiteral("[Options]\nGridlineColour=11\nEnableGridlinesDef=0\n"));
    TfrmWreckingCrew& w = window();
    EXPECT_EQ(settings.gridlineColour, 11);
    EXPECT_FALSE(w.document().ShowGridlines);
    EXPECT_FALSE(w.tlbGridlines->isChecked());
}

TEST_F(MainWindowTest, OpenShowsPhaseOneAndEnablesTheRomCommands) {
    const QString path = openStandardRom();
    TfrmWreckingCrew& w = window();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    expectRomOpen(true);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0 - Phase 1"));
    EXPECT_EQ(w.document().currentPhase(), 0);
    EXPECT_EQ(w.document().LevelGrid, standard::StandardGrid(0));
    EXPECT_EQ(settings.lastRomLoaded, path);
    // A typed name need not exist: the command itself reports it.
    EXPECT_EQ(prompts.openModes.value(0), Prompts::OpenMode::AnyName);
    EXPECT_EQ(w.imgLevel->picture().size(), QSize(kLevelWidth, kLevelHeight));
    EXPECT_EQ(w.imgTiles->picture().size(), QSize(kPickerWidth, kPickerHeight));
}

TEST_F(MainWindowTest, OpenStartsInTheFolderOfTheLastImage) {
    const QString path = openStandardRom();
    openRom(path);
    ASSERT_EQ(prompts.openFolders.size(), 2);
    EXPECT_EQ(prompts.openFolders[1], programDir.path());
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing) {
    window().actOpenROMExecute();
    expectRomOpen(false);
    EXPECT_TRUE(settings.lastRomLoaded.isEmpty());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Brickyard v1.0"));
}

// Each failure leaves the editor wholly on the image it had.
TEST_F(MainWindowTest, FailedOpenKeepsTheOpenImage) {
    const QString good = openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().pageForward();
    w.setPhaseTitle();
    const ByteArray before = w.document().bytes();

    RomBuilder shortImage = RomBuilder::Standard();
    shortImage.resize(0x40);
    struct Case {
        const char* name;
        QString path;
        QString descriptionText;
        QString errorStart;
    };
    const Case cases[] = {
        {"missing file", programDir.filePath(QStringLiteral("missing.nes")), rom.descriptionText(),
         QStringLiteral("Cannot open file")},
        {"image too short", writeRom(shortImage, QStringLiteral("short.nes")),
         rom.descriptionText(), QStringLiteral("Brickyard cannot use this ROM image")},
        {"bad hex value", good,
         rom.descriptionText().replace(QStringLiteral("Offset=10"), QStringLiteral("Offset=$10")),
         QStringLiteral("'$$10' is not a valid integer value")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), c.descriptionText);
        prompts.errors.clear();
        openRom(c.path);
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].startsWith(c.errorStart)) << prompts.errors[0].toStdString();
        expectRomOpen(true);
        EXPECT_EQ(w.document().fileName(), good);
        EXPECT_EQ(w.document().bytes(), before);
        EXPECT_EQ(w.document().currentPhase(), 1);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0 - Phase 2"));
        // The choice is remembered all the same.
        EXPECT_EQ(settings.lastRomLoaded, c.path);
    }
}

TEST_F(MainWindowTest, FailedOpenWithoutImageStaysClosed) {
    RomBuilder shortImage = RomBuilder::Standard();
    shortImage.resize(0x40);
    openRom(writeRom(shortImage));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(
        prompts.errors[0].startsWith(QStringLiteral("Brickyard cannot use this ROM image")));
    expectRomOpen(false);
}

TEST_F(MainWindowTest, PagingWrapsAroundAndStoresOnEveryKey) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    const int phases = standard::kPhases;
    struct Step {
        Qt::Key key;
        int phase;
    };
    const Step steps[] = {{Qt::Key_PageDown, phases - 1},
                          {Qt::Key_PageUp, 0},
                          {Qt::Key_PageUp, 1},
                          {Qt::Key_A, 1},
                          {Qt::Key_PageDown, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(&w, step.key);
        EXPECT_EQ(w.document().currentPhase(), step.phase);
        EXPECT_EQ(w.windowTitle(), PhaseTitle(step.phase));
    }

    // Any key release stores the phase on screen without changing phase.
    w.document().LevelGrid[0] = 9;
    const auto offset = static_cast<std::size_t>(w.document().layout().LevelOffsets[0]);
    EXPECT_NE(w.document().bytes()[offset] >> 4, 9);
    QTest::keyClick(&w, Qt::Key_Shift);
    EXPECT_EQ(w.document().currentPhase(), 0);
    EXPECT_EQ(w.document().bytes()[offset] >> 4, 9);
}

TEST_F(MainWindowTest, KeysOfAnotherWindowDoNotPage) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    QDialog dialog(&w);
    auto* edit = new QLineEdit(&dialog);
    dialog.show();
    w.document().LevelGrid[0] = 9;
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(w.document().currentPhase(), 0);
    const auto offset = static_cast<std::size_t>(w.document().layout().LevelOffsets[0]);
    EXPECT_NE(w.document().bytes()[offset] >> 4, 9);
}

TEST_F(MainWindowTest, PagingAPhaseKeepsItsEdits) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().LevelGrid[5] = 14;
    QTest::keyClick(&w, Qt::Key_PageUp);
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(cell(0, 5), 14);
}

TEST_F(MainWindowTest, SaveWritesTheOpenedBytesBack) {
    const QString path = openStandardRom();
    window().actSaveROMExecute();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Changes Saved.")});
    EXPECT_EQ(fileBytes(path), rom.bytes());

    window().document().LevelGrid[0] = 7;
    window().actSaveROMExecute();
    EXPECT_EQ(fileBytes(path)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4, 7);
}

TEST_F(MainWindowTest, FailedSaveKeepsTheFileAndTheEdits) {
    const QString path = openStandardRom();
    TfrmWreckingCrew& w = window();
    // The folder the image lies in disappears: the save cannot create its file.
    w.document().fileName() = programDir.filePath(QStringLiteral("gone/level.nes"));
    w.document().LevelGrid[0] = 7;
    w.actSaveROMExecute();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(fileBytes(path), rom.bytes());
    EXPECT_EQ(w.document().bytes()[static_cast<std::size_t>(standard::kFirstPhase)] >> 4, 7);
}

TEST_F(MainWindowTest, CloseAsksAndFollowsTheAnswer) {
    const QString path = openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().LevelGrid[0] = 7;

    prompts.answers = {Prompts::Answer::Cancel};
    w.actCloseROMExecute();
    EXPECT_EQ(prompts.questions.value(0),
              QStringLiteral("Do you want to save the ROM before closing?"));
    expectRomOpen(true);

    prompts.answers = {Prompts::Answer::No};
    w.actCloseROMExecute();
    expectRomOpen(false);
    EXPECT_EQ(fileBytes(path), rom.bytes());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0 - Phase 1"));

    openRom(path);
    w.document().LevelGrid[0] = 7;
    prompts.answers = {Prompts::Answer::Yes};
    w.actCloseROMExecute();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Changes Saved.")});
    expectRomOpen(false);
    EXPECT_EQ(fileBytes(path)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4, 7);
}

TEST_F(MainWindowTest, CloseWithAFailedSaveStaysOpen) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().fileName() = programDir.filePath(QStringLiteral("gone/level.nes"));
    prompts.answers = {Prompts::Answer::Yes};
    w.actCloseROMExecute();
    EXPECT_EQ(prompts.errors.size(), 1);
    expectRomOpen(true);
}

TEST_F(MainWindowTest, GridlineButtonSwitchesTheLinesOnly) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    const QImage withLines = w.imgLevel->picture();
    w.tlbGridlines->trigger();
    EXPECT_FALSE(w.document().ShowGridlines);
    EXPECT_FALSE(w.tlbGridlines->isChecked());
    EXPECT_NE(w.imgLevel->picture(), withLines);
    EXPECT_TRUE(settings.enableGridlinesByDefault);
}

TEST_F(MainWindowTest, ExitEndsWithoutAQuestion) {
    openStandardRom();
    window().document().LevelGrid[0] = 7;
    QTest::keyClick(&window(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exitRequests, 1);
    EXPECT_TRUE(prompts.questions.isEmpty());
}

// Positions in view pixels; a cell is 32 x 64 of them.
TEST_F(MainWindowTest, PickerChoosesOnReleaseOnly) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    QTest::mousePress(w.imgTiles, Qt::LeftButton, {}, QPoint(40, 130));
    EXPECT_EQ(w.document().SelectedBlock, 0);
    QTest::mouseRelease(w.imgTiles, Qt::LeftButton, {}, QPoint(40, 130));
    EXPECT_EQ(w.document().SelectedBlock, 5);
    EXPECT_EQ(w.imgTiles->picture(), w.document().pickerPicture());

    struct Case {
        const char* name;
        int x;
        int y;
        int selected;
    };
    const Case cases[] = {
        {"just left of the picker, level with type 6", -31, 3 * 64 + 5, 6},
        {"right of the picker", 64, 10, 6},
        {"below the picker", 10, 512, 6},
        {"too far left", -32, 10, 6},
        {"bottom right cell", 63, 511, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.imgTilesMouseUp(c.x, c.y);
        EXPECT_EQ(w.document().SelectedBlock, c.selected);
    }
}

TEST_F(MainWindowTest, LeftAndMiddleClicksPlaceRightClickPicksUp) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().SelectedBlock = 5;
    QTest::mouseClick(w.imgLevel, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(w.document().LevelGrid[39], 5);
    EXPECT_EQ(w.imgLevel->picture(), w.document().levelPicture(settings.gridlineColour));

    QTest::mouseClick(w.imgLevel, Qt::MiddleButton, {}, QPoint(1, 1));
    EXPECT_EQ(cell(0, 0), 5);

    w.document().LevelGrid[13] = 9;
    const QImage before = w.imgLevel->picture();
    QTest::mouseClick(w.imgLevel, Qt::RightButton, {}, QPoint(40, 70));
    EXPECT_EQ(w.document().SelectedBlock, 9);
    EXPECT_EQ(cell(1, 1), 9);
    EXPECT_EQ(w.imgLevel->picture(), before);
    EXPECT_EQ(w.imgTiles->picture(), w.document().pickerPicture());
}

TEST_F(MainWindowTest, DragFillsCellsUnderReportedMovesInsideTheGrid) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().LevelGrid.fill(0);
    w.document().SelectedBlock = 3;
    w.imgLevelMouseDown(Qt::LeftButton, 10, 10);
    struct Move {
        int x;
        int y;
    };
    // Just past the left and top edges still count as column and row 0;
    // past the right or bottom edge nothing changes.
    for (const Move m : {Move{-31, 70}, Move{100, -63}, Move{384, 10}, Move{10, 512}}) {
        w.imgLevelMouseMove(Qt::LeftButton, m.x, m.y);
    }
    w.imgLevelMouseUp(Qt::LeftButton, 400, 600);
    LevelGrid expected{};
    expected[0] = 3;            // press
    expected[kGridColumns] = 3; // (-31, 70): row 1, column 0
    expected[3] = 3;            // (100, -63): row 0, column 3
    EXPECT_EQ(w.document().LevelGrid, expected);

    // Moves without the left button change nothing.
    w.imgLevelMouseMove(Qt::RightButton | Qt::MiddleButton, 200, 200);
    EXPECT_EQ(w.document().LevelGrid, expected);
}

TEST_F(MainWindowTest, RealDragKeepsTheMouseOnTheLevelView) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    w.document().LevelGrid.fill(0);
    w.document().SelectedBlock = 2;
    QTest::mousePress(w.imgLevel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(w.imgLevel, QPoint(40, 5));
    QTest::mouseRelease(w.imgLevel, Qt::LeftButton, {}, QPoint(70, 5));
    EXPECT_EQ(cell(0, 0), 2);
    EXPECT_EQ(cell(0, 1), 2);
    EXPECT_EQ(cell(0, 2), 2);
}

TEST_F(MainWindowTest, PlacingTheSameTypeRedrawsAndLeavesTheImage) {
    openStandardRom();
    TfrmWreckingCrew& w = window();
    const ByteArray before = w.document().bytes();
    w.document().SelectedBlock = cell(0, 0);
    w.imgLevelMouseDown(Qt::LeftButton, 1, 1);
    w.document().storePhase();
    EXPECT_EQ(w.document().bytes(), before);
}

} // namespace
} // namespace brickyard::fixtures
