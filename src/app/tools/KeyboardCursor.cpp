/*
 * Translates keys into cursor moves, selections and single-cell paints. cell_ and extendFrom_ are
 * both empty until needed, and a click, clear() or an arrow without Shift drops extendFrom_, which
 * ends the extension.
 */
#include "app/tools/KeyboardCursor.h"

#include "app/tools/ToolContext.h"
#include "app/tools/ToolEvent.h"
#include "core/editing/GridShapes.h"

namespace brickyard {

KeyboardCursor::KeyboardCursor(ToolContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

void KeyboardCursor::placeAt(QPoint cell) {
    extendFrom_.reset();
    setCell(cell);
}

void KeyboardCursor::clear() {
    extendFrom_.reset();
    setCell(std::nullopt);
}

bool KeyboardCursor::keyPressed(const ToolEvent& event) {
    const bool shift = event.modifiers.testFlag(Qt::ShiftModifier);
    switch (event.key) {
    case Qt::Key_Left:
        move({-1, 0}, shift, event.cell);
        return true;
    case Qt::Key_Right:
        move({1, 0}, shift, event.cell);
        return true;
    case Qt::Key_Up:
        move({0, -1}, shift, event.cell);
        return true;
    case Qt::Key_Down:
        move({0, 1}, shift, event.cell);
        return true;
    case Qt::Key_Space:
        // Space with Shift, or with no cursor placed, is reported as unused.
        if (cell_ && !shift) {
            // Without a new stroke the cell could join the paint step before it.
            context_.beginStroke();
            context_.paintCells({*cell_}, context_.blockType());
            return true;
        }
        return false;
    default:
        return false;
    }
}

void KeyboardCursor::move(QPoint step, bool extend, QPoint start) {
    // The first arrow places the cursor where it starts; the next ones step.
    const QPoint from = cell_.value_or(start);
    const QPoint to = cell_ ? ClampedToGrid(from + step) : from;
    if (extend) {
        if (!extendFrom_) {
            // Set once per extension: from (5, 3), Shift+Right twice keeps (5, 3) and spans to (7,
            // 3), if the grid reaches that far.
            extendFrom_ = from;
        }
        context_.select(SpannedCells(*extendFrom_, to));
    } else {
        extendFrom_.reset();
    }
    setCell(to);
    emit moved(to);
}

void KeyboardCursor::setCell(std::optional<QPoint> cell) {
    // At the edge the clamped cell equals the old one, so cellChanged stays silent.
    if (cell != cell_) {
        cell_ = cell;
        emit cellChanged(cell_);
    }
}

} // namespace brickyard
