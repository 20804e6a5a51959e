/*
 * Presents a LevelView to assistive technology as a table with one child per grid cell, numbered
 * row by row. Once install() has run, Qt reaches this class through the factory when an interface
 * for a level view is wanted. Cell interfaces are made on first request in child(), kept by id in
 * cells_ and deleted with the table; lookups by position, focus or selection all end in child().
 * The announce functions need only the view, and the child numbers they send must match the
 * numbering child() uses.
 */
#include "app/views/LevelViewAccessible.h"

#include <QRect>

#include "app/views/LevelCellAccessible.h"
#include "app/views/LevelView.h"
#include "core/rom/BlockSheetPlan.h"

namespace brickyard {

namespace {

// Qt offers its factories any object that needs an interface, so null for anything but a LevelView
// leaves that object to the others.
QAccessibleInterface* MakeLevelViewAccessible(const QString&, QObject* object) {
    auto* view = qobject_cast<LevelView*>(object);
    return view ? new LevelViewAccessible(view) : nullptr;
}

// Row by row: column 2 of row 1 is kGridColumns + 2. child() undoes this with % and /, so the two
// must change together.
int CellIndex(QPoint cell) {
    return cell.y() * kGridColumns + cell.x();
}

const QRect kWholeGrid(0, 0, kGridColumns, kGridRows);

bool InGrid(int row, int column) {
    return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns;
}

} // namespace

LevelViewAccessible::LevelViewAccessible(LevelView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

// Registered interfaces stay in Qt's cache until deleted by id, and these hold a pointer to the
// view, so they must go with the table. An id of 0 marks a cell nobody asked for.
LevelViewAccessible::~LevelViewAccessible() {
    for (const QAccessible::Id id : cells_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void LevelViewAccessible::install() {
    // A static local is initialised once, so the factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeLevelViewAccessible);
        return true;
    }();
    static_cast<void>(installed);
}

void LevelViewAccessible::announceCursor(LevelView& view) {
    // Sent whether or not a screen reader listens, as Qt's own widgets send
    // theirs: the desktop's bridge passes on only what someone asked for.
    if (!view.hasFocus() || !view.cursorCell()) {
        return;
    }
    QAccessibleEvent event(&view, QAccessible::Focus);
    // The event carries a child number, which Qt resolves through child() of the view's interface.
    event.setChild(CellIndex(*view.cursorCell()));
    QAccessible::updateAccessibility(&event);
}

// The model event can describe only one block of cells, so the bounding rectangle is sent: changes
// at row 1, column 2 and row 3, column 5 report rows 1 to 3 and columns 2 to 5, unchanged cells
// included. An empty list must return early, as a null rectangle would give a last row of -1.
void LevelViewAccessible::announceCells(LevelView& view, const QList<int>& cells) {
    if (cells.isEmpty()) {
        return;
    }
    QRect changed;
    for (const int index : cells) {
        changed |= QRect(index % kGridColumns, index / kGridColumns, 1, 1);
    }
    QAccessibleTableModelChangeEvent model(&view, QAccessibleTableModelChangeEvent::DataChanged);
    model.setFirstRow(changed.top());
    // QRect's bottom() and right() are inclusive, which is what the event's last row and column
    // expect.
    model.setLastRow(changed.bottom());
    model.setFirstColumn(changed.left());
    model.setLastColumn(changed.right());
    QAccessible::updateAccessibility(&model);
    // The cursor's cell is read out again when its block changed: the one
    // the user is on.
    const std::optional<QPoint> cursor = view.cursorCell();
    if (cursor && cells.contains(CellIndex(*cursor))) {
        QAccessibleEvent renamed(&view, QAccessible::NameChanged);
        renamed.setChild(CellIndex(*cursor));
        QAccessible::updateAccessibility(&renamed);
    }
}

// The cast holds because the constructor accepts nothing but a LevelView.
LevelView* LevelViewAccessible::levelView() const {
    return static_cast<LevelView*>(widget());
}

// Without an overlap the result is a null QRect, with width and height 0 and bottom() above top(),
// so the counts below come to 0 and the loops do not run.
QRect LevelViewAccessible::selectedArea() const {
    return levelView()->selection() & kWholeGrid;
}

QAccessible::Role LevelViewAccessible::role() const {
    return QAccessible::Table;
}

int LevelViewAccessible::childCount() const {
    return kGridCells;
}

QAccessibleInterface* LevelViewAccessible::child(int index) const {
    if (index < 0 || index >= kGridCells) {
        return nullptr;
    }
    // A reference, so that the new id is stored in cells_ and later calls return the same
    // interface; indexOfChild() compares those pointers.
    QAccessible::Id& id = cells_.at(static_cast<std::size_t>(index));
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new LevelCellAccessible(
            levelView(), QPoint(index % kGridColumns, index / kGridColumns)));
    }
    return QAccessible::accessibleInterface(id);
}

int LevelViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        // Cells not made yet are skipped rather than created, since no caller can hold their
        // interface.
        if (cells_.at(index) != 0 && QAccessible::accessibleInterface(cells_.at(index)) == child) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

QAccessibleInterface* LevelViewAccessible::childAt(int x, int y) const {
    const LevelView* view = levelView();
    const QPoint inView = view->mapFromGlobal(QPoint(x, y));
    // Must come before the divisions: they round toward zero, so a point one pixel left of the
    // view would otherwise land in column 0. Points inside the view but beyond the grid get null
    // from cellAt().
    if (!view->rect().contains(inView)) {
        return nullptr;
    }
    const int row = inView.y() / (kCellHeight * view->scale());
    const int column = inView.x() / (kCellWidth * view->scale());
    return cellAt(row, column);
}

QAccessibleInterface* LevelViewAccessible::focusChild() const {
    const LevelView* view = levelView();
    if (view->hasFocus() && view->cursorCell()) {
        return child(CellIndex(*view->cursorCell()));
    }
    return nullptr;
}

void* LevelViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // The pointer leaves as void*, so it has to be converted to the table base first; with two
        // base classes that address can differ from `this`.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* LevelViewAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* LevelViewAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* LevelViewAccessible::cellAt(int row, int column) const {
    return InGrid(row, column) ? child(row * kGridColumns + column) : nullptr;
}

