#pragma once

#include <optional>

#include "app/tools/AbstractTool.h"

namespace brickyard {

// Puts the chosen block type into every cell a click or a drag crosses; one
// press to its release is one undo step.
class BrushTool : public AbstractTool {
public:
    explicit BrushTool(ToolContext& context);

    void mousePressed(const ToolEvent& event) override;
    void mouseMoved(const ToolEvent& event) override;
    void mouseReleased(const ToolEvent& event) override;

private:
    void paintAt(QPoint position);

    // The last position the stroke painted at.
    std::optional<QPoint> strokeAt_;
};

} // namespace brickyard
