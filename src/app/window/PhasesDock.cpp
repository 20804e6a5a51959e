#include "app/window/PhasesDock.h"

#include <algorithm>
#include <utility>

#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/common/WidgetMakers.h"
#include "core/document/RomDocument.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

PhasesDock::PhasesDock(RomDocument& document, QWidget* parent)
    : QDockWidget(tr("Phases"), parent), document_(document), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("dckPhases"));
    setFeatures(QDockWidget::DockWidgetClosable);
    list_->setObjectName(QStringLiteral("lstPhaseThumbnails"));
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(false);
    list_->setMovement(QListView::Static);
    list_->setIconSize(QSize(kLevelWidth, kLevelHeight));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setSpacing(4);
    list_->setFixedWidth(kLevelWidth + 24 + list_->verticalScrollBar()->sizeHint().width());
    setWidget(list_);

    connect(list_, &QListWidget::itemClicked, this, &PhasesDock::jumpToEntry);
    connect(list_, &QListWidget::itemActivated, this, &PhasesDock::jumpToEntry);
    connect(&document_, &RomDocument::opened, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::closed, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::sheetChanged, this, &PhasesDock::rebuild);
    connect(&document_, &RomDocument::phaseContentChanged, this, &PhasesDock::redrawPhase);
    connect(&document_, &RomDocument::phaseChanged, this, &PhasesDock::showCurrentPhase);
    connect(&document_, &RomDocument::saved, this, &PhasesDock::markChangedPhases);
    rebuild();
}

QString PhasesDock::entryText(int phase) const {
    QString name = PhaseNames(phase + 1).constLast();
    if (!document_.isOpen()) {
        return name;
    }
    const LevelBytes now = document_.currentPhaseBytes(phase);
    const auto offset =
        static_cast<std::size_t>(document_.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
    const ByteArray& saved = document_.savedBytes();
    const bool changed =
        !std::equal(now.begin(), now.end(), saved.begin() + static_cast<std::ptrdiff_t>(offset));
    return changed ? name + QStringLiteral(" *") : name;
}

void PhasesDock::rebuild() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    stale_.clear();
    const QStringList names = PhaseNames(document_.phaseCount());
    for (const QString& name : names) {
        list_->addItem(name);
    }
    // Every entry gets its picture at once, shown or not: the list sizes its
    // entries by their pictures.
    for (int phase = 0; phase < document_.phaseCount(); ++phase) {
        drawPhase(phase);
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
    const LevelGrid grid = phase == document_.currentPhase()
                               ? document_.grid()
                               : LoadLevel(document_.phaseBytes(phase));
    item->setIcon(QPixmap::fromImage(DrawLevel(grid, document_.blockSheet(), false, 0)));
    item->setText(entryText(phase));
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
        list_->item(phase)->setText(entryText(phase));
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
