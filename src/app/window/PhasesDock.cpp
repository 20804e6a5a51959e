#include "app/window/PhasesDock.h"

#include <algorithm>
#include <utility>

#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/common/WidgetMakers.h"
#include "app/window/PhaseThumbnailDelegate.h"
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

} // namespace

PhasesDock::PhasesDock(RomDocument& document, QWidget* parent)
    : QDockWidget(tr("Phases"), parent), document_(document), list_(new QListWidget(this)) {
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
    if (watched == list_) {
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
    item->setText(text);
    item->setToolTip(text);
    item->setData(PhaseThumbnailDelegate::kChangedRole, text.endsWith(u'*'));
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
    // The document stores the phase on screen first, as Jump To does.
    document_.jumpTo(list_->row(item));
}

} // namespace brickyard
