#pragma once

#include <QObject>
#include <QRect>

namespace brickyard {

// The selected rectangle of cells (column, row) of the phase on screen; a
// null rectangle when nothing is selected. Always inside the grid.
class SelectionModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QRect cells() const { return cells_; }
    bool isEmpty() const { return cells_.isNull(); }
    // Clipped to the grid; nothing left of it selects nothing.
    void select(QRect cells);
    void clear() { select(QRect()); }

signals:
    void changed(QRect cells);

private:
    QRect cells_;
};

} // namespace brickyard
