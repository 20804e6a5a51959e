#pragma once

#include "app/common/BrickyardDialog.h"

class QComboBox;
class QLineEdit;

namespace brickyard {

class RomDocument;

// Writes a range of phases, as they are now, into a folder as a level pack
// (phase-NNN.wcd files).
class ExportPhasesDialog : public BrickyardDialog {
    Q_OBJECT
public:
    ExportPhasesDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browse();
    void exportPhases();

    RomDocument& document_;
    QLineEdit* txtFolder_ = nullptr;
    QComboBox* cbFirst_ = nullptr;
    QComboBox* cbLast_ = nullptr;
};

} // namespace brickyard
