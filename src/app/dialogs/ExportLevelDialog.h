#pragma once

#include "app/dialogs/LevelFileDialog.h"

namespace brickyard {

// Writes one phase of the open image, edits included, to a level data file.
class ExportLevelDialog : public LevelFileDialog {
    Q_OBJECT
public:
    ExportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browse() override;
    bool act() override;
};

} // namespace brickyard
