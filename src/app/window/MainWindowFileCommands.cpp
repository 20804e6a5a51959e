// Open, save and close the ROM image, and leave the program.
#include <QFileInfo>

#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {

bool MainWindow::maySetImageAside() {
    if (!document_.isModified()) {
        return true;
    }
    const Prompts::Answer answer = prompts_.askToSaveChanges(
        this, tr("Save changes to %1 before closing?").arg(QFileInfo(document_.fileName()).fileName()));
    if (answer == Prompts::Answer::Cancel) {
        return false;
    }
    if (answer == Prompts::Answer::No) {
        return true;
    }
    // A failed save shows its error and keeps everything as it was.
    return run([this] { document_.save(); });
}

void MainWindow::openRom() {
    if (!maySetImageAside()) {
        return;
    }
    run([this] {
        QString folder;
        const QFileInfo last(settings_.lastRomLoaded);
        if (!settings_.lastRomLoaded.isEmpty() && last.exists()) {
            folder = last.absolutePath();
        }
        const QString path =
            prompts_.openFileName(this, folder, tr("NES ROMs (*.nes)"), Prompts::OpenMode::AnyName);
        if (path.isEmpty()) {
            return;
        }
        // The choice is remembered at once, even if the image then fails.
        settings_.lastRomLoaded = path;
        settings_.save();
        document_.open(path, DescriptionFilePath(settings_.dataDir()), settings_.colours);
    });
}

void MainWindow::saveRom() {
    run([this] {
        document_.save();
        prompts_.showMessage(this, tr("Changes Saved."));
    });
}

void MainWindow::closeRom() {
    run([this] {
        const Prompts::Answer answer =
            prompts_.askYesNoCancel(this, tr("Do you want to save the ROM before closing?"));
        if (answer == Prompts::Answer::Cancel) {
            return;
        }
        if (answer == Prompts::Answer::Yes) {
            // A failed save ends the command here: the ROM stays open.
            document_.save();
            prompts_.showMessage(this, tr("Changes Saved."));
        }
        document_.close();
    });
}

void MainWindow::exit() {
    if (maySetImageAside()) {
        exitProgram_();
    }
}

} // namespace brickyard
