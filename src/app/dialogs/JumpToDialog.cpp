#include "app/dialogs/JumpToDialog.h"

#include <limits>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/common/Prompts.h"
#include "app/common/WidgetMakers.h"
#include "app/controls/NumberEdit.h"
#include "core/document/RomDocument.h"

namespace brickyard {

JumpToDialog::JumpToDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Jump To")), document_(document) {
    setObjectName(QStringLiteral("frmJumpTo"));

    // Any number can be typed: one past the last phase is said to be none.
    txtPhases_ =
        MakeNumberEdit(*this, QStringLiteral("txtPhases"), std::numeric_limits<int>::max());
    txtPhases_->setMinimumWidth(209);
    txtPhases_->installEventFilter(this);

    lblNoSuchPhase_ = new QLabel(this);
    lblNoSuchPhase_->setObjectName(QStringLiteral("lblNoSuchPhase"));
    lblNoSuchPhase_->setWordWrap(true);
    lblNoSuchPhase_->setMaximumWidth(209);
    // Room for two lines, which the longest text takes.
    lblNoSuchPhase_->setMinimumHeight(2 * lblNoSuchPhase_->fontMetrics().lineSpacing());
    // Keeps its place, so the dialog does not change size while typing.
    QSizePolicy keepPlace = lblNoSuchPhase_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lblNoSuchPhase_->setSizePolicy(keepPlace);

    lstPhases_ = new QListWidget(this);
    lstPhases_->setObjectName(QStringLiteral("lstPhases"));
    lstPhases_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPhases_->setUniformItemSizes(true);
    lstPhases_->setMinimumSize(209, 177);
    // currentRowChanged would also fire when the list merely takes the focus.
    connect(lstPhases_, &QListWidget::itemSelectionChanged, this, &JumpToDialog::followSelection);

    auto* cmdJump = MakeButton(*this, QStringLiteral("cmdJump"), tr("Jump"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    closeWhenDone(cmdJump, [this] { return jump(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdJump);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(txtPhases_, 0, 0);
    layout->addWidget(lblNoSuchPhase_, 1, 0);
    layout->addWidget(lstPhases_, 2, 0);
    layout->addLayout(buttons, 3, 0);

    // The number comes first: typing a number and Enter jumps.
    setTabOrder(txtPhases_, lstPhases_);
    setTabOrder(lstPhases_, cmdJump);
    setTabOrder(cmdJump, cmdCancel);

    lstPhases_->addItems(PhaseNames(document_.phaseCount()));
    // Opens on the phase on screen, current as well as selected, so the
    // arrows move on from it.
    const int phase = document_.currentPhase();
    if (phase >= 0 && phase < lstPhases_->count()) {
        lstPhases_->setCurrentRow(phase, QItemSelectionModel::ClearAndSelect);
    }
    txtPhases_->setText(QString::number(phase + 1));
    lblNoSuchPhase_->setText(noSuchPhaseText(lstPhases_->count() + 1));
    fixSize();
    lblNoSuchPhase_->hide();
    txtPhases_->setFocus();
    txtPhases_->selectAll();
}

QString JumpToDialog::noSuchPhaseText(int number) const {
    const int phases = document_.phaseCount();
    if (number > phases) {
        return tr("There is no phase %1: the last phase is %2.").arg(number).arg(phases);
    }
    return tr("Type a phase number from 1 to %1.").arg(phases);
}

bool JumpToDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPhases_ && event->type() == QEvent::KeyRelease) {
        followTypedNumber();
    }
    return BrickyardDialog::eventFilter(watched, event);
}

void JumpToDialog::followTypedNumber() {
    const int number = NumberIn(*txtPhases_);
    const bool exists = number >= 1 && number <= document_.phaseCount();
    // A number past the last phase is kept as typed and said so; the list
    // then selects nothing. An emptied edit is simply not a phase yet.
    lblNoSuchPhase_->setText(noSuchPhaseText(number));
    lblNoSuchPhase_->setVisible(!exists && !txtPhases_->text().isEmpty());
    // Following the edit is not a pick of the user's: the edit keeps its text
    // as typed.
    const QSignalBlocker quiet(lstPhases_);
    if (exists) {
        lstPhases_->setCurrentRow(number - 1, QItemSelectionModel::ClearAndSelect);
    } else {
        lstPhases_->clearSelection();
    }
}

void JumpToDialog::followSelection() {
    const int row = SelectedRow(*lstPhases_);
    if (row >= 0) {
        txtPhases_->setText(QString::number(row + 1));
        lblNoSuchPhase_->hide();
    }
}

bool JumpToDialog::jump() {
    // The edit always holds the number of the entry picked last.
    const int number = NumberIn(*txtPhases_);
    if (number < 1 || number > document_.phaseCount()) {
        prompts().showMessage(this, noSuchPhaseText(number));
        txtPhases_->setFocus();
        txtPhases_->selectAll();
        return false;
    }
    document_.jumpTo(number - 1);
    return true;
}

} // namespace brickyard
