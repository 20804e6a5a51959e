#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

class QWidget;

namespace brickyard {

class Prompts;
class RecoveryFile;
class RomDocument;

// Keeps recovery data of the open image while it has unsaved changes:
// written within the interval after a change, removed when the changes are
// saved or discarded, the image is closed or the editor ends normally. At
// start it offers to recover what an editor that no longer runs left.
class RecoveryController : public QObject {
    Q_OBJECT
public:
    RecoveryController(RomDocument& document, Prompts& prompts, QWidget* owner);
    ~RecoveryController() override;

    // Where the data goes, and how many seconds after a change at most.
    void configure(const QString& userDataFolder, int seconds);

    // Asks about each recovery file left by an editor that no longer runs.
    // Yes opens its image through `open` (false when it did not open) and
    // puts the recovered bytes in as one undo step on the phase that was on
    // screen; No deletes the data; Cancel keeps it for the next start.
    void offerLeftRecoveries(const std::function<bool(const QString&)>& open);

    // Writes the data now when there are unsaved changes (what the timer does).
    void writeNow();

signals:
    // Writing failed; the reason, for the status bar.
    void failed(const QString& message);

private:
    void changed();
    void discard();

    RomDocument& document_;
    Prompts& prompts_;
    QWidget* owner_;
    QTimer timer_;
    QString userDataFolder_;
    std::unique_ptr<RecoveryFile> file_;
};

} // namespace brickyard
