#pragma once

#include <optional>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "core/files/FileIO.h"

class QWidget;

namespace brickyard {

class Prompts;
class RomDocument;

// Watches the open image for writes by other programs: the file system's
// notices where it gives them, and a check of the file's stamp every second
// where it does not (a file replaced by another, a network folder). A change
// is reloaded as one undo step, after a question when there are unsaved
// changes; a file that went away is reported once.
class ImageWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kCheckMs = 1000;

    ImageWatcher(RomDocument& document, Prompts& prompts, QWidget* owner);

    // Looks at the file now (what the notices and the timer do).
    void check();

signals:
    // What happened, for the status bar.
    void status(const QString& text);

private:
    void watch();

    RomDocument& document_;
    Prompts& prompts_;
    QWidget* owner_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    // The version of the file the user chose not to reload: not asked again.
    std::optional<FileStamp> declined_;
    bool reportedMissing_ = false;
    bool checking_ = false;
};

} // namespace brickyard
