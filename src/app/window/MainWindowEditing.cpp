// Paging with Page Up and Page Down, the grid-line switch, zoom, choosing
// a block type, and what the status bar says of the views.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/tools/ToolManager.h"
#include "app/window/LevelView.h"
#include "app/window/MainWindow.h"
#include "core/graphics/CellGeometry.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/Settings.h"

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

void MainWindow::keyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated,
                            quint64 timestamp) {
    // Typing into a text field is not choosing a block.
    const bool typing = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    const int type = blockTypeOfKey(key);
    if (type >= 0 && !typing && document_.isOpen() &&
        (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        tools_->selectBlock(type);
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

void MainWindow::keyReleased(int key, bool repeated, quint64 timestamp) {
    if (!document_.isOpen() || repeated) {
        return;
    }
    lastReleaseTime_ = timestamp;
    // Every key release stores the phase on screen, before the key is looked at.
    document_.storePhase();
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

void MainWindow::toggleGridlines() {
    showGridlines_ = !showGridlines_;
    tlbGridlines_->setChecked(showGridlines_);
    redrawLevel();
}

void MainWindow::zoomIn() {
    setZoom(zoom_ + 1);
}

void MainWindow::zoomOut() {
    setZoom(zoom_ - 1);
}

void MainWindow::actualSize() {
    setZoom(Settings::kDefaultZoom);
}

void MainWindow::setZoom(int zoom) {
    zoom = std::clamp(zoom, Settings::kMinZoom, Settings::kMaxZoom);
    actZoomIn_->setEnabled(zoom < Settings::kMaxZoom);
    actZoomOut_->setEnabled(zoom > Settings::kMinZoom);
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    imgLevel_->setScale(zoom);
    imgTiles_->setScale(zoom);
    fitToViews();
    if (settings_.zoom != zoom) {
        settings_.zoom = zoom;
        run([this] { settings_.save(); });
    }
}

int MainWindow::selectedBlock() const {
    return tools_->selectedBlock();
}

void MainWindow::pickerReleased(Qt::MouseButton, QPoint position) {
    if (const std::optional<int> type = PickerBlockAt(position)) {
        tools_->selectBlock(*type);
    }
}

// The status bar names what lies under the mouse only inside a view, not in
// the band around it that editing still counts.
void MainWindow::showCell(std::optional<QPoint> cell) {
    if (!document_.isOpen() || !cell) {
        statusPosition_->clear();
        imgLevel_->setAccessibleDescription(QString());
        return;
    }
    const QString text = tr("Row %1, Column %2: block type %3")
                             .arg(cell->y() + 1)
                             .arg(cell->x() + 1)
                             .arg(document_.cellType(*cell));
    statusPosition_->setText(text);
    imgLevel_->setAccessibleDescription(text);
}

void MainWindow::showPickerUnderMouse(QPoint position) {
    const std::optional<int> type = PickerBlockAt(position);
    if (!document_.isOpen() || position.x() < 0 || position.y() < 0 || !type) {
        statusPosition_->clear();
        return;
    }
    statusPosition_->setText(tr("Block type %1").arg(*type));
}

} // namespace brickyard
