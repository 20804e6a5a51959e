/*
 * Centres a widget by its frame, title bar included, within the screen area that taskbars and
 * panels leave free.
 */
#include "app/common/DesktopCentre.h"

#include <QScreen>
#include <QWidget>

namespace brickyard {

void CentreOnDesktop(QWidget& widget) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = widget.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    widget.move(frame.topLeft());
}

} // namespace brickyard
