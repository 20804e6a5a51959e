#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include "core/document/RomDocument.h"

namespace brickyard {

// Cells of one phase changed at once by a tool (a line, a rectangle, a fill,
// a move, a flip, a paste); named after the tool.
class EditCellsCommand : public QUndoCommand {
public:
    // before, after: one entry per changed cell, in the same order. what:
    // the tool, e.g. "Line"; the text adds the phase.
    EditCellsCommand(RomDocument& document, int phase, QList<CellValue> before,
                     QList<CellValue> after, const QString& what);

    void undo() override;
    void redo() override;

private:
    RomDocument& document_;
    int phase_;
    QList<CellValue> before_;
    QList<CellValue> after_;
};

} // namespace brickyard
