#pragma once

#include "app/dialogs/LevelFileDialog.h"

namespace brickyard {

// Reads a level data file into any phase of the open image, as one undoable
// step. Nothing is written to disk: the phase reaches the file with the next
// save.
class ImportLevelDialog : public LevelFileDialog {
    Q_OBJECT
public:
    ImportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browse() override;
    void act() override;
};

} // namespace brickyard
