#pragma once

#include "app/dialogs/BrickyardDialog.h"

class QLabel;
class QPushButton;

namespace brickyard {

class TMdNumEdit;
class TfrmWreckingCrew;

// Edits the number of lives the game starts with: one byte of the image,
// written into ROMData on OK (the file changes with the next Save ROM).
class TfrmLives : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmLives(TfrmWreckingCrew& owner);

    QLabel* lblLives = nullptr;
    TMdNumEdit* txtLives = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Writes the low 8 bits of the number into the lives byte.
    void cmdOKClick();

private:
    void FormShow();

    TfrmWreckingCrew& owner_;
};

} // namespace brickyard
