#pragma once

#include "app/tools/AbstractTool.h"

namespace brickyard {

// A click fills the 4-connected area of cells of the clicked cell's type;
// Shift+click replaces every cell of that type in the phase.
class FillTool : public AbstractTool {
public:
    explicit FillTool(ToolContext& context);

    void mousePressed(const ToolEvent& event) override;
    QList<QPoint> cellsAt(QPoint cell) const override;
};

} // namespace brickyard
