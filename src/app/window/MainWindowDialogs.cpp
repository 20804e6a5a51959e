// The commands that open a dialog. Each dialog is created per use over the
// main window, shown modally and destroyed when it has closed; the views
// redraw from the document's signals. The guide alone is a window that
// stays open beside the editor.
#include <QAction>
#include <QFileInfo>

#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/GuideWindow.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "app/dialogs/JumpToDialog.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/dialogs/RestorePointsDialog.h"
#include "app/dialogs/SaveStateExportDialog.h"
#include "app/dialogs/ShortcutsDialog.h"
#include "app/dialogs/StartingLivesDialog.h"
#include "app/window/MainWindow.h"
#include "app/window/PhaseChangeReport.h"
#include "core/FileIO.h"
#include "core/settings/Settings.h"

namespace brickyard {
namespace {

template <typename Dialog, typename... Arguments> void showModal(Arguments&&... arguments) {
    Dialog dialog(std::forward<Arguments>(arguments)...);
    dialog.exec();
}

} // namespace

void MainWindow::showPreferences() {
    // The views follow the settings' signals.
    run([this] { showModal<PreferencesDialog>(settings_, prompts_, this); });
}

void MainWindow::showAbout() {
    run([this] {
        showModal<AboutDialog>(settings_.dataDir() + QStringLiteral("/README.md"), prompts_, this);
    });
}

void MainWindow::showGuide() {
    run([this] {
        if (guideWindow_ == nullptr) {
            // A guide of a few hundred KiB at most; the limit only stops a
            // wrong file from costing memory.
            constexpr qint64 kMaxGuideBytes = qint64{4} << 20;
            const QString path = GuidePath(settings_.dataDir());
            guideWindow_ = new GuideWindow(ReadWholeTextFile(path, kMaxGuideBytes),
                                           QFileInfo(path).absolutePath(), this);
            guideWindow_->setAttribute(Qt::WA_DeleteOnClose);
        }
        guideWindow_->show();
        guideWindow_->raise();
        guideWindow_->activateWindow();
    });
}

void MainWindow::showShortcuts() {
    // Read from the commands as they are now, in the order they were made.
    run([this] { showModal<ShortcutsDialog>(findChildren<QAction*>(), prompts_, this); });
}

void MainWindow::exportLevel() {
    run([this] { showModal<ExportLevelDialog>(document_, prompts_, this); });
}

void MainWindow::importLevel() {
    run([this] {
        PhaseChangeReport report(document_, tr("Import Level"));
        showModal<ImportLevelDialog>(document_, prompts_, this);
        showChangedPhases(report);
    });
}

void MainWindow::showJumpTo() {
    run([this] { showModal<JumpToDialog>(document_, prompts_, this); });
}

void MainWindow::exportSaveState() {
    run([this] {
        PhaseChangeReport report(document_, tr("Import Designer Level"));
        showModal<SaveStateExportDialog>(document_, prompts_, this);
        showChangedPhases(report);
    });
}

void MainWindow::showStartingLives() {
    run([this] { showModal<StartingLivesDialog>(document_, prompts_, this); });
}

void MainWindow::showRestorePoints() {
    run([this] { showModal<RestorePointsDialog>(document_, prompts_, this); });
}

} // namespace brickyard
