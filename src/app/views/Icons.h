#pragma once

#include <QIcon>

namespace brickyard {

// Our own small drawings for the commands, painted at start-up.
enum class IconKind { Open, Save, Close, JumpTo, StartingLives, Gridlines, TestInEmulator };
QIcon CommandIcon(IconKind kind);
// The program's icon: a few bricks, 32 x 32.
QIcon ProgramIcon();

} // namespace brickyard
