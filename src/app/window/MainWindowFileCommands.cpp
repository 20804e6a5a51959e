// Open (by dialog, by the recent list, by dropping a file), save and close
// the ROM image, and leave the program.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "app/common/Prompts.h"
#include "app/window/MainWindow.h"
#include "core/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {

bool MainWindow::maySetImageAside() {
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
        const QFileInfo last(settings_.lastRomLoaded);
        if (!settings_.lastRomLoaded.isEmpty() && last.exists()) {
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
    // The choice is remembered at once, even if the image then fails.
    settings_.lastRomLoaded = path;
    settings_.save();
    document_.open(path, DescriptionFilePath(settings_.dataDir()), settings_.colours);
    settings_.addRecentFile(QFileInfo(path).absoluteFilePath());
    settings_.save();
    updateRecentFiles();
}

void MainWindow::saveRom() {
    run([this] {
        if (saveImage()) {
            prompts_.showMessage(this, tr("Changes Saved."));
        }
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
            // A failed or refused save ends the command here: the ROM stays open.
            if (!saveImage()) {
                return;
            }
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

void MainWindow::updateRecentFiles() {
    mnuRecent_->clear();
    for (const QString& path : settings_.recentFiles) {
        QAction* entry = mnuRecent_->addAction(QDir::toNativeSeparators(path));
        entry->setEnabled(QFileInfo(path).isFile());
        connect(entry, &QAction::triggered, this, [this, path] { openRomFile(path); });
    }
    mnuRecent_->addSeparator();
    QAction* clear = mnuRecent_->addAction(tr("Clear List"));
    clear->setObjectName(QStringLiteral("actClearRecent"));
    clear->setEnabled(!settings_.recentFiles.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        settings_.recentFiles.clear();
        run([this] { settings_.save(); });
        updateRecentFiles();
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
