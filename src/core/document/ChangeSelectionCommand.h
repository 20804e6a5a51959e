#pragma once

#include <QUndoCommand>

#include "core/document/RomDocument.h"
#include "core/editing/CellSelection.h"

namespace brickyard {

// The selected cells of a phase changed. The changes that follow one another
// in a phase merge into one step (a drag reports every cell it passes), and a
// run that ends where it began removes itself. Selecting changes nothing of
// the image, so these steps never make it count as modified.
class ChangeSelectionCommand : public QUndoCommand {
public:
    static constexpr int kId = 2;

    ChangeSelectionCommand(RomDocument& document, int phase, const CellSelection& before,
                           const CellSelection& after);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    RomDocument& document_;
    int phase_;
    CellSelection before_;
    CellSelection after_;
};

} // namespace brickyard
