/*
 * Holds the old and new values of the cells a tool changed and writes one list or the other. It
 * sets no id, so successive edits stay separate undo steps.
 */
#include "core/document/EditCellsCommand.h"

#include <QCoreApplication>

namespace brickyard {

EditCellsCommand::EditCellsCommand(RomDocument& document, int phase, QList<CellValue> before,
                                   QList<CellValue> after, const QString& what)
    : document_(document), phase_(phase), before_(std::move(before)), after_(std::move(after)) {
    setText(QCoreApplication::translate("RomDocument", "%1 in Phase %2").arg(what).arg(phase + 1));
}

void EditCellsCommand::undo() {
    document_.writeCells(phase_, before_);
}

void EditCellsCommand::redo() {
    document_.writeCells(phase_, after_);
}

} // namespace brickyard
