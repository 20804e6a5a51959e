#pragma once

#include "app/common/BrickyardDialog.h"

class QComboBox;
class QRadioButton;

namespace brickyard {

// Asks which block type to replace by which, in the phase on screen or in
// every phase; the main window applies the answer as one undo step.
class ReplaceBlockTypeDialog : public BrickyardDialog {
    Q_OBJECT
public:
    // from, to: the types offered first.
    ReplaceBlockTypeDialog(int from, int to, Prompts& prompts, QWidget* owner);

    int fromType() const;
    int toType() const;
    bool allPhases() const;

    void setTypes(int from, int to);
    void setAllPhases(bool all);
};

} // namespace brickyard
