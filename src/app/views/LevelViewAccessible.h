#pragma once

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QRect>

#include "core/rom/LevelCodec.h"

namespace brickyard {

class LevelView;

// The level view as assistive technology sees it: a table of the phase's
// rows and columns whose cells (LevelCellAccessible) name their block, with
// the keyboard's cursor cell focused and the selection selected. Screen
// readers hear of the cursor's moves and of new blocks in its cell.
class LevelViewAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit LevelViewAccessible(LevelView* view);
    ~LevelViewAccessible() override;
    LevelViewAccessible(const LevelViewAccessible&) = delete;
    LevelViewAccessible& operator=(const LevelViewAccessible&) = delete;

    // Makes every level view this table; once per program, later calls do
    // nothing.
    static void install();
    // The cursor's cell takes the focus while the view has the keyboard's.
    static void announceCursor(LevelView& view);
    // Cells (indices row by row) hold new blocks.
    static void announceCells(LevelView& view, const QList<int>& cells);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The selection changes through the editing commands, each an undo
    // step, so these refuse.
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    LevelView* levelView() const;
    // The selection, inside the grid; empty when nothing is selected.
    QRect selectedArea() const;

    // The cells' interfaces, made when first asked for and registered with
    // Qt, which hands them out by these ids; 0: not made yet.
    mutable std::array<QAccessible::Id, kGridCells> cells_{};
};

} // namespace brickyard
