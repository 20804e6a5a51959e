#pragma once

#include <QRect>

#include "app/tools/AbstractTool.h"

namespace brickyard {

// Drags a rectangle of cells into the selection; a drag that starts inside
// the selection moves its cells (those it leaves get block type 0) and the
// selection with them; a click outside it drops it.
class SelectTool : public AbstractTool {
public:
    explicit SelectTool(ToolContext& context);

    void mousePressed(const ToolEvent& event) override;
    void mouseMoved(const ToolEvent& event) override;
    void mouseReleased(const ToolEvent& event) override;
    bool cancel() override;
    QList<QPoint> cellsAt(QPoint cell) const override;

private:
    enum class Drag { None, Selecting, Moving };
    void showMove(QPoint offset);

    Drag drag_ = Drag::None;
    QPoint from_;
    // Whether the drag reached another cell than the one pressed.
    bool dragged_ = false;
    // The selection a move drags.
    QRect moving_;
};

} // namespace brickyard
