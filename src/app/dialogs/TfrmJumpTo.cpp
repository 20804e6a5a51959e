/*
 * Lets the user pick a phase from a list or by typing its number, and hands the choice to the
 * document when Jump is pressed. The two controls follow each other: a key release in the edit
 * moves the list's selection with the list's signals blocked, and a new selection in the list
 * writes its number into the edit. Rows count from 0 and phase numbers from 1, so every crossing
 * between them adds or subtracts one.
 */
#include "app/dialogs/TfrmJumpTo.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/controls/MdNumEdit.h"
#include "app/editor/TfrmWreckingCrew.h"

namespace brickyard {

TfrmJumpTo::TfrmJumpTo(TfrmWreckingCrew& owner)
    : BrickyardDialog(&owner, owner.prompts(), tr("Jump To")), owner_(owner) {
    setObjectName(QStringLiteral("frmJumpTo"));

    txtPhases = new TMdNumEdit(this);
    txtPhases->setObjectName(QStringLiteral("txtPhases"));
    txtPhases->setMinimumWidth(209);
    txtPhases->installEventFilter(this);

    lstPhases = new QListWidget(this);
    lstPhases->setObjectName(QStringLiteral("lstPhases"));
    lstPhases->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPhases->setUniformItemSizes(true);
    lstPhases->setMinimumSize(209, 177);
    // currentRowChanged would also fire when the list merely takes the focus.
    connect(lstPhases, &QListWidget::itemSelectionChanged, this, &TfrmJumpTo::lstPhasesClick);

    cmdJump = new QPushButton(tr("Jump"), this);
    cmdJump->setObjectName(QStringLiteral("cmdJump"));
    cmdJump->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    closeAfter(cmdJump, [this] { cmdJumpClick(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdJump);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(txtPhases, 0, 0);
    layout->addWidget(lstPhases, 1, 0);
    layout->addLayout(buttons, 2, 0);

    // The list comes first, so it has the focus when the dialog opens.
    setTabOrder(lstPhases, txtPhases);
    setTabOrder(txtPhases, cmdJump);
    setTabOrder(cmdJump, cmdCancel);
    lstPhases->setFocus();

    // No row is selected after this. Jump pressed straight away therefore takes the number in the
    // edit, which FormShow sets to 1, and goes to the first phase.
    FormShow();
    fixSize();
}

void TfrmJumpTo::FormShow() {
    const int phases = owner_.document().Layout.NumberOfLevels;
    for (int i = 0; i < phases; ++i) {
        lstPhases->addItem(tr("Phase %1").arg(i + 1));
    }
    txtPhases->setValue(1);
}

bool TfrmJumpTo::eventFilter(QObject* watched, QEvent* event) {
    // The release is used and not the press, because by then the edit already holds the new text.
    // The event is still passed on below.
    if (watched == txtPhases && event->type() == QEvent::KeyRelease) {
        txtPhasesKeyUp();
    }
    return BrickyardDialog::eventFilter(watched, event);
}

void TfrmJumpTo::txtPhasesKeyUp() {
    const int phases = owner_.document().Layout.NumberOfLevels;
    // With 20 phases, 35 becomes 20 and selects row 19, while 0 becomes 1 and selects row 0. The
    // lower limit is applied last, so the edit shows 1 even when there are no phases.
    if (txtPhases->Value() > phases) {
        txtPhases->setValue(phases);
    }
    if (txtPhases->Value() <= 0) {
        txtPhases->setValue(1);
    }
    // Following the edit is not a pick of the user's: the edit keeps its text
    // as typed.
    const QSignalBlocker quiet(lstPhases);
    lstPhases->setCurrentRow(txtPhases->Value() - 1);
}

void TfrmJumpTo::lstPhasesClick() {
    const int row = selectedRow();
    // A selection that was cleared arrives here too, as row -1, and leaves the number alone.
    if (row >= 0) {
        txtPhases->setValue(row + 1);
    }
}

void TfrmJumpTo::cmdJumpClick() {
    int phase = selectedRow();
    if (phase < 0) {
        const int phases = owner_.document().Layout.NumberOfLevels;
        // The number is limited again because text can change without a key release, for example
        // by pasting with the mouse. The inner max keeps the upper bound at 1 or more, as
        // std::clamp needs; no phases gives index 0.
        phase = std::clamp(txtPhases->Value(), 1, std::max(phases, 1)) - 1;
    }
    // jumpTo stores the phase on screen first and keeps the target within the
    // phases.
    owner_.document().jumpTo(phase);
    // Both calls read the document, so they have to follow the jump.
    owner_.DrawLevel();
    owner_.setPhaseTitle();
}

int TfrmJumpTo::selectedRow() const {
    // The selection is asked for and not currentRow, which can be 0 merely because the list took
    // the focus.
    return SelectedRow(*lstPhases);
}

} // namespace brickyard
