// Phases as units: swapped with another, written to and read from a level
// pack (a folder of phase-NNN.wcd files).
#include "app/common/Prompts.h"
#include "app/dialogs/ExportPhasesDialog.h"
#include "app/dialogs/ImportPhasesDialog.h"
#include "app/dialogs/SwapPhaseDialog.h"
#include "app/window/MainWindow.h"
#include "core/exchange/LevelPack.h"

namespace brickyard {

void MainWindow::swapPhaseWith() {
    run([this] {
        SwapPhaseDialog dialog(document_, prompts_, this);
        dialog.exec();
    });
}

void MainWindow::exportPhases() {
    run([this] {
        ExportPhasesDialog dialog(document_, prompts_, this);
        dialog.exec();
    });
}

void MainWindow::importPhases() {
    run([this] {
        const QString folder = prompts_.folderName(this, tr("Import Phases"));
        if (folder.isEmpty()) {
            return;
        }
        // Every file is read and checked before the dialog shows.
        ImportPhasesDialog dialog(document_, ReadLevelPack(folder), folder, prompts_, this);
        dialog.exec();
    });
}

} // namespace brickyard
