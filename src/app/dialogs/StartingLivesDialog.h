#pragma once

#include "app/common/BrickyardDialog.h"

class QSpinBox;

namespace brickyard {

class RomDocument;

// Edits the number of lives the game starts with: one byte of the image,
// 0 to 255, changed on OK as one undoable step (the file changes with the
// next save).
class StartingLivesDialog : public BrickyardDialog {
    Q_OBJECT
public:
    StartingLivesDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void apply();

    RomDocument& document_;
    QSpinBox* txtLives_ = nullptr;
};

} // namespace brickyard
