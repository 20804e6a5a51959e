/*
 * Keeps a paint stroke as one undo step, with the old and new cell values in two parallel lists.
 * mergeWith folds later commands of the stroke into the first one, and updateText then renews the
 * cell count in the step's name.
 */
#include "core/document/PaintCellsCommand.h"

#include <QCoreApplication>

namespace brickyard {
namespace {

constexpr int kPaintCellsId = 1;

} // namespace

PaintCellsCommand::PaintCellsCommand(RomDocument& document, int phase, int stroke,
                                     QList<CellValue> before, QList<CellValue> after)
    : document_(document), phase_(phase), stroke_(stroke), before_(std::move(before)),
      after_(std::move(after)) {
    updateText();
}

void PaintCellsCommand::undo() {
    document_.writeCells(phase_, before_);
}

void PaintCellsCommand::redo() {
    document_.writeCells(phase_, after_);
}

int PaintCellsCommand::id() const {
    return kPaintCellsId;
}

bool PaintCellsCommand::mergeWith(const QUndoCommand* other) {
    const auto* paint = static_cast<const PaintCellsCommand*>(other);
    // Refusing the merge leaves the other command as a step of its own.
    if (paint->stroke_ != stroke_ || paint->phase_ != phase_) {
        return false;
    }
    for (qsizetype i = 0; i < paint->after_.size(); ++i) {
        const CellValue& after = paint->after_.at(i);
        const auto known = std::find_if(after_.begin(), after_.end(), [&](const CellValue& cell) {
            return cell.index == after.index;
        });
        if (known != after_.end()) {
            // A cell painted again keeps its entry in before_, so undo restores the type it had
            // before the stroke: 0 to 3, then 3 to 5, is held as 0 to 5.
            known->type = after.type;
        } else {
            // Both lists grow together, so that the same position names the same cell in each.
            before_.append(paint->before_.at(i));
            after_.append(after);
        }
    }
    updateText();
    return true;
}

void PaintCellsCommand::updateText() {
    const auto cells = static_cast<int>(after_.size());
    setText(
        cells == 1
            ? QCoreApplication::translate("RomDocument", "Paint 1 Cell in Phase %1").arg(phase_ + 1)
            : QCoreApplication::translate("RomDocument", "Paint %1 Cells in Phase %2")
                  .arg(cells)
                  .arg(phase_ + 1));
}

} // namespace brickyard
