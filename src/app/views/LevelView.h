#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QString>

#include "app/tools/ToolEvent.h"
#include "app/views/ImageView.h"
#include "core/editing/CellSelection.h"

namespace brickyard {

class ToolManager;

// The level view: the level picture with what the editing tools show over
// it (the cell under the mouse, the cells a tool would change, the
// selection, the keyboard's cell cursor, a floating paste, the cells that
// differ from an image compared with). It takes the
// keyboard focus and hands the mouse and keys to the tools. Cells are (column, row) of
// the phase grid; a change of an overlay repaints only where it was and is.
class LevelView : public ImageView {
    Q_OBJECT
public:
    explicit LevelView(int scale, QWidget* parent = nullptr);

    // Hands the mouse and the keys to the tools as ToolEvents, and shows
    // what they show and the document's selection.
    void setTools(ToolManager& tools);
    // The text assistive technology reads for a cell: whoever knows what the
    // cells hold gives it; empty while none is given.
    using CellText = std::function<QString(QPoint cell)>;
    void setCellText(CellText text) { cellText_ = std::move(text); }
    QString cellText(QPoint cell) const { return cellText_ ? cellText_(cell) : QString(); }
    // Cells (indices row by row) hold new blocks: assistive technology hears
    // of the cursor's.
    void cellTextsChanged(const QList<int>& cells);

    void setHoverCell(std::optional<QPoint> cell);
    void setPreviewCells(const QList<QPoint>& cells);
    // A null rectangle: nothing selected.
    void setSelection(QRect cells);
    void setSelection(const CellSelection& cells);
    void setCursorCell(std::optional<QPoint> cell);
    // A level picture (scale 1) of which the cells `shown` are drawn over the
    // view, framed at `framed`; a null `shown` drops it.
    void setFloating(const QImage& picture, QRect shown, QRect framed);
    // The cells outlined as differing from another image; none when empty.
    void setDifferentCells(const QSet<QPoint>& cells);
    // The cells outlined as holding a block type looked for (statistics,
    // problems); none when empty.
    void setMarkedCells(const QSet<QPoint>& cells);

    std::optional<QPoint> hoverCell() const { return hover_; }
    const QList<QPoint>& previewCells() const { return preview_; }
    // The rectangle around the selected cells.
    QRect selection() const { return selection_.bounds(); }
    const CellSelection& selectedCells() const { return selection_; }
    std::optional<QPoint> cursorCell() const { return cursor_; }
    QRect floatingCells() const { return floatingFrame_; }
    const QSet<QPoint>& differentCells() const { return different_; }
    const QSet<QPoint>& markedCells() const { return marked_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // View pixels of a rectangle of cells.
    QRect viewRect(QRect cells) const;
    // Repaints a rectangle of cells with the width of the frames around it.
    void updateCells(QRect cells);
    // Repaints the cells that are in one set and not in the other.
    void updateChangedCells(const QSet<QPoint>& before, const QSet<QPoint>& after);
    enum class CellFrame { Hover, Cursor };
    // A frame over a whole cell, drawn into a picture of the cell's size.
    const QImage& cellFrame(CellFrame kind);
    void drawCellFrame(QPainter& painter, const QRegion& region, QPoint cell, CellFrame kind);

    // The mouse event on its way through ImageView's signals.
    ToolEvent mouseEvent(QPoint position, Qt::MouseButton button) const;

    ToolManager* tools_ = nullptr;
    CellText cellText_;
    Qt::KeyboardModifiers mouseModifiers_;
    Qt::MouseButtons mouseButtons_;
    std::optional<QPoint> hover_;
    QList<QPoint> preview_;
    CellSelection selection_;
    std::optional<QPoint> cursor_;
    QImage floating_;
    QRect floatingShown_;
    QRect floatingFrame_;
    QSet<QPoint> different_;
    QSet<QPoint> marked_;
    std::array<QImage, 2> cellFrames_;
};

} // namespace brickyard
