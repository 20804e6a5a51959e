/*
 * Shows how many cells each block type fills in the current phase and in the whole image, and
 * lists the phases that use the chosen type. The table's rows are made once, with the row number
 * equal to the type number, and later calls only rewrite their texts and icons. A reset or a
 * changed sheet refreshes everything, while an edit to a phase refreshes only numbers, or just
 * sets stale_ while the panel is hidden. Selecting a row fills the lower list, and choosing a
 * phase there jumps to it and marks the type.
 */
#include "app/views/StatisticsDock.h"

#include <utility>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/views/MarkedTypes.h"
#include "core/document/DocumentStatistics.h"
#include "core/document/RomDocument.h"
#include "core/graphics/CellGeometry.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {
namespace {

// kColumns comes last and so equals the number of columns; a new column belongs before it.
enum Column { kBlockColumn, kPhaseColumn, kImageColumn, kColumns };

// The block's picture as the picker shows it.
QIcon BlockIcon(const QImage* sheet, int type) {
    if (sheet == nullptr) {
        return {};
    }
    // The sheet lookup takes a grid and a position rather than a type, so a zeroed grid with the
    // type in its first cell is made for it.
    LevelGrid grid{};
    grid[0] = static_cast<std::uint8_t>(type);
    const SheetCell cell = SheetCellFor(grid, 0, 0);
    // The cell's place in the sheet is turned into pixels: column 2, row 1 starts at 2 *
    // kCellWidth across and kCellHeight down. The copy has its own pixels, so the icon does not
    // depend on the sheet staying alive.
    return QIcon(QPixmap::fromImage(
        sheet->copy(cell.column * kCellWidth, cell.row * kCellHeight, kCellWidth, kCellHeight)));
}

QTableWidgetItem* NumberItem() {
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

StatisticsDock::StatisticsDock(const DocumentStatistics& statistics, RomDocument& document,
                               MarkedTypes& marks, QWidget* parent)
    : QDockWidget(tr("Statistics"), parent), statistics_(statistics), document_(document),
      marks_(marks), table_(new QTableWidget(kBlockTypes, kColumns, this)),
      usingLabel_(new QLabel(this)), phases_(new QListWidget(this)) {
    setObjectName(QStringLiteral("dckStatistics"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    toggleViewAction()->setObjectName(QStringLiteral("actShowStatistics"));
    toggleViewAction()->setText(tr("Statisti&cs"));

    table_->setObjectName(QStringLiteral("tblBlockCounts"));
    table_->setHorizontalHeaderLabels({tr("Block"), tr("This phase"), tr("Image")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setIconSize(QSize(kCellWidth / 2, kCellHeight / 2));
    table_->horizontalHeader()->setSectionResizeMode(kBlockColumn, QHeaderView::Stretch);
    for (const int column : {kPhaseColumn, kImageColumn}) {
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Every cell gets its item here, so the other methods can use table_->item() without testing
    // for null.
    for (int t = 0; t < kBlockTypes; ++t) {
        auto* block = new QTableWidgetItem;
        block->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(t, kBlockColumn, block);
        table_->setItem(t, kPhaseColumn, NumberItem());
        table_->setItem(t, kImageColumn, NumberItem());
    }
    usingLabel_->setObjectName(QStringLiteral("lblPhasesUsing"));
    usingLabel_->setWordWrap(true);
    phases_->setObjectName(QStringLiteral("lstPhasesUsing"));

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(table_, 3);
    layout->addWidget(usingLabel_);
    layout->addWidget(phases_, 2);
    setWidget(body);

    connect(&statistics_, &DocumentStatistics::reset, this, &StatisticsDock::rebuild);
    connect(&statistics_, &DocumentStatistics::phaseUpdated, this, &StatisticsDock::updatePhase);
    connect(&document_, &RomDocument::phaseChanged, this, &StatisticsDock::showPhaseCounts);
    connect(&document_, &RomDocument::sheetChanged, this, &StatisticsDock::rebuild);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &StatisticsDock::chooseType);
    connect(phases_, &QListWidget::itemClicked, this, &StatisticsDock::goToPhase);
    connect(phases_, &QListWidget::itemActivated, this, &StatisticsDock::goToPhase);
    rebuild();
}

// Runs even while the panel is hidden. That is why showEvent need not refresh the names and icons,
// only the numbers and the list.
void StatisticsDock::rebuild() {
    const bool open = statistics_.statistics().phaseCount() > 0;
    for (int t = 0; t < kBlockTypes; ++t) {
        QTableWidgetItem* block = table_->item(t, kBlockColumn);
        block->setText(open ? BlockTypeName(document_.layout(), t) : QString());
        block->setIcon(open ? BlockIcon(document_.blockSheet(), t) : QIcon());
    }
    showPhaseCounts();
    showTotals();
    listPhasesUsing();
}

void StatisticsDock::showPhaseCounts() {
    const ImageStatistics& statistics = statistics_.statistics();
    const int phase = document_.currentPhase();
    // With no image open the phase count is 0, so even phase 0 fails this test and the column is
    // left blank under its general heading.
    const bool shown = phase < statistics.phaseCount();
    // Phases count from 0 in the code and from 1 on screen: phase 11 is headed "Phase 12". The
    // header item exists because the constructor set the labels.
    table_->horizontalHeaderItem(kPhaseColumn)
        ->setText(shown ? tr("Phase %1").arg(phase + 1) : tr("This phase"));
    for (int t = 0; t < kBlockTypes; ++t) {
        table_->item(t, kPhaseColumn)
            ->setText(shown ? QString::number(statistics.counts(phase)[static_cast<std::size_t>(t)])
                            : QString());
    }
}

void StatisticsDock::showTotals() {
    const ImageStatistics& statistics = statistics_.statistics();
    const bool open = statistics.phaseCount() > 0;
    for (int t = 0; t < kBlockTypes; ++t) {
        table_->item(t, kImageColumn)
            ->setText(open ? QString::number(statistics.totals()[static_cast<std::size_t>(t)])
                           : QString());
    }
}

void StatisticsDock::updatePhase(int phase) {
    // A hidden panel catches up when shown: every number set here makes the
    // table measure its columns again, which costs more than the edit.
    if (!isVisible()) {
        // One flag is enough for any number of hidden edits, since showEvent refreshes all the
        // numbers whichever phases changed.
        stale_ = true;
        return;
    }
    // An edit to another phase leaves this column as it was, but it can still change the totals
    // and the list below.
    if (phase == document_.currentPhase()) {
        showPhaseCounts();
    }
    showTotals();
    // A pass over the kept counts, not the image: a hundred numbers.
    if (chosenType() >= 0) {
        listPhasesUsing();
    }
}

void StatisticsDock::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    // Reads the flag and clears it in one step, so showing the panel again without further edits
    // costs nothing.
    if (std::exchange(stale_, false)) {
        showPhaseCounts();
        showTotals();
        listPhasesUsing();
    }
}

// Gives the chosen row, which is also the block type, or -1. Selecting a row selects all its
// cells, and any of them gives the same row number. A row can stay selected with no image open, so
// that case gives -1 as well.
int StatisticsDock::chosenType() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    return selected.isEmpty() || statistics_.statistics().phaseCount() == 0
               ? -1
               : selected.first()->row();
}

// The outlined cells belong to an earlier choice, so they are dropped before the new type's phases
// are listed. The scroll to the top comes last because listPhasesUsing puts the old scroll
// position back, which suits an edit but not a new type.
void StatisticsDock::chooseType() {
    marks_.clear();
    listPhasesUsing();
    phases_->scrollToTop();
}

void StatisticsDock::listPhasesUsing() {
    const int type = chosenType();
    // Where the user scrolled to stays as the list follows an edit.
    const int scrolled = phases_->verticalScrollBar()->value();
    phases_->clear();
    if (type < 0) {
        usingLabel_->setText(tr("Choose a block type to list the phases that use it."));
        return;
    }
    const ImageStatistics& statistics = statistics_.statistics();
    // The order in which the statistics return the phases is the order shown; nothing is sorted
    // here.
    const std::vector<int> phases = statistics.phasesUsing(type);
    const QString name = BlockTypeName(document_.layout(), type);
    usingLabel_->setText(phases.empty() ? tr("No phase uses %1.").arg(name)
                                        : tr("Phases that use %1, most first:").arg(name));
    for (const int phase : phases) {
        const int cells = statistics.counts(phase)[static_cast<std::size_t>(type)];
        // tr fills in %n with the cell count and picks the plural form, then arg fills in the
        // phase. Phase 11 with 5 cells reads "Phase 12: 5 cells".
        auto* item =
            new QListWidgetItem(tr("Phase %1: %n cells", nullptr, cells).arg(phase + 1), phases_);
        // Keeps the number counted from 0, which goToPhase passes to jumpTo unchanged.
        item->setData(Qt::UserRole, phase);
    }
    phases_->verticalScrollBar()->setValue(scrolled);
}

void StatisticsDock::goToPhase(QListWidgetItem* item) {
    const int type = chosenType();
    if (item == nullptr || type < 0) {
        return;
    }
    document_.jumpTo(item->data(Qt::UserRole).toInt());
    // A set of types has one bit per type, so type 3 becomes 1u << 3, which is 8. The test for a
    // negative type above also keeps this shift valid.
    marks_.mark(static_cast<BlockTypeSet>(1u << type));
}

} // namespace brickyard
