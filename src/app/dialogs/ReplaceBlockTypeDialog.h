#pragma once

#include <QStringList>

#include "app/common/BrickyardDialog.h"

class QComboBox;
class QRadioButton;

namespace brickyard {

// Asks which block type to replace by which, in the phase on screen or in
// every phase; the main window applies the answer as one undo step.
class ReplaceBlockTypeDialog : public BrickyardDialog {
    Q_OBJECT
public:
    // from, to: the types offered first; typeNames: the types' names by
    // number, as the description file gives them (empty: none).
    ReplaceBlockTypeDialog(int from, int to, const QStringList& typeNames, Prompts& prompts,
                           QWidget* owner);

    int fromType() const;
    int toType() const;
    bool allPhases() const;

    void setTypes(int from, int to);
    void setAllPhases(bool all);
};

} // namespace brickyard
