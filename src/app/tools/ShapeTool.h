#pragma once

#include <optional>

#include "app/tools/AbstractTool.h"

namespace brickyard {

// A tool that draws a shape from the cell pressed to the cell released,
// showing its cells while the button is held; Escape then drops it.
class ShapeTool : public AbstractTool {
public:
    using AbstractTool::AbstractTool;

    void mousePressed(const ToolEvent& event) override;
    void mouseMoved(const ToolEvent& event) override;
    void mouseReleased(const ToolEvent& event) override;
    bool cancel() override;

protected:
    // The shape's cells from one cell to another, both on the grid.
    virtual QList<QPoint> shapeCells(QPoint from, QPoint to) const = 0;

private:
    std::optional<QPoint> from_;
    QPoint to_;
};

// The cells on the straight line between press and release.
class LineTool : public ShapeTool {
public:
    explicit LineTool(ToolContext& context);

protected:
    QList<QPoint> shapeCells(QPoint from, QPoint to) const override;
};

// The outline of the rectangle press and release span, or all of it.
class RectangleTool : public ShapeTool {
public:
    RectangleTool(ToolContext& context, bool filled);

protected:
    QList<QPoint> shapeCells(QPoint from, QPoint to) const override;

private:
    bool filled_;
};

} // namespace brickyard
