// What the window says without a box: its caption names the image and
// whether it has unsaved changes, the status bar says what Save and the
// exports wrote, and nothing offers a tool while no image is open.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include "EditorFixture.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/ExportPhasesDialog.h"

namespace brickyard::fixtures {
namespace {

// Drives the main window through its actions and compares the caption, the status bar and the tool
// actions with exact expected values. File names a command would ask for are queued in prompts
// before the command runs, and boxes it would show are read from prompts afterwards. Each test
// gets a fresh fixture, but the steps inside one test share a document, so their order matters.
class CaptionAndStatusTest : public EditorFixture {
protected:
    // The caption as the desktop shows it, the modified marker resolved.
    QString shownCaption() { return window().windowHandle()->title(); }
    QString status() { return window().statusBar()->currentMessage(); }
};

TEST_F(CaptionAndStatusTest, TheCaptionNamesTheImageAndMarksUnsavedChanges) {
    const QString path = writeRom(rom, QStringLiteral("demo.nes"));
    const QString other = programDir.filePath(QStringLiteral("other.nes"));
    // Each step starts from the state the one before it left. Undone, for example, expects Phase 1
    // again because the undone paint was made there before Paged moved on, and the marker returns
    // because the image no longer equals what was saved.
    const struct {
        const char* name;
        std::function<void()> step;
        QString caption;
    } steps[] = {
        {"NoImage", [] {}, "Brickyard v1.0"},
        {"Opened", [&] { openRom(path); }, "demo.nes - Brickyard v1.0 - Phase 1"},
        {"Edited", [&] { document().paintCells({QPoint(0, 0)}, 9); },
         "demo.nes* - Brickyard v1.0 - Phase 1"},
        {"Paged", [&] { document().pageForward(); }, "demo.nes* - Brickyard v1.0 - Phase 2"},
        {"Saved", [&] { trigger("actSaveROM"); }, "demo.nes - Brickyard v1.0 - Phase 2"},
        {"Undone", [&] { trigger("actUndo"); }, "demo.nes* - Brickyard v1.0 - Phase 1"},
        {"SavedAs",
         [&] {
             // Queued before the trigger, since the command asks for the name while it runs.
             prompts.saveFileNames.push_back(other);
             trigger("actSaveAs");
         },
         "other.nes - Brickyard v1.0 - Phase 1"},
        {"Closed", [&] { trigger("actCloseROM"); }, "Brickyard v1.0"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        // EXPECT rather than ASSERT, so one wrong caption does not hide the results of the steps
        // after it.
        EXPECT_EQ(shownCaption(), s.caption);
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(CaptionAndStatusTest, SavingShowsNoBoxButSaysSoInTheStatusBar) {
    openRom(writeRom(rom, QStringLiteral("demo.nes")));
    // Gives Save something to write; without an edit the final isModified() check would prove
    // nothing.
    document().paintCells({QPoint(0, 0)}, 9);
    trigger("actSaveROM");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    EXPECT_EQ(status(), QStringLiteral("Changes Saved. (demo.nes)"));
    EXPECT_FALSE(document().isModified());
}

TEST_F(CaptionAndStatusTest, ExportsNameWhatTheyWroteInTheStatusBar) {
    openRom(writeRom(rom));
    const QString level = programDir.filePath(QStringLiteral("first.wcd"));
    // The callback works the dialog while it is open. The status text is only worth reading if the
    // dialog appeared, hence the ASSERT.
    ASSERT_TRUE(triggerWithDialog<ExportLevelDialog>("actCreateExport", [&](QDialog& dialog) {
        ChildOf<QLineEdit>(dialog, "txtOutputFileName")->setText(level);
        QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdExport"), Qt::LeftButton);
    }));
    EXPECT_EQ(status(), QStringLiteral("Phase 1 exported to first.wcd."));
    const QString pack = programDir.filePath(QStringLiteral("pack"));
    ASSERT_TRUE(triggerWithDialog<ExportPhasesDialog>("actExportPhases", [&](QDialog& dialog) {
        ChildOf<QLineEdit>(dialog, "txtFolder")->setText(pack);
        // Indexes count from 0, so 1 picks phase 2. The last phase is left as the dialog offers
        // it, which gives the range 2–3 below.
        ChildOf<QComboBox>(dialog, "cbFirst")->setCurrentIndex(1);
        QTest::mouseClick(ChildOf<QPushButton>(dialog, "cmdExport"), Qt::LeftButton);
    }));
    EXPECT_EQ(status(), QStringLiteral("Phases 2\u20133 exported to pack."));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(CaptionAndStatusTest, NoToolIsOfferedWithoutAnImage) {
    const auto toolActions = [&] {
        QList<QAction*> tools;
        // Found by name prefix on each call, so another tool action is covered as soon as its name
        // begins with actTool.
        for (QAction* action : window().findChildren<QAction*>()) {
            if (action->objectName().startsWith(u"actTool")) {
                tools.append(action);
            }
        }
        return tools;
    };
    const auto expectOffered = [&](bool offered) {
        // An empty list would let the loop below pass without checking anything. Inside the lambda
        // a failed ASSERT leaves only the lambda, not the test.
        ASSERT_FALSE(toolActions().isEmpty());
        for (QAction* tool : toolActions()) {
            SCOPED_TRACE(tool->objectName().toStdString());
            EXPECT_EQ(tool->isEnabled(), offered);
            // widgetForAction() returns null for an action that is not on the toolbar, so each
            // tool must also have a button there.
            const QWidget* button = child<QToolBar>("tlbToolbar")->widgetForAction(tool);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isEnabled(), offered);
        }
        // The label is expected to be empty exactly when no tool is offered.
        EXPECT_EQ(child<QLabel>("lblStatusTool")->text().isEmpty(), !offered);
    };
    expectOffered(false);
    openRom(writeRom(rom));
    expectOffered(true);
    trigger("actCloseROM");
    expectOffered(false);
}

} // namespace
} // namespace brickyard::fixtures
