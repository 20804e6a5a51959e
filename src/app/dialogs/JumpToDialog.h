#pragma once

#include "app/common/BrickyardDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brickyard {

class RomDocument;

// Goes straight to any phase. The phases are offered as a list and as a
// number kept in step with it, both on the phase on screen when the dialog
// opens, the number focused and selected. A number that is no phase is said
// so, and Jump then stays open.
class JumpToDialog : public BrickyardDialog {
    Q_OBJECT
public:
    JumpToDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Selects the typed number's entry, or says that there is no such phase.
    void followTypedNumber();
    // The user picked an entry: its phase number goes into the edit.
    void followSelection();
    // Shows the phase in the edit and returns true; for a number that is no
    // phase, says so and returns false.
    bool jump();
    QString noSuchPhaseText(int number) const;

    RomDocument& document_;
    QLineEdit* txtPhases_ = nullptr;
    QListWidget* lstPhases_ = nullptr;
    QLabel* lblNoSuchPhase_ = nullptr;
};

} // namespace brickyard
