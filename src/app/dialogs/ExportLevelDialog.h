#pragma once

#include <QString>

#include "app/dialogs/LevelFileDialog.h"

namespace brickyard {

// Writes one phase of the open image, edits included, to a level data file.
class ExportLevelDialog : public LevelFileDialog {
    Q_OBJECT
public:
    // "Phase 3 exported to name.wcd." once the file is written, for the
    // status bar; empty until then.
    const QString& writtenText() const { return written_; }

    ExportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browse() override;
    bool act() override;

    QString written_;
};

} // namespace brickyard
