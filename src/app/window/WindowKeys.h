#pragma once

#include <QObject>

namespace brickyard {

class RomDocument;
class ToolManager;

// The keys the window answers wherever its focus is: Page Up and Page Down
// page through the phases (a held key pages once), and 0-9 and A-F choose a
// block type. Installed on the application, it sees each key event of the
// window once, where it is first delivered.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    WindowKeys(QWidget& window, RomDocument& document, ToolManager& tools);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated, quint64 timestamp);
    void keyReleased(int key, bool repeated, quint64 timestamp);

    QWidget& window_;
    RomDocument& document_;
    ToolManager& tools_;
    // A held paging key pages once: X11 auto-repeat sends release and press
    // pairs that are not always marked as repeats, but share a timestamp.
    int heldKey_ = 0;
    bool heldKeyPaged_ = false;
    quint64 lastReleaseTime_ = 0;
};

} // namespace brickyard
