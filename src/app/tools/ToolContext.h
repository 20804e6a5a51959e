#pragma once

#include <cstdint>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "core/editing/CellSelection.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {

// What a tool works on, and all it may do: read the phase on screen and the
// selection, change them as the document's undo steps do, and show what it
// would do before it does it. The editor gives tools the open document
// (DocumentToolContext); a test gives them a fake.
class ToolContext {
public:
    ToolContext() = default;
    virtual ~ToolContext() = default;
    ToolContext(const ToolContext&) = delete;
    ToolContext& operator=(const ToolContext&) = delete;

    // The phase on screen.
    virtual const LevelGrid& grid() const = 0;
    // The rectangle around the selected cells; a null rectangle when none.
    virtual QRect selection() const = 0;
    virtual CellSelection selectedCells() const = 0;
    // The block type the tools put down.
    virtual std::uint8_t blockType() const = 0;

    // Edits, each an undo step as RomDocument makes it. A stroke (begun by
    // beginStroke) is one step however many cells it paints.
    virtual void beginStroke() = 0;
    virtual int paintCells(const QList<QPoint>& cells, std::uint8_t type) = 0;
    virtual int editCells(const LevelGrid& after, const QString& what) = 0;
    // The cells and the selection changed in one step (a move, a paste).
    virtual int editCellsAndSelect(const LevelGrid& after, const QString& what, QRect selected) = 0;
    virtual void select(QRect cells) = 0;

    // The cells a tool shows while its button is held; empty for none.
    virtual void showPreview(const QList<QPoint>& cells) = 0;
    // The phase as the tool would leave it, shown over the cells `shown` and
    // framed at `framed`; a null `shown` shows nothing.
    virtual void showFloating(const LevelGrid& grid, QRect shown, QRect framed) = 0;
    // Says why the tool did nothing, in the status bar.
    virtual void tell(const QString& message) = 0;
};

} // namespace brickyard
