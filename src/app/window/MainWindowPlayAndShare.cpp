// Trying the phase on screen in an emulator, and sharing the edits as a
// patch (never the game image itself).
#include <QFileInfo>

#include "app/common/Prompts.h"
#include "app/dialogs/PatchPreviewDialog.h"
#include "app/window/MainWindow.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/FileLimits.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/emulator/TestCopy.h"
#include "core/patch/Patch.h"
#include "core/settings/Settings.h"

namespace brickyard {
void MainWindow::testInEmulator() {
    run([this] {
        // The copy holds the edits, the user's file stays as it is.
        document_.storePhase();
        const QString command = settings_.emulatorCommand.isEmpty() ? kDefaultEmulatorCommand
                                                                    : settings_.emulatorCommand;
        TestPhaseInEmulator(command, document_.bytes(), document_.layout(),
                            document_.currentPhase());
        showStatus(tr("Phase %1 started in the emulator.").arg(document_.currentPhase() + 1));
    });
}

void MainWindow::createPatch() {
    run([this] {
        const QString path = prompts_.saveFileName(this, kPatchFileFilter, QStringLiteral("bps"));
        if (path.isEmpty()) {
            return;
        }
        // From the image as last opened or saved to the image as it is now.
        document_.storePhase();
        WriteWholeFile(path, CreatePatch(path, document_.savedBytes(), document_.bytes()));
        showStatus(tr("Patch written to %1.").arg(QFileInfo(path).fileName()));
    });
}

void MainWindow::applyPatch() {
    run([this] {
        const QString path = prompts_.openFileName(this, QString(), kPatchFileFilter,
                                                   Prompts::OpenMode::ExistingFile);
        if (path.isEmpty()) {
            return;
        }
        // Worked out on a copy: a patch that does not fit says why here,
        // before anything changes.
        const QString name = QFileInfo(path).fileName();
        PatchPreview preview = document_.previewPatch(ReadWholeFile(path, kMaxPatchBytes), name);
        PatchPreviewDialog dialog(document_, std::move(preview), name, prompts_, this);
        dialog.exec();
    });
}

} // namespace brickyard
