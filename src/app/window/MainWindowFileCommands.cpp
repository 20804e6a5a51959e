// Open (by dialog, by the recent list, by dropping a file), save (also under
// another name), revert and close the ROM image, and leave the program.
#include <optional>
#include <utility>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "app/common/Prompts.h"
#include "app/tools/ToolManager.h"
#include "app/window/MainWindow.h"
#include "app/window/StartPage.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {

bool MainWindow::maySetImageAside() {
    // A paste that floats on screen is a change like any other.
    tools_->placePaste();
    if (!document_.isModified()) {
        return true;
    }
    const Prompts::Answer answer = prompts_.askToSaveChanges(
        this,
        tr("Save changes to %1 before closing?").arg(QFileInfo(document_.fileName()).fileName()));
    if (answer == Prompts::Answer::Cancel) {
        return false;
    }
    if (answer == Prompts::Answer::No) {
        return true;
    }
    // A failed save shows its error and keeps everything as it was.
    bool saved = false;
    run([this, &saved] { saved = saveImage(); });
    return saved;
}

bool MainWindow::saveImage() {
    // What the file gets is what the view shows.
    tools_->placePaste();
    const bool changed = document_.fileChangedOnDisk();
    if (changed &&
        !prompts_.confirm(this, tr("%1 has changed on disk since it was opened. Overwrite it?")
                                    .arg(DisplayPath(document_.fileName())))) {
        return false;
    }
    document_.save(changed ? RomDocument::SaveOver::WhateverIsThere
                           : RomDocument::SaveOver::TheFileOpened);
    return true;
}

void MainWindow::openRom() {
    run([this] {
        QString folder;
        const QFileInfo last(settings_.lastRomLoaded());
        if (!settings_.lastRomLoaded().isEmpty() && last.exists()) {
            folder = last.absolutePath();
        }
        const QString path =
            prompts_.openFileName(this, folder, tr("NES ROMs (*.nes)"), Prompts::OpenMode::AnyName);
        // Asked once the user has chosen another image, before it replaces
        // this one.
        if (!path.isEmpty() && maySetImageAside()) {
            openImage(path);
        }
    });
}

void MainWindow::openRomFile(const QString& path) {
    if (maySetImageAside()) {
        run([this, &path] { openImage(path); });
    }
}

void MainWindow::openImage(const QString& path) {
    // The choice is remembered even if the image then fails; an image that
    // opens goes into the recent list. The settings are written once, before
    // the image replaces the one on screen: when they cannot be, the open
    // stops there.
    settings_.setLastRomLoaded(path);
    std::optional<RomDocument::ReadImage> image;
    try {
        image =
            RomDocument::Read(path, DescriptionFilePath(settings_.dataDir()), settings_.colours());
    } catch (const Error&) {
        settings_.save();
        throw;
    }
    const QStringList recentBefore = settings_.recentFiles();
    settings_.addRecentFile(QFileInfo(path).absoluteFilePath());
    try {
        settings_.save();
    } catch (const Error&) {
        settings_.setRecentFiles(recentBefore);
        throw;
    }
    document_.open(std::move(*image));
}

void MainWindow::openDemo() {
    if (maySetImageAside()) {
        run([this] { openImage(EnsureDemoCopy(settings_.dataDir(), documentsFolder_)); });
    }
}

void MainWindow::saveRom() {
    run([this] {
        if (saveImage()) {
            prompts_.showMessage(this, tr("Changes Saved."));
        }
    });
}

void MainWindow::closeRom() {
    // Asked only when there is something to save, as Exit and Open ask.
    if (maySetImageAside()) {
        document_.close();
    }
}

void MainWindow::saveRomAs() {
    run([this] {
        const QString path = prompts_.saveFileName(this, document_.fileName(),
                                                   tr("NES ROMs (*.nes)"), QStringLiteral("nes"));
        if (path.isEmpty()) {
            return;
        }
        const QFileInfo target(path);
        if (target.exists() && target != QFileInfo(document_.fileName()) &&
            !prompts_.confirm(this, tr("%1 already exists. Replace it?").arg(DisplayPath(path)))) {
            return;
        }
        tools_->placePaste();
        document_.saveAs(path);
        settings_.setLastRomLoaded(path);
        settings_.addRecentFile(target.absoluteFilePath());
        settings_.save();
        showStatus(tr("Saved as %1.").arg(target.fileName()));
    });
}

void MainWindow::revertRom() {
    run([this] {
        if (document_.isModified() &&
            !prompts_.confirm(this, tr("Revert %1 to the file as last saved? Undo brings your "
                                       "changes back.")
                                        .arg(QFileInfo(document_.fileName()).fileName()))) {
            return;
        }
        document_.revert();
        showStatus(
            tr("Reverted to %1 as last saved.").arg(QFileInfo(document_.fileName()).fileName()));
    });
}

void MainWindow::exit() {
    if (maySetImageAside()) {
        saveViewSettings();
        exitProgram_();
    }
}

void MainWindow::updateRecentFiles() {
    mnuRecent_->clear();
    for (const QString& path : settings_.recentFiles()) {
        QAction* entry = mnuRecent_->addAction(QDir::toNativeSeparators(path));
        entry->setEnabled(QFileInfo(path).isFile());
        connect(entry, &QAction::triggered, this, [this, path] { openRomFile(path); });
    }
    mnuRecent_->addSeparator();
    QAction* clear = mnuRecent_->addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("actClearRecent"));
    clear->setEnabled(!settings_.recentFiles().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        settings_.clearRecentFiles();
        run([this] { settings_.save(); });
    });
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile()) {
        return {};
    }
    return data->urls().first().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    openRomFile(path);
}

} // namespace brickyard
