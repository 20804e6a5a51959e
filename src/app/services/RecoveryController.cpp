/*
 * Turns the document's change signals into one pending timer whose expiry writes the current bytes
 * to a recovery file, and its saved, closed and opened signals into removal of that file. file_ is
 * created by the first write and lasts until discard(), so it is null while nothing has been
 * written. configure() has to run before a write or an offer can work, since both use the folder
 * it stores.
 */
#include "app/services/RecoveryController.h"

#include <QFileInfo>
#include <QUndoStack>

#include "app/common/Prompts.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/history/RecoveryFile.h"
#include "core/history/RestorePointStore.h"

namespace brickyard {

RecoveryController::RecoveryController(RomDocument& document, Prompts& prompts, QWidget* owner)
    : document_(document), prompts_(prompts), owner_(owner) {
    // One run of edits gives one write; the next change after that write starts the timer again.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryController::writeNow);
    // Every edit, undo and redo moves the stack's index.
    connect(document_.undoStack(), &QUndoStack::indexChanged, this, &RecoveryController::changed);
    // An edit may arrive through both this signal and the stack's; the second call finds the timer
    // running and does nothing.
    connect(&document_, &RomDocument::cellsChanged, this, &RecoveryController::changed);
    connect(&document_, &RomDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified) {
            discard();
        }
    });
    connect(&document_, &RomDocument::closed, this, &RecoveryController::discard);
    // The recovery file is tied to the image path it was created with, so another image must start
    // without one.
    connect(&document_, &RomDocument::opened, this, &RecoveryController::discard);
}

// A normal end: nothing to recover.
RecoveryController::~RecoveryController() {
    discard();
}

void RecoveryController::configure(const QString& userDataFolder, int seconds) {
    userDataFolder_ = userDataFolder;
    // QTimer counts in milliseconds: 30 seconds become 30000.
    timer_.setInterval(seconds * 1000);
}

void RecoveryController::changed() {
    // Not restarted by later changes: a long stroke of edits is written
    // within the interval of its first change.
    if (document_.isModified() && !timer_.isActive()) {
        timer_.start();
    }
}

void RecoveryController::writeNow() {
    // A direct call can come while the timer still counts; without the stop the same data would be
    // written again when it expires.
    timer_.stop();
    if (!document_.isOpen() || !document_.isModified() || userDataFolder_.isEmpty()) {
        return;
    }
    try {
        const QString image = CanonicalImagePath(document_.fileName());
        if (!file_) {
            file_ = std::make_unique<RecoveryFile>(userDataFolder_, image);
        }
        // The content id is taken from the saved bytes, not the edited ones, so that a later start
        // can tell whether the file on disk is still the one these changes were made to.
        file_->write({image, document_.currentPhase(), ContentIdOf(document_.savedBytes()),
                      document_.bytes()});
    } catch (const Error& error) {
        // The timer is stopped by now, so the next change starts another attempt.
        emit failed(tr("Brickyard cannot keep recovery data: %1").arg(error.message()));
    }
}

// Can run several times in a row, as on closing and then destruction: once file_ is null, only the
// timer is stopped.
void RecoveryController::discard() {
    timer_.stop();
    if (file_) {
        file_->remove();
        file_.reset();
    }
}

void RecoveryController::offerLeftRecoveries(const std::function<bool(const QString&)>& open) {
    for (LeftRecovery& left : FindLeftRecoveries(userDataFolder_)) {
        RecoveryData data;
        try {
            data = left.read();
        } catch (const Error& error) {
            left.setAside();
            prompts_.showError(owner_,
                               tr("%1\n\nBrickyard has set it aside.").arg(error.message()));
            continue;
        }
        const QString name = QFileInfo(data.imagePath).fileName();
        QString question =
            tr("Brickyard closed while %1 had unsaved changes. Recover them?").arg(name);
        if (!QFileInfo(data.imagePath).isFile()) {
            question += u"\n\n"_qs + tr("%1 is no longer there.").arg(DisplayPath(data.imagePath));
        } else {
            // The note is an extra: when reading the image throws an Error, the question is asked
            // without it.
            try {
                if (ContentIdOf(ReadWholeFile(data.imagePath, kMaxImageBytes)) != data.saved) {
                    question +=
                        u"\n\n"_qs + tr("%1 has been changed on disk since then.").arg(name);
                }
            } catch (const Error&) {
            }
        }
        const Prompts::Answer answer = prompts_.askYesNoCancel(owner_, question);
        if (answer == Prompts::Answer::No) {
            left.discard();
            continue;
        }
        // Cancel is tested first, so open is not called for it. Both cases keep the data.
        if (answer == Prompts::Answer::Cancel || !open(data.imagePath)) {
            continue;
        }
        try {
            // The left data is deleted only after the bytes and the phase are both in place; an
            // Error from either call keeps it.
            document_.replaceBytes(data.bytes, tr("Recover Changes"));
            document_.jumpTo(data.phase);
            left.discard();
        } catch (const Error& error) {
            prompts_.showError(owner_, error.message());
        }
    }
}

} // namespace brickyard
