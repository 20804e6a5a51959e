#pragma once

#include "app/common/BrickyardDialog.h"

class QLineEdit;

namespace brickyard {

class RomDocument;

// Edits the number of lives the game starts with: one byte of the image,
// changed on OK as one undoable step (the file changes with the next save).
class StartingLivesDialog : public BrickyardDialog {
    Q_OBJECT
public:
    StartingLivesDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    // Writes the low 8 bits of the number into the lives byte.
    void apply();

    RomDocument& document_;
    QLineEdit* txtLives_ = nullptr;
};

} // namespace brickyard
