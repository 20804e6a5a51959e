#include "app/dialogs/JumpToDialog.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/common/WidgetMakers.h"
#include "app/controls/NumberEdit.h"
#include "core/document/RomDocument.h"

namespace brickyard {

JumpToDialog::JumpToDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Jump To")), document_(document) {
    setObjectName(QStringLiteral("frmJumpTo"));

    txtPhases_ = new NumberEdit(this);
    txtPhases_->setObjectName(QStringLiteral("txtPhases"));
    txtPhases_->setMinimumWidth(209);
    txtPhases_->installEventFilter(this);

    lstPhases_ = new QListWidget(this);
    lstPhases_->setObjectName(QStringLiteral("lstPhases"));
    lstPhases_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPhases_->setUniformItemSizes(true);
    lstPhases_->setMinimumSize(209, 177);
    // currentRowChanged would also fire when the list merely takes the focus.
    connect(lstPhases_, &QListWidget::itemSelectionChanged, this, &JumpToDialog::followSelection);

    auto* cmdJump = MakeButton(*this, QStringLiteral("cmdJump"), tr("Jump"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    closeAfter(cmdJump, [this] { jump(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdJump);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(txtPhases_, 0, 0);
    layout->addWidget(lstPhases_, 1, 0);
    layout->addLayout(buttons, 2, 0);

    // The list comes first, so it has the focus when the dialog opens.
    setTabOrder(lstPhases_, txtPhases_);
    setTabOrder(txtPhases_, cmdJump);
    setTabOrder(cmdJump, cmdCancel);
    lstPhases_->setFocus();

    lstPhases_->addItems(PhaseNames(document_.phaseCount()));
    // Phase 1 is both current and selected, so the first Down arrow goes on
    // to Phase 2.
    if (lstPhases_->count() > 0) {
        lstPhases_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    txtPhases_->setValue(1);
    fixSize();
}

bool JumpToDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPhases_ && event->type() == QEvent::KeyRelease) {
        followTypedNumber();
    }
    return BrickyardDialog::eventFilter(watched, event);
}

void JumpToDialog::followTypedNumber() {
    const int phases = document_.phaseCount();
    if (txtPhases_->value() > phases) {
        txtPhases_->setValue(phases);
    }
    if (txtPhases_->value() <= 0) {
        txtPhases_->setValue(1);
    }
    // Following the edit is not a pick of the user's: the edit keeps its text
    // as typed.
    const QSignalBlocker quiet(lstPhases_);
    lstPhases_->setCurrentRow(txtPhases_->value() - 1, QItemSelectionModel::ClearAndSelect);
}

void JumpToDialog::followSelection() {
    const int row = SelectedRow(*lstPhases_);
    if (row >= 0) {
        txtPhases_->setValue(row + 1);
    }
}

void JumpToDialog::jump() {
    int phase = SelectedRow(*lstPhases_);
    if (phase < 0) {
        const int phases = document_.phaseCount();
        phase = std::clamp(txtPhases_->value(), 1, std::max(phases, 1)) - 1;
    }
    document_.jumpTo(phase);
}

} // namespace brickyard
