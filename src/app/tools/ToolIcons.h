#pragma once

#include <QIcon>

namespace brickyard {

// Our own small drawings for the editing tools, by the tool's id ("Brush",
// "Line", "Rectangle", "FilledRectangle", "Fill", "Select").
QIcon ToolIcon(const char* id);

} // namespace brickyard
