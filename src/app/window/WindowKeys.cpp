#include "app/window/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "app/tools/ToolManager.h"
#include "core/document/RomDocument.h"

namespace brickyard {

namespace {

// The block type a key names: 0-9 and A-F, as the types are numbered; -1
// for any other key.
int blockTypeOfKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return key - Qt::Key_0;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_F) {
        return 10 + key - Qt::Key_A;
    }
    return -1;
}

} // namespace

WindowKeys::WindowKeys(QWidget& window, RomDocument& document, ToolManager& tools)
    : QObject(&window), window_(window), document_(document), tools_(tools) {
    qApp->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Each key event is handled once: where it is first delivered.
        QWidget* receiver = window_.focusWidget() != nullptr ? window_.focusWidget() : &window_;
        if (widget != nullptr && widget == receiver && widget->window() == &window_) {
            if (press) {
                keyPressed(key->key(), key->modifiers(), key->isAutoRepeat(), key->timestamp());
            } else {
                keyReleased(key->key(), key->isAutoRepeat(), key->timestamp());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowKeys::keyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated,
                            quint64 timestamp) {
    // Typing into a text field is not choosing a block.
    const bool typing = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    const int type = blockTypeOfKey(key);
    if (type >= 0 && !typing && document_.isOpen() &&
        (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        tools_.selectBlock(type);
    }
    // An auto-repeated press (marked, or sharing its timestamp with the
    // release just before it) continues the hold; any other press starts one.
    // Events made up by programs may carry no time at all.
    const bool sameTime = timestamp != 0 && timestamp == lastReleaseTime_;
    const bool continuesHold = key == heldKey_ && (repeated || sameTime);
    if (!continuesHold) {
        heldKey_ = key;
        heldKeyPaged_ = false;
    }
}

void WindowKeys::keyReleased(int key, bool repeated, quint64 timestamp) {
    if (!document_.isOpen() || repeated) {
        return;
    }
    lastReleaseTime_ = timestamp;
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown) {
        return;
    }
    // A held key pages once, however many releases its auto-repeat sends.
    if (key == heldKey_ && heldKeyPaged_) {
        return;
    }
    heldKey_ = key;
    heldKeyPaged_ = true;
    if (key == Qt::Key_PageUp) {
        document_.pageForward();
    } else {
        document_.pageBack();
    }
}

} // namespace brickyard
