#pragma once

#include <QAccessible>
#include <QPoint>
#include <QPointer>

namespace brickyard {

class LevelView;

// One cell of the level view as assistive technology sees it: a table cell
// named after its place and the block it holds, focused where the keyboard's
// cursor is and selected inside the selection. It holds no state of its own
// beyond where it lies, so it never goes stale.
class LevelCellAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface {
public:
    // cell: (column, row) of the phase grid.
    LevelCellAccessible(LevelView* view, QPoint cell);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    QPointer<LevelView> view_;
    QPoint cell_;
};

} // namespace brickyard
