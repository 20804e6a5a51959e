// The commands that open a dialog. Each dialog is created per use over the
// main window, shown modally and destroyed when it has closed; the views
// redraw from the document's signals.
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "app/dialogs/JumpToDialog.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/dialogs/SaveStateExportDialog.h"
#include "app/dialogs/StartingLivesDialog.h"
#include "app/window/MainWindow.h"
#include "core/settings/Settings.h"

namespace brickyard {

void MainWindow::showPreferences() {
    run([this] {
        const NESColourTable coloursBefore = settings_.colours;
        const std::uint8_t gridlineBefore = settings_.gridlineColour;
        PreferencesDialog dialog(settings_, prompts_, this);
        dialog.exec();
        // Whatever the views show that changed is redrawn now, also when a
        // palette fell back to the built-in colours.
        if (settings_.colours != coloursBefore) {
            document_.rebuildBlockSheet(settings_.colours);
        } else if (settings_.gridlineColour != gridlineBefore) {
            redrawLevel();
        }
    });
}

void MainWindow::showAbout() {
    run([this] {
        AboutDialog dialog(settings_.dataDir() + QStringLiteral("/README.md"), prompts_, this);
        dialog.exec();
    });
}

void MainWindow::exportLevel() {
    run([this] {
        ExportLevelDialog dialog(document_, prompts_, this);
        dialog.exec();
    });
}

void MainWindow::importLevel() {
    run([this] {
        ImportLevelDialog dialog(document_, prompts_, this);
        dialog.exec();
    });
}

void MainWindow::showJumpTo() {
    run([this] {
        JumpToDialog dialog(document_, prompts_, this);
        dialog.exec();
    });
}

void MainWindow::exportSaveState() {
    run([this] {
        SaveStateExportDialog dialog(prompts_, this);
        dialog.exec();
    });
}

void MainWindow::showStartingLives() {
    run([this] {
        StartingLivesDialog dialog(document_, prompts_, this);
        dialog.exec();
    });
}

} // namespace brickyard
