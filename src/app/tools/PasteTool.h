#pragma once

#include <optional>

#include "app/tools/AbstractTool.h"
#include "core/editing/GridRegion.h"

namespace brickyard {

// A region of cells from the clipboard that floats over the phase, following
// the mouse and the keyboard cursor, until a click or Enter places it where
// it shows: a stamp, as Tiled's stamp brush holds one. The placed cells are
// then selected, in the same undo step. Escape drops it. It is no tool of
// the Tools menu: it takes the mouse only while it floats.
class PasteTool : public AbstractTool {
public:
    explicit PasteTool(ToolContext& context);

    // Floats the region with its top-left cell on `at`.
    void start(const GridRegion& region, QPoint at);
    bool isFloating() const { return region_.has_value(); }
    // Moves it to have its top-left cell on `at`.
    void moveTo(QPoint at);
    // Places it where it shows; nothing when none floats.
    void place();

    void mousePressed(const ToolEvent& event) override;
    void mouseMoved(const ToolEvent& event) override;
    bool keyPressed(const ToolEvent& event) override;
    bool cancel() override;
    QList<QPoint> cellsAt(QPoint cell) const override;
    void documentChanged() override;

private:
    void show();

    std::optional<GridRegion> region_;
    QPoint at_;
};

} // namespace brickyard
