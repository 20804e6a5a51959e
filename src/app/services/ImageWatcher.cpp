/*
 * Notices when the open image's file changes on disk and brings the document up to date. File
 * system notices and the timer both lead to check, while watch starts over whenever the document
 * is opened, saved or closed. declined_ and reportedMissing_ keep the repeated checks from asking
 * or reporting the same thing again.
 */
#include "app/services/ImageWatcher.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include "app/common/Prompts.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/files/FileLimits.h"

namespace brickyard {

ImageWatcher::ImageWatcher(RomDocument& document, Prompts& prompts, QWidget* owner)
    : document_(document), prompts_(prompts), owner_(owner) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ImageWatcher::check);
    connect(&timer_, &QTimer::timeout, this, &ImageWatcher::check);
    connect(&document_, &RomDocument::opened, this, &ImageWatcher::watch);
    connect(&document_, &RomDocument::saved, this, &ImageWatcher::watch);
    connect(&document_, &RomDocument::closed, this, &ImageWatcher::watch);
    timer_.setInterval(kCheckMs);
}

void ImageWatcher::watch() {
    // Qt prints a warning when removePaths is given an empty list.
    if (!watcher_.files().isEmpty()) {
        watcher_.removePaths(watcher_.files());
    }
    declined_.reset();
    reportedMissing_ = false;
    if (!document_.isOpen()) {
        timer_.stop();
        return;
    }
    watcher_.addPath(document_.fileName());
    timer_.start();
}

void ImageWatcher::check() {
    // A question is open: its answer decides.
    if (checking_ || !document_.isOpen()) {
        return;
    }
    // The timer can fire again while the question waits for its answer; such a nested call returns
    // at once. The rollback clears the flag on every way out, exceptions included.
    const QScopedValueRollback<bool> busy(checking_, true);
    const QString path = document_.fileName();
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        if (!reportedMissing_) {
            reportedMissing_ = true;
            emit status(tr("%1 was deleted or moved away; Save writes it again.").arg(name));
        }
        return;
    }
    // The file is there, so a later disappearance is reported anew.
    reportedMissing_ = false;
    // A file replaced by another is no longer the one watched.
    if (watcher_.files().isEmpty()) {
        watcher_.addPath(path);
    }
    // Taken before the file is read and the question asked. If the user declines stamp A while
    // another write makes it B, the next check sees B and asks again.
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!document_.fileChangedOnDisk() || stamp == declined_) {
        return;
    }
    try {
        // Written again with the same bytes: nothing to reload or ask.
        if (ReadWholeFile(path, kMaxImageBytes) == document_.savedBytes()) {
            document_.reload();
            return;
        }
        if (document_.isModified() &&
            !prompts_.confirm(owner_, tr("%1 was changed by another program. Reload it? Your "
                                         "changes stay in Undo.")
                                          .arg(name))) {
            declined_ = stamp;
            return;
        }
        document_.reload();
        emit status(tr("%1 was changed by another program and has been reloaded.").arg(name));
    } catch (const Error& error) {
        // A failed read or reload counts as declined too, so its message appears once for this
        // stamp and not every second.
        declined_ = stamp;
        emit status(error.message());
    }
}

} // namespace brickyard
