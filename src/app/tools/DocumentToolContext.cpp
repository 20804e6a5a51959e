/*
 * Forwards the tools' queries and edits to the document and turns what they want shown into
 * signals. The grid and selection are not cached here, so a query gives the document's present
 * state; the chosen block type is the only editing state kept.
 */
#include "app/tools/DocumentToolContext.h"

#include "core/document/RomDocument.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

DocumentToolContext::DocumentToolContext(RomDocument& document, QObject* parent)
    : QObject(parent), document_(document) {}

const LevelGrid& DocumentToolContext::grid() const {
    return document_.grid();
}

QRect DocumentToolContext::selection() const {
    return document_.selection();
}

CellSelection DocumentToolContext::selectedCells() const {
    return document_.selectedCells();
}

void DocumentToolContext::beginStroke() {
    document_.beginStroke();
}

int DocumentToolContext::paintCells(const QList<QPoint>& cells, std::uint8_t type) {
    return document_.paintCells(cells, type);
}

int DocumentToolContext::editCells(const LevelGrid& after, const QString& what) {
    return document_.editCells(after, what);
}

int DocumentToolContext::editCellsAndSelect(const LevelGrid& after, const QString& what,
                                            QRect selected) {
    return document_.editCellsAndSelect(after, what, selected);
}

void DocumentToolContext::select(QRect cells) {
    document_.select(cells);
}

void DocumentToolContext::showPreview(const QList<QPoint>& cells) {
    emit previewChanged(cells);
}

// A null shown rectangle clears the display before grid is looked at, so callers may pass an empty
// grid with it. Otherwise the whole level is drawn, not just the shown cells, which lets shown
// address the picture by its place in the level.
void DocumentToolContext::showFloating(const LevelGrid& grid, QRect shown, QRect framed) {
    if (shown.isNull()) {
        emit floatingChanged({}, {}, {});
        return;
    }
    emit floatingChanged(DrawLevel(grid, document_.blockSheet(), false, 0), shown, framed);
}

void DocumentToolContext::tell(const QString& message) {
    emit status(message);
}

} // namespace brickyard
