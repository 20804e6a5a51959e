#include "app/views/PhasesDock.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "app/common/WidgetMakers.h"
#include "app/views/PhaseThumbnailDelegate.h"
#include "core/document/RomDocument.h"
#include "core/graphics/LevelRenderer.h"
#include "core/graphics/SmallPhasePicture.h"

namespace brickyard {

namespace {

// The least and most width of an entry; the panel's width is shared out
// among as many columns as fit between them.
constexpr int kLeastEntryWidth = 64;
constexpr int kMostEntryWidth = kThumbnailWidth + 16;
// Room around the picture: its frame, padding and the number below.
constexpr int kEntryMargin = 8;
// How often a drag near an edge scrolls, as Qt's own item views do when
// they scroll by pixels.
constexpr int kDragScrollInterval = 50;
// Ticks over which the scrolling grows to its full speed, at which a tick
// scrolls a quarter of a row.
constexpr int kDragScrollRamp = 40;
constexpr int kDragScrollFullSpeed = 4;

} // namespace

PhasesDock::PhasesDock(RomDocument& document, QWidget* parent)
    : QDockWidget(tr("Phases"), parent), document_(document), list_(new QListWidget(this)),
      dragScroll_(new QTimer(this)) {
    setObjectName(QStringLiteral("dckPhases"));
    setFeatures(QDockWidget::DockWidgetClosable);
    list_->setObjectName(QStringLiteral("lstPhaseThumbnails"));
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setSpacing(0);
    list_->setItemDelegate(new PhaseThumbnailDelegate(list_));
    // Always there, so the columns do not change as it comes and goes.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumWidth(kLevelWidth + 24 + list_->verticalScrollBar()->sizeHint().width());
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    setWidget(list_);
    fitEntriesToWidth();

    dragScroll_->setObjectName(QStringLiteral("tmrDragScroll"));
    dragScroll_->setInterval(kDragScrollInterval);
    connect(dragScroll_, &QTimer::timeout, this, &PhasesDock::scrollWhileDragging);

    connect(list_, &QListWidget::itemClicked, this, &PhasesDock::jumpToEntry);
    connect(list_, &QListWidget::itemActivated, this, &PhasesDock::jumpToEntry);
    // The arrow keys, Home and End go to the phase they select: the panel and
    // the editor never show two different phases.
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr) {
            jumpToEntry(item);
        }
    });
    connect(&document_, &RomDocument::opened, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::descriptionChanged, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::closed, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::sheetChanged, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::phaseContentChanged, this, &PhasesDock::redrawPhase);
    connect(&document_, &RomDocument::phaseChanged, this, &PhasesDock::showCurrentPhase);
    connect(&document_, &RomDocument::saved, this, &PhasesDock::markChangedPhases);
    rebuild();
}

bool PhasesDock::eventFilter(QObject* watched, QEvent* event) {
    // The viewport hears of its new size after the list does.
    if (watched == list_->viewport() && event->type() == QEvent::Resize) {
        fitEntriesToWidth();
    }
    if (watched == list_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return pressEntry(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return dragEntry(*static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return dropEntry(*static_cast<QMouseEvent*>(event));
        default:
            break;
        }
    }
    if (watched == list_) {
        if (dragging_ && event->type() == QEvent::ShortcutOverride) {
            // Escape is the window's Cancel: during a drag it is the list's.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                event->accept();
                return true;
            }
        }
        if (dragging_ && event->type() == QEvent::KeyPress) {
            // Escape drops the drag; other keys wait until it ends.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                endDrag();
                // The rest of the press neither drags nor selects.
                dragCancelled_ = true;
            }
            return true;
        }
        // Page Up and Page Down page the editor, as everywhere in the window;
        // the list does not move by a page of its own as well.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
                return true;
            }
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void PhasesDock::fitEntriesToWidth() {
    // The view lays entries out within a little less than its viewport.
    constexpr int kLayoutSlack = 2;
    const int width = list_->viewport()->width() - kLayoutSlack;
    const int columns =
        std::max({1, width / kLeastEntryWidth, (width + kMostEntryWidth - 1) / kMostEntryWidth});
    const int entryWidth = std::max(width / columns, kLeastEntryWidth / 2);
    const int pictureWidth = std::max(entryWidth - kEntryMargin, 1);
    const int pictureHeight = pictureWidth * kLevelHeight / kLevelWidth;
    const QSize grid(entryWidth, pictureHeight + kEntryMargin + list_->fontMetrics().height());
    if (list_->gridSize() != grid) {
        list_->setIconSize(QSize(pictureWidth, pictureHeight));
        list_->setGridSize(grid);
    }
}

