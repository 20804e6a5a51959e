#pragma once

#include <QList>
#include <QUndoCommand>

#include "core/document/RomDocument.h"

namespace brickyard {

// Cells of one phase painted in one stroke. Successive cells of the same
// stroke merge into this step, so undo takes back the whole stroke.
class PaintCellsCommand : public QUndoCommand {
public:
    // before, after: one entry per distinct cell, in the same order.
    PaintCellsCommand(RomDocument& document, int phase, int stroke, QList<CellValue> before,
                      QList<CellValue> after);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void updateText();

    RomDocument& document_;
    int phase_;
    int stroke_;
    // One entry per distinct cell, in the order first painted.
    QList<CellValue> before_;
    QList<CellValue> after_;
};

} // namespace brickyard
