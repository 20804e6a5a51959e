#pragma once

class QWidget;

namespace brickyard {

// Places a top-level widget at the centre of the available area of its
// screen, rather than over its owner as dialogs are by default. Call once
// the widget has its size.
void CentreOnDesktop(QWidget& widget);

} // namespace brickyard
