/*
 * Starts the current phase in an emulator and writes or applies patches of the image. A LiveLink,
 * where the emulator command supports one, fetches the image through a callback and is told of
 * changes by signals from the document and its undo stack; any other emulator gets a one-time
 * copy. Patches are created from the saved bytes to the current ones. Applying one first works out
 * a preview behind a progress dialog, then leaves the decision to a preview dialog.
 */
#include "app/commands/PlayAndShareCommands.h"

#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QUndoStack>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/dialogs/PatchPreviewDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/views/Icons.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/emulator/LiveLink.h"
#include "core/emulator/TestCopy.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/patch/Patch.h"
#include "core/settings/Settings.h"

namespace brickyard {

PlayAndShareCommands::PlayAndShareCommands(RomDocument& document, Settings& settings,
                                           Prompts& prompts, QWidget& window)
    : CommandGroup(document, prompts, window), settings_(settings) {
    actions_.testInEmulator = makeAction("actTestInEmulator", tr("Test Phase in E&mulator"),
                                         Needs::Image, [this] { testInEmulator(); });
    actions_.testInEmulator->setIcon(CommandIcon(IconKind::TestInEmulator));
    actions_.testInEmulator->setShortcut(QKeySequence(Qt::Key_F5));
    actions_.createPatch = makeAction("actCreatePatch", tr("Create Patc&h..."), Needs::Image,
                                      [this] { createPatch(); });
    actions_.applyPatch =
        makeAction("actApplyPatch", tr("Appl&y Patch..."), Needs::Image, [this] { applyPatch(); });

    // The link gets a function and not a copy of the image, so each call hands it the bytes,
    // layout and lives as they are at that moment. As its parent, this object deletes the link.
    link_ = new LiveLink(
        [this] {
            return LinkTarget{document_.bytes(), document_.layout(), document_.startingLives()};
        },
        this);
    // Every change of the image goes through the undo stack's steps.
    const auto changed = [this] { link_->imageChanged(); };
    // indexChanged covers undo and redo as well as new steps. One edit may also raise one of the
    // signals below, so imageChanged has to cope with being called more than once for it.
    connect(document_.undoStack(), &QUndoStack::indexChanged, link_, changed);
    connect(&document_, &RomDocument::livesChanged, link_, changed);
    connect(&document_, &RomDocument::phaseContentChanged, link_, changed);
    // The emulator plays the image that was open.
    connect(&document_, &RomDocument::opened, link_, &LiveLink::end);
    connect(&document_, &RomDocument::closed, link_, &LiveLink::end);
    connect(link_, &LiveLink::ended, this, [this] { emit status(tr("Emulator closed")); });
}

void PlayAndShareCommands::testInEmulator() {
    run([this] {
        // The copy holds the edits, the user's file stays as it is.
        const QString command = settings_.effectiveEmulatorCommand();
        const int phase = document_.currentPhase();
        // A running link is told to switch phases, so pressing F5 again does not start a second
        // emulator.
        if (link_->isUp()) {
            link_->play(phase);
            emit status(tr("Playing phase %1 in the emulator").arg(phase + 1));
        } else if (LiveLink::TakesScript(command)) {
            startLinked(command);
        } else {
            // Without a link the emulator gets the image as it is now. The long message, which
            // explains that edits are not followed, appears the first time only; saidUnlinked_ is
            // set after the start, so a start that throws does not use it up.
            TestPhaseInEmulator(command, document_.bytes(), document_.layout(), phase);
            emit status(saidUnlinked_
                            ? tr("Phase %1 started in the emulator.").arg(phase + 1)
                            : tr("Phase %1 started in the emulator. It does not follow edits: "
                                 "only FCEUX does, so press F5 again after a change.")
                                  .arg(phase + 1));
            saidUnlinked_ = true;
        }
    });
}

// Called from inside testInEmulator's run, so it needs none of its own. Problems in the
// description's [Play] values do not stop the start; they are joined into the message, two of them
// as "first; second".
void PlayAndShareCommands::startLinked(const QString& command) {
    const int phase = document_.currentPhase();
    link_->start(command, phase);
    const QStringList problems = document_.layout().Play.problems;
    emit status(problems.isEmpty()
                    ? tr("Playing phase %1 in the emulator").arg(phase + 1)
                    : tr("Playing phase %1 in the emulator; the description's [Play] values "
                         "left out: %2")
                          .arg(phase + 1)
                          .arg(problems.join(QStringLiteral("; "))));
}

void PlayAndShareCommands::createPatch() {
    run([this] {
        // The suggested name ends in .bps, though the filter offers .ips as well. CreatePatch is
        // given the chosen path along with the two images.
        const QString path = prompts_.saveFileName(
            &window_, SuggestedPath(document_, ImageBaseName(document_) + QStringLiteral(".bps")),
            tr("Patches (*.ips *.bps)"), QStringLiteral("bps"));
        if (path.isEmpty()) {
            return;
        }
        // From the image as last opened or saved to the image as it is now.
        WriteWholeFile(path, CreatePatch(path, document_.savedBytes(), document_.bytes()));
        emit status(tr("Patch written to %1.").arg(QFileInfo(path).fileName()));
    });
}

void PlayAndShareCommands::applyPatch() {
    run([this] {
        const QString path =
            prompts_.openFileName(&window_, ImageFolder(document_), tr("Patches (*.ips *.bps)"),
                                  Prompts::OpenMode::ExistingFile);
        if (path.isEmpty()) {
            return;
        }
        // Worked out on a copy: a patch that does not fit says why here,
        // before anything changes. Shown only when applying takes a while (a
        // large IPS patch of runs).
        const QString name = QFileInfo(path).fileName();
        // The limit keeps an oversized file from being read into memory whole.
        const ByteArray patch = ReadWholeFile(path, kMaxPatchFileBytes);
        QProgressDialog progress(tr("Applying %1…").arg(name), tr("Cancel"), 0, 1000, &window_);
        progress.setObjectName(QStringLiteral("dlgApplyPatchProgress"));
        // For a modal progress dialog setValue also processes events. That is how a click on
        // Cancel gets through while the patch is being worked out in this same thread.
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        // Declared outside the try block because the preview dialog needs it afterwards. Past the
        // catch it holds a value, since a cancelled or failed preview never gets that far.
        std::optional<PatchPreview> preview;
        try {
            preview = document_.previewPatch(
                patch, name, [&progress](std::size_t done, std::size_t total) {
                    // Scales progress to the dialog's range of 0 to 1000: 3 of 8 gives 3000 / 8 =
                    // 375. A total of 0 is raised to 1 to avoid dividing by zero.
                    progress.setValue(
                        static_cast<int>(done * 1000 / std::max<std::size_t>(total, 1)));
                    // Returning false asks previewPatch to stop, which is answered by the
                    // PatchCancelled caught below. Other errors pass through to run.
                    return !progress.wasCanceled();
                });
        } catch (const PatchCancelled&) {
            emit status(tr("Applying the patch was cancelled; the image is as it was."));
            return;
        }
        // Hides the progress dialog, and keeps it from still appearing late, before the preview
        // opens.
        progress.reset();
        PatchPreviewDialog dialog(document_, std::move(*preview), name, prompts_, &window_);
        PhaseChangeReport report(document_, tr("Apply Patch"));
        // Unlike importPhases, this reports only when the dialog was accepted.
        if (dialog.exec() == QDialog::Accepted) {
            reportChangedPhases(report);
        }
    });
}

} // namespace brickyard
