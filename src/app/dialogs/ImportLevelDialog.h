#pragma once

#include "app/dialogs/LevelFileDialog.h"

namespace brickyard {

// Reads a level data file into any phase of the open image, as one undoable
// step. Nothing is written to disk: the phase reaches the file with the next
// save. A file that is missing or not level data is named in the message and
// the dialog stays open.
class ImportLevelDialog : public LevelFileDialog {
    Q_OBJECT
public:
    ImportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browse() override;
    bool act() override;
};

} // namespace brickyard
