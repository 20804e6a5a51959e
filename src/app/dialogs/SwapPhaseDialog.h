#pragma once

#include "app/common/BrickyardDialog.h"

class QComboBox;

namespace brickyard {

class RomDocument;

// Swaps the phase on screen with a chosen one, as one undo step; the phase on
// screen follows to its new slot.
class SwapPhaseDialog : public BrickyardDialog {
    Q_OBJECT
public:
    SwapPhaseDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void swap();

    RomDocument& document_;
    QComboBox* cbPhase_ = nullptr;
};

} // namespace brickyard
