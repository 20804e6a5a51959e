// Open (by dialog, by the recent list, by dropping a file), save (also under
// another name), revert and close the ROM image, and leave the program.
#include "app/commands/FileCommands.h"

#include <optional>
#include <utility>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

#include "app/common/Prompts.h"
#include "app/tools/ToolManager.h"
#include "app/views/Icons.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/settings/ImageDescriptions.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {

FileCommands::FileCommands(RomDocument& document, Settings& settings, Prompts& prompts,
                           ToolManager& tools, QWidget& window)
    : CommandGroup(document, prompts, window), settings_(settings), tools_(tools),
      documentsFolder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    actions_.open =
        makeAction("actOpenROM", tr("&Open ROM"), Needs::Nothing, [this] { chooseAndOpenImage(); });
    actions_.open->setIcon(CommandIcon(IconKind::Open));
    actions_.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actions_.save = makeAction("actSaveROM", tr("&Save ROM"), Needs::Image, [this] { saveRom(); });
    actions_.save->setIcon(CommandIcon(IconKind::Save));
    actions_.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actions_.close =
        makeAction("actCloseROM", tr("&Close ROM"), Needs::Image, [this] { closeRom(); });
    actions_.close->setIcon(CommandIcon(IconKind::Close));
    actions_.close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    actions_.saveAs =
        makeAction("actSaveAs", tr("Save &As..."), Needs::Image, [this] { saveRomAs(); });
    actions_.saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actions_.revert = makeAction("actRevert", tr("Re&vert"), Needs::Image, [this] { revertRom(); });
    actions_.exit = makeAction("mnuExit", tr("E&xit"), Needs::Nothing, [this] { exit(); });
    // As in every editor. Written out rather than QKeySequence::Quit, which
    // Windows leaves without a key.
    actions_.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    recentMenu_ = new QMenu(tr("Open Rece&nt"), &window);
    recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
    // Built as it opens, so a file that went away shows disabled.
    connect(recentMenu_, &QMenu::aboutToShow, this, &FileCommands::updateRecentFiles);
    connect(&settings_, &Settings::recentFilesChanged, this, &FileCommands::updateRecentFiles);
}

bool FileCommands::maySetImageAside() {
    // A paste that floats on screen is a change like any other: the save
    // places it, Cancel leaves it floating, and No gives it up with the rest.
    if (!document_.isModified() && !tools_.isPasting()) {
        return true;
    }
    const Prompts::Answer answer = prompts_.askToSaveChanges(
        &window_,
        tr("Save changes to %1 before closing?").arg(QFileInfo(document_.fileName()).fileName()));
    if (answer == Prompts::Answer::Cancel) {
        return false;
    }
    if (answer == Prompts::Answer::No) {
        tools_.cancelPaste();
        return true;
    }
    // A failed save shows its error and keeps everything as it was.
    bool saved = false;
    run([this, &saved] { saved = saveImage(); });
    return saved;
}

bool FileCommands::saveImage() {
    // What the file gets is what the view shows.
    tools_.placePaste();
    const bool changed = document_.fileChangedOnDisk();
    if (changed &&
        !prompts_.confirm(&window_, tr("%1 has changed on disk since it was opened. Overwrite it?")
                                        .arg(DisplayPath(document_.fileName())))) {
        return false;
    }
    document_.save(changed ? RomDocument::SaveOver::WhateverIsThere
                           : RomDocument::SaveOver::TheFileOpened);
    return true;
}

void FileCommands::chooseAndOpenImage() {
    run([this] {
        QString folder;
        const QFileInfo last(settings_.lastRomLoaded());
        if (!settings_.lastRomLoaded().isEmpty() && last.exists()) {
            folder = last.absolutePath();
        }
        const QString path = prompts_.openFileName(&window_, folder, tr("NES ROMs (*.nes)"),
                                                   Prompts::OpenMode::AnyName);
        // Asked once the user has chosen another image, before it replaces
        // this one.
        if (!path.isEmpty() && maySetImageAside()) {
            openAndRemember(path);
        }
    });
}

