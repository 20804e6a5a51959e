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
    // "Phases 2–5 exported to pack." once the files are written, for the
    // status bar; empty until then.
    const QString& writtenText() const { return written_; }

    ExportPhasesDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browse();
    void exportPhases();

    RomDocument& document_;
    QLineEdit* txtFolder_ = nullptr;
    QComboBox* cbFirst_ = nullptr;
    QComboBox* cbLast_ = nullptr;
    QString written_;
};

} // namespace brickyard
