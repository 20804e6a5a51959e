// Paging through the phases with Page Up and Page Down.
#include "app/editor/TfrmWreckingCrew.h"

namespace brickyard {

void TfrmWreckingCrew::FormKeyUp(int key) {
    if (!document_.isOpen()) {
        return;
    }
    // Every key release stores the phase on screen, before the key is looked at.
    if (key == Qt::Key_PageUp) {
        document_.pageForward();
    } else if (key == Qt::Key_PageDown) {
        document_.pageBack();
    } else {
        document_.StoreLevel();
        return;
    }
    setPhaseTitle();
    DrawLevel();
}

} // namespace brickyard
