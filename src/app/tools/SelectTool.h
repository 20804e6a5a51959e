#pragma once

#include <optional>

#include "app/tools/AbstractTool.h"

namespace brickyard {

// Drags a rectangle of cells into the selection; a drag that starts inside
// the selection moves its cells (those it leaves get block type 0); a click
// outside it drops it.
class SelectTool : public AbstractTool {
public:
    explicit SelectTool(ToolManager& manager);

    void mousePressed(QPoint position) override;
    void mouseMoved(QPoint position, bool held) override;
    void mouseReleased(QPoint position) override;
    bool cancel() override;
    QList<QPoint> cellsAt(QPoint cell) const override;

private:
    enum class Drag { None, Selecting, Moving };
    void showMove(QPoint offset);

    Drag drag_ = Drag::None;
    QPoint from_;
    // Whether the drag reached another cell than the one pressed.
    bool dragged_ = false;
};

} // namespace brickyard
