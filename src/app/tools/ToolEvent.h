#pragma once

#include <QPoint>

namespace brickyard {

// What a tool is told of the mouse or a key on the level view, as Tiled's
// tools are: where, which buttons and modifiers, which key. Tools take these
// from the tool manager and never look at the view.
struct ToolEvent {
    // Level picture pixels, for the mouse.
    QPoint position;
    // The cell (column, row) at the position: off the grid where the mouse
    // is (a drag goes on outside the view). For a key, the keyboard cursor's
    // cell, or the mouse's while the cursor is not placed.
    QPoint cell;
    // The button pressed or released; none for a move or a key.
    Qt::MouseButton button = Qt::NoButton;
    // The buttons held after the event.
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    // The key pressed; 0 for the mouse.
    int key = 0;
};

} // namespace brickyard
