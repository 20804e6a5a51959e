/*
 * Answers accessibility queries about one grid cell by asking the live view each time for its
 * scale, text, cursor, focus and selection. Only the cell's column and row are kept here, next to
 * a guarded pointer to the view. Once the view is destroyed that pointer reads null, and the
 * queries that need the view give null, empty or invalid results.
 */
#include "app/views/LevelCellAccessible.h"

#include <QWidget>
#include <QWindow>

#include "app/views/LevelView.h"
#include "core/rom/BlockSheetPlan.h"

namespace brickyard {

LevelCellAccessible::LevelCellAccessible(LevelView* view, QPoint cell) : view_(view), cell_(cell) {}

bool LevelCellAccessible::isValid() const {
    return !view_.isNull();
}

// A cell is no object of its own: its view is.
QObject* LevelCellAccessible::object() const {
    return nullptr;
}

QWindow* LevelCellAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* LevelCellAccessible::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QAccessibleInterface* LevelCellAccessible::child(int) const {
    return nullptr;
}

int LevelCellAccessible::childCount() const {
    return 0;
}

int LevelCellAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* LevelCellAccessible::childAt(int, int) const {
    return nullptr;
}

QString LevelCellAccessible::text(QAccessible::Text type) const {
    return view_ && type == QAccessible::Name ? view_->cellText(cell_) : QString();
}

// The name follows the cell's block; it is changed by editing, not here.
void LevelCellAccessible::setText(QAccessible::Text, const QString&) {}

QRect LevelCellAccessible::rect() const {
    if (!view_) {
        return {};
    }
    // Must match the layout LevelView paints: at scale 3, cell (2, 1) starts at (6 * kCellWidth, 3
    // * kCellHeight) in the view. Accessibility clients expect screen coordinates, hence
    // mapToGlobal.
    const QSize size(kCellWidth * view_->scale(), kCellHeight * view_->scale());
    const QPoint topLeft(cell_.x() * size.width(), cell_.y() * size.height());
    return {view_->mapToGlobal(topLeft), size};
}

QAccessible::Role LevelCellAccessible::role() const {
    return QAccessible::Cell;
}

QAccessible::State LevelCellAccessible::state() const {
    QAccessible::State state;
    if (!view_) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    // The cursor cell outlives the loss of keyboard focus, so both conditions are needed.
    state.focused = view_->hasFocus() && view_->cursorCell() == cell_;
    state.selected = isSelected();
    state.invisible = !view_->isVisible();
    return state;
}

void* LevelCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the conversion to void*: it moves the pointer to the second base,
    // which a caller could not do from an untyped pointer.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

bool LevelCellAccessible::isSelected() const {
    // Asks the set itself, since its bounding rectangle can include unselected cells.
    return view_ && view_->selectedCells().contains(cell_);
}

QList<QAccessibleInterface*> LevelCellAccessible::columnHeaderCells() const {
    return {};
}

QList<QAccessibleInterface*> LevelCellAccessible::rowHeaderCells() const {
    return {};
}

int LevelCellAccessible::columnIndex() const {
    return cell_.x();
}

int LevelCellAccessible::rowIndex() const {
    return cell_.y();
}

int LevelCellAccessible::columnExtent() const {
    return 1;
}

int LevelCellAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface* LevelCellAccessible::table() const {
    return parent();
}

} // namespace brickyard