QString PhasesDock::entryText(int phase) const {
    QString name = PhaseNames(phase + 1).constLast();
    if (!document_.isOpen()) {
        return name;
    }
    return document_.isPhaseModified(phase) ? name + QStringLiteral(" *") : name;
}

void PhasesDock::rebuild() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    stale_.clear();
    const QStringList names = PhaseNames(document_.phaseCount());
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, list_);
        // The number shows below the picture; the whole name is for the
        // tooltip and screen readers.
        item->setToolTip(name);
    }
    // The grid sizes the entries, so a hidden panel can leave its pictures
    // (and their memory) until it shows.
    for (int phase = 0; phase < document_.phaseCount(); ++phase) {
        redrawPhase(phase);
    }
    showCurrentPhase();
}

void PhasesDock::redrawPhase(int phase) {
    QListWidgetItem* item = list_->item(phase);
    if (item == nullptr || !document_.isOpen()) {
        return;
    }
    // A hidden panel draws nothing: it draws what changed when it shows.
    if (!isVisible()) {
        stale_.insert(phase);
        return;
    }
    drawPhase(phase);
}

void PhasesDock::drawPhase(int phase) {
    QListWidgetItem* item = list_->item(phase);
    const LevelGrid grid = LoadLevel(document_.phaseBytes(phase));
    item->setData(PhaseThumbnailDelegate::kPictureRole,
                  SmallPhasePicture(grid, document_.blockSheet()));
    showEntryText(item, phase);
}

void PhasesDock::showEntryText(QListWidgetItem* item, int phase) {
    const QString text = entryText(phase);
    const bool differs = differing_.contains(phase);
    const bool broken = broken_.contains(phase);
    QString tip = differs ? tr("%1\nDiffers from %2").arg(text, otherName_) : text;
    if (broken) {
        tip += u'\n' + tr("Breaks a rule of the description (see Problems)");
    }
    item->setText(text);
    item->setToolTip(tip);
    item->setData(PhaseThumbnailDelegate::kChangedRole, text.endsWith(u'*'));
    item->setData(PhaseThumbnailDelegate::kDiffersRole, differs);
    item->setData(PhaseThumbnailDelegate::kBrokenRole, broken);
}

void PhasesDock::showDifferences(const QSet<int>& phases, const QString& otherName) {
    const QSet<int> before = std::exchange(differing_, otherName.isEmpty() ? QSet<int>() : phases);
    otherName_ = otherName;
    // Only the entries that are or were marked change.
    for (int phase = 0; phase < list_->count(); ++phase) {
        if (differing_.contains(phase) || before.contains(phase)) {
            showEntryText(list_->item(phase), phase);
        }
    }
}

void PhasesDock::showBrokenPhases(const QSet<int>& phases) {
    const QSet<int> before = std::exchange(broken_, phases);
    for (int phase = 0; phase < list_->count(); ++phase) {
        if (broken_.contains(phase) != before.contains(phase)) {
            showEntryText(list_->item(phase), phase);
        }
    }
}

void PhasesDock::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    const QSet<int> stale = std::exchange(stale_, {});
    for (const int phase : stale) {
        redrawPhase(phase);
    }
}

void PhasesDock::markChangedPhases() {
    for (int phase = 0; phase < list_->count(); ++phase) {
        showEntryText(list_->item(phase), phase);
    }
}

void PhasesDock::showCurrentPhase() {
    QListWidgetItem* item = list_->item(document_.currentPhase());
    if (item == nullptr) {
        return;
    }
    const QSignalBlocker quiet(list_);
    list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(item);
}

void PhasesDock::jumpToEntry(QListWidgetItem* item) {
    document_.jumpTo(list_->row(item));
}

bool PhasesDock::pressEntry(const QMouseEvent& event) {
    if (dragging_) {
        return true;
    }
    dragCancelled_ = false;
    QListWidgetItem* item = list_->itemAt(event.position().toPoint());
    dragFrom_ = event.button() == Qt::LeftButton && item != nullptr ? list_->row(item) : -1;
    pressPosition_ = event.position().toPoint();
    // The press itself selects the entry, and so goes to its phase.
    return false;
}

