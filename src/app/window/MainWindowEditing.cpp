// Paging with Page Up and Page Down, the grid-line switch, zoom, choosing
// a block type, and what the status bar says of the views.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>

#include "app/tools/ToolManager.h"
#include "app/window/LevelView.h"
#include "app/window/MainWindow.h"
#include "app/window/ViewScrollArea.h"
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
    setZoom(zoom() + 1);
}

void MainWindow::zoomOut() {
    setZoom(zoom() - 1);
}

void MainWindow::actualSize() {
    setZoom(Settings::kDefaultZoom);
}

void MainWindow::fitToWindow() {
    // The largest zoom at which both views show whole in the room the
    // window gives them now, scroll bars gone.
    const QLayout* views = centralWidget()->layout();
    const QMargins margins = views->contentsMargins();
    const QSize room =
        centralWidget()->size() - QSize(margins.left() + margins.right() + views->spacing(),
                                        margins.top() + margins.bottom());
    int zoom = Settings::kMinZoom;
    while (zoom < Settings::kMaxZoom && (kLevelWidth + kPickerWidth) * (zoom + 1) <= room.width() &&
           kLevelHeight * (zoom + 1) <= room.height()) {
        ++zoom;
    }
    setZoom(zoom, WindowFit::Keep);
}

void MainWindow::zoomAroundMouse(int steps, QPoint viewPosition) {
    const int before = zoom();
    // Where the mouse is in the scroll area, and which picture point is there.
    const QPoint inArea = imgLevel_->mapTo(scrLevel_->viewport(), viewPosition);
    const QPointF picturePoint = QPointF(viewPosition) / before;
    setZoom(before + steps, WindowFit::Keep);
    if (zoom() == before) {
        return;
    }
    const QPointF now = picturePoint * zoom();
    scrLevel_->horizontalScrollBar()->setValue(qRound(now.x()) - inArea.x());
    scrLevel_->verticalScrollBar()->setValue(qRound(now.y()) - inArea.y());
}

int MainWindow::zoom() const {
    return settings_.zoom();
}

void MainWindow::setZoom(int zoom, WindowFit fit) {
    const int before = settings_.zoom();
    // The views take the new scale from the settings' signal.
    settings_.setZoom(zoom);
    if (settings_.zoom() == before) {
        return;
    }
    if (fit == WindowFit::FitViews) {
        fitToViews();
    } else {
        // The scroll areas learn the views' new size before anyone scrolls.
        centralWidget()->layout()->activate();
    }
}

void MainWindow::showZoom(int zoom) {
    actZoomIn_->setEnabled(zoom < Settings::kMaxZoom);
    actZoomOut_->setEnabled(zoom > Settings::kMinZoom);
    imgLevel_->setScale(zoom);
    imgTiles_->setScale(zoom);
}

void MainWindow::saveViewSettings() {
    // The zoom is kept in memory as it changes and written once here.
    run([this] { settings_.save(); });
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
    // One pass over the pattern: this runs on every step of a drag.
    const QString text = tr("Row %1, Column %2: %3")
                             .arg(QString::number(cell->y() + 1), QString::number(cell->x() + 1),
                                  blockTypeText(document_.cellType(*cell)));
    statusPosition_->setText(text);
    imgLevel_->setAccessibleDescription(text);
}

void MainWindow::showPickerUnderMouse(QPoint position) {
    const std::optional<int> type = PickerBlockAt(position);
    if (!document_.isOpen() || position.x() < 0 || position.y() < 0 || !type) {
        statusPosition_->clear();
        return;
    }
    QString text = blockTypeText(*type);
    text[0] = text[0].toUpper();
    statusPosition_->setText(text);
}

QString MainWindow::blockTypeText(int type) const {
    const QString name = document_.isOpen() && type >= 0 && type < kBlockTypes
                             ? document_.layout().BlockTable[static_cast<std::size_t>(type)].Name
                             : QString();
    return name.isEmpty() ? tr("block type %1").arg(type)
                          : tr("block type %1 (%2)").arg(type).arg(name);
}

void MainWindow::updatePickerTips() {
    QStringList tips;
    for (int type = 0; type < kBlockTypes; ++type) {
        const QString key = type < 10 ? QString::number(type) : QString(QChar(u'A' + type - 10));
        QString text = blockTypeText(type);
        text[0] = text[0].toUpper();
        tips.append(tr("%1 (key %2)").arg(text, key));
    }
    imgTiles_->setCellToolTips(QSize(kCellWidth, kCellHeight), tips);
}

void MainWindow::reserveStatusWidth() {
    // The widest text the position label shows, so that it is never cut,
    // whatever the zoom: the window is at least this wide.
    const QFontMetrics metrics = statusPosition_->fontMetrics();
    int widest = 0;
    for (int type = 0; type < kBlockTypes; ++type) {
        const QString text =
            tr("Row %1, Column %2: %3").arg(kGridRows).arg(kGridColumns).arg(blockTypeText(type));
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // A fixed size also spares the status bar a new layout, and with it a
    // repaint of all of it, each time the text changes; a filled background
    // spares it the repaint under the text.
    statusPosition_->setAutoFillBackground(true);
    statusPosition_->setFixedSize(widest + 2 * statusPosition_->margin() +
                                      metrics.horizontalAdvance(QLatin1Char(' ')),
                                  statusPosition_->sizeHint().height());
}

} // namespace brickyard
