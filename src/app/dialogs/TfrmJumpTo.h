#pragma once

#include "app/dialogs/BrickyardDialog.h"

class QListWidget;
class QPushButton;

namespace brickyard {

class TMdNumEdit;
class TfrmWreckingCrew;

// Goes straight to any phase. The phases are offered as a list and as a
// number kept in step with it; Jump stores the phase on screen first.
class TfrmJumpTo : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmJumpTo(TfrmWreckingCrew& owner);

    TMdNumEdit* txtPhases = nullptr;
    QListWidget* lstPhases = nullptr;
    QPushButton* cmdJump = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Brings the typed number into 1..NumberOfLevels and selects its entry.
    void txtPhasesKeyUp();
    // The user picked an entry: its phase number goes into the edit.
    void lstPhasesClick();
    // Stores the phase on screen, then shows the selected one (or, with no
    // entry selected, the one in the edit).
    void cmdJumpClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    // The row of the selected entry, -1 when none is.
    int selectedRow() const;

    TfrmWreckingCrew& owner_;
};

} // namespace brickyard