bool PhasesDock::dragEntry(const QMouseEvent& event) {
    if (dragCancelled_) {
        return (event.buttons() & Qt::LeftButton) != 0;
    }
    if (dragFrom_ < 0 || (event.buttons() & Qt::LeftButton) == 0) {
        return false;
    }
    const QPoint position = event.position().toPoint();
    if (!dragging_ &&
        (position - pressPosition_).manhattanLength() < QApplication::startDragDistance()) {
        // The list's own handling would select the entries the mouse
        // passes over, going to each phase in turn.
        return true;
    }
    dragging_ = true;
    dragPosition_ = position;
    dragCopies_ = (event.modifiers() & Qt::ControlModifier) != 0;
    list_->viewport()->setCursor(dragCopies_ ? Qt::DragCopyCursor : Qt::DragMoveCursor);
    QListWidgetItem* item = list_->itemAt(position);
    showDropTarget(item != nullptr ? list_->row(item) : -1, dragCopies_);
    if (dragScrollDirection(position) == 0) {
        dragScroll_->stop();
        dragScrollStep_ = 0;
    } else if (!dragScroll_->isActive()) {
        dragScroll_->start();
    }
    return true;
}

int PhasesDock::dragScrollDirection(QPoint position) const {
    // Above or below the viewport counts as at its edge, as the mouse may
    // leave it while the button is held.
    const int margin = list_->autoScrollMargin();
    if (position.y() < margin) {
        return -1;
    }
    if (position.y() >= list_->viewport()->height() - margin) {
        return 1;
    }
    return 0;
}

void PhasesDock::scrollWhileDragging() {
    const int direction = dragScrollDirection(dragPosition_);
    if (!dragging_ || direction == 0) {
        dragScroll_->stop();
        dragScrollStep_ = 0;
        return;
    }
    // From half a row a second to a few rows a second, so that a slot can
    // still be aimed at.
    const int row = list_->gridSize().height();
    dragScrollStep_ = std::min(dragScrollStep_ + std::max(row / kDragScrollRamp, 1),
                               std::max(row / kDragScrollFullSpeed, 1));
    QScrollBar* bar = list_->verticalScrollBar();
    bar->setValue(bar->value() + direction * dragScrollStep_);
    // The entry under the mouse is another now; it shows as far as the
    // scrolling has brought it.
    QListWidgetItem* item = list_->itemAt(dragPosition_);
    showDropTarget(item != nullptr ? list_->row(item) : -1, dragCopies_, false);
}

bool PhasesDock::dropEntry(const QMouseEvent& event) {
    // The release that ends a drag Escape dropped belongs to the drag: the
    // list would select the entry under it, another than the phase on screen.
    const bool cancelled = std::exchange(dragCancelled_, false);
    if (!dragging_) {
        dragFrom_ = -1;
        return cancelled;
    }
    const int from = dragFrom_;
    const int to = dropTarget_;
    endDrag();
    if (event.button() == Qt::LeftButton && to >= 0 && to != from && document_.isOpen()) {
        // Either is one undo step after which the phase on screen is the
        // one at `to`.
        if ((event.modifiers() & Qt::ControlModifier) != 0) {
            document_.copyPhase(from, to);
        } else {
            document_.movePhase(from, to);
        }
    }
    return true;
}

void PhasesDock::showDropTarget(int phase, bool copy, bool reveal) {
    const int shown = phase == dragFrom_ ? -1 : phase;
    if (QListWidgetItem* old = list_->item(dropTarget_); old != nullptr && dropTarget_ != shown) {
        old->setData(PhaseThumbnailDelegate::kDropRole, QVariant());
    }
    dropTarget_ = shown;
    if (QListWidgetItem* item = list_->item(dropTarget_); item != nullptr) {
        item->setData(PhaseThumbnailDelegate::kDropRole,
                      copy ? PhaseThumbnailDelegate::kDropCopy : PhaseThumbnailDelegate::kDropMove);
        if (reveal) {
            list_->scrollToItem(item);
        }
    }
}

void PhasesDock::endDrag() {
    if (QListWidgetItem* old = list_->item(dropTarget_); old != nullptr) {
        old->setData(PhaseThumbnailDelegate::kDropRole, QVariant());
    }
    dropTarget_ = -1;
    dragFrom_ = -1;
    dragging_ = false;
    dragScroll_->stop();
    dragScrollStep_ = 0;
    list_->viewport()->unsetCursor();
}

} // namespace brickyard
