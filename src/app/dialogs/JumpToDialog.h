#pragma once

#include "app/common/BrickyardDialog.h"

class QListWidget;
class QPushButton;

namespace brickyard {

class NumberEdit;
class RomDocument;

// Goes straight to any phase. The phases are offered as a list and as a
// number kept in step with it; Jump stores the phase on screen first.
class JumpToDialog : public BrickyardDialog {
    Q_OBJECT
public:
    JumpToDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Brings the typed number into 1..phases and selects its entry.
    void followTypedNumber();
    // The user picked an entry: its phase number goes into the edit.
    void followSelection();
    // Shows the selected phase (or, with no entry selected, the one in the
    // edit); the document stores the phase on screen first.
    void jump();

    RomDocument& document_;
    NumberEdit* txtPhases_ = nullptr;
    QListWidget* lstPhases_ = nullptr;
};

} // namespace brickyard