void FileCommands::askAndOpenImage(const QString& path) {
    if (maySetImageAside()) {
        run([this, &path] { openAndRemember(path); });
    }
}

void FileCommands::openAndRemember(const QString& path) {
    // The choice is remembered even if the image then fails; an image that
    // opens goes into the recent list. The settings are written once, before
    // the image replaces the one on screen: when they cannot be, the open
    // stops there.
    settings_.setLastRomLoaded(path);
    std::optional<RomDocument::ReadImage> image;
    try {
        image = RomDocument::Read(
            path,
            [this, &path](std::span<const std::uint8_t> bytes) {
                return ChooseDescriptionFor(settings_, path, bytes);
            },
            settings_.colours());
    } catch (const Error&) {
        settings_.save();
        throw;
    }
    const QStringList recentBefore = settings_.recentFiles();
    settings_.addRecentFile(QFileInfo(path).absoluteFilePath());
    // Kept for the image, so that it keeps its description once edited.
    RememberDescription(settings_, path, {image->descriptionFileName, image->descriptionMatch});
    try {
        settings_.save();
    } catch (const Error&) {
        settings_.setRecentFiles(recentBefore);
        throw;
    }
    document_.open(std::move(*image));
}

void FileCommands::openDemo() {
    if (maySetImageAside()) {
        run([this] { openAndRemember(EnsureDemoCopy(settings_.dataDir(), documentsFolder_)); });
    }
}

void FileCommands::saveRom() {
    run([this] {
        if (saveImage()) {
            emit status(tr("Changes Saved. (%1)").arg(QFileInfo(document_.fileName()).fileName()));
        }
    });
}

void FileCommands::closeRom() {
    // Asked only when there is something to save, as Exit and Open ask.
    if (maySetImageAside()) {
        document_.close();
    }
}

void FileCommands::saveRomAs() {
    run([this] {
        const QString path = prompts_.saveFileName(&window_, document_.fileName(),
                                                   tr("NES ROMs (*.nes)"), QStringLiteral("nes"));
        if (path.isEmpty()) {
            return;
        }
        const QFileInfo target(path);
        if (target.exists() && target != QFileInfo(document_.fileName()) &&
            !prompts_.confirm(&window_,
                              tr("%1 already exists. Replace it?").arg(DisplayPath(path)))) {
            return;
        }
        tools_.placePaste();
        document_.saveAs(path);
        settings_.setLastRomLoaded(path);
        settings_.addRecentFile(target.absoluteFilePath());
        RememberDescription(settings_, path,
                            {document_.descriptionFileName(), document_.descriptionMatch()});
        settings_.save();
        emit status(tr("Saved as %1.").arg(target.fileName()));
    });
}

void FileCommands::revertRom() {
    run([this] {
        if (document_.isModified() &&
            !prompts_.confirm(&window_, tr("Revert %1 to the file as last saved? Undo brings your "
                                           "changes back.")
                                            .arg(QFileInfo(document_.fileName()).fileName()))) {
            return;
        }
        document_.revert();
        emit status(
            tr("Reverted to %1 as last saved.").arg(QFileInfo(document_.fileName()).fileName()));
    });
}

void FileCommands::exit() {
    if (maySetImageAside()) {
        emit exitRequested();
    }
}

void FileCommands::updateRecentFiles() {
    recentMenu_->clear();
    for (const QString& path : settings_.recentFiles()) {
        QAction* entry = recentMenu_->addAction(QDir::toNativeSeparators(path));
        entry->setEnabled(QFileInfo(path).isFile());
        connect(entry, &QAction::triggered, this, [this, path] { askAndOpenImage(path); });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("actClearRecent"));
    clear->setEnabled(!settings_.recentFiles().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        settings_.clearRecentFiles();
        run([this] { settings_.save(); });
    });
}

} // namespace brickyard