int LevelViewAccessible::selectedCellCount() const {
    const QRect selection = selectedArea();
    return selection.width() * selection.height();
}

QList<QAccessibleInterface*> LevelViewAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const QRect selection = selectedArea();
    // Goes row by row and makes the interface of any selected cell that has none yet.
    for (int row = selection.top(); row <= selection.bottom(); ++row) {
        for (int column = selection.left(); column <= selection.right(); ++column) {
            if (QAccessibleInterface* cell = cellAt(row, column)) {
                cells.append(cell);
            }
        }
    }
    return cells;
}

// The cells' names say their row and column.
QString LevelViewAccessible::columnDescription(int) const {
    return {};
}

QString LevelViewAccessible::rowDescription(int) const {
    return {};
}

int LevelViewAccessible::selectedColumnCount() const {
    return static_cast<int>(selectedColumns().size());
}

int LevelViewAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

int LevelViewAccessible::columnCount() const {
    return kGridColumns;
}

int LevelViewAccessible::rowCount() const {
    return kGridRows;
}

QList<int> LevelViewAccessible::selectedColumns() const {
    QList<int> columns;
    for (int column = 0; column < kGridColumns; ++column) {
        if (isColumnSelected(column)) {
            columns.append(column);
        }
    }
    return columns;
}

QList<int> LevelViewAccessible::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < kGridRows; ++row) {
        if (isRowSelected(row)) {
            rows.append(row);
        }
    }
    return rows;
}

// A row or column counts as selected when the selection holds all of it.
bool LevelViewAccessible::isColumnSelected(int column) const {
    const QRect selection = selectedArea();
    // The height test alone rules out an empty selection. With all rows selected across columns 2
    // to 4, exactly those three columns count.
    return selection.height() == kGridRows && column >= selection.left() &&
           column <= selection.right();
}

bool LevelViewAccessible::isRowSelected(int row) const {
    const QRect selection = selectedArea();
    return selection.width() == kGridColumns && row >= selection.top() && row <= selection.bottom();
}

bool LevelViewAccessible::selectRow(int) {
    return false;
}

bool LevelViewAccessible::selectColumn(int) {
    return false;
}

bool LevelViewAccessible::unselectRow(int) {
    return false;
}

bool LevelViewAccessible::unselectColumn(int) {
    return false;
}

// The table always has the phase's rows and columns; the cells' interfaces
// read what they show when asked, so nothing is kept to update.
void LevelViewAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

} // namespace brickyard
