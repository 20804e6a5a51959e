/*
 * Offers the document's phases in a list and, on Swap, has the document exchange the chosen one
 * with its current phase. List indexes serve as phase numbers counted from 0; only the texts count
 * from 1.
 */
#include "app/dialogs/SwapPhaseDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/common/WidgetMakers.h"
#include "core/document/RomDocument.h"

namespace brickyard {

SwapPhaseDialog::SwapPhaseDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Swap Phase With")), document_(document) {
    setObjectName(QStringLiteral("frmSwapPhase"));
    auto* lblPhase = MakeLabel(*this, QStringLiteral("lblPhase"),
                               tr("Swap Phase %1 with:").arg(document_.currentPhase() + 1));
    cbPhase_ = new QComboBox(this);
    cbPhase_->setObjectName(QStringLiteral("cbPhase"));
    // The preselection below wraps round: with 100 phases, current phase 99 gives (99 + 1) % 100 =
    // 0, the first. The max() avoids a division by zero when the list is empty.
    cbPhase_->addItems(PhaseNames(document_.phaseCount()));
    // The next phase is the likeliest partner.
    cbPhase_->setCurrentIndex((document_.currentPhase() + 1) % std::max(1, cbPhase_->count()));

    auto* cmdSwap = MakeButton(*this, QStringLiteral("cmdSwap"), tr("Swap"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    closeAfter(cmdSwap, [this] { swap(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSwap);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPhase, 0, 0);
    layout->addWidget(cbPhase_, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    fixSize();
}

// The current phase is read at the click. Choosing that same phase is not ruled out here, so
// swapPhases() can receive two equal numbers.
void SwapPhaseDialog::swap() {
    document_.swapPhases(document_.currentPhase(), cbPhase_->currentIndex());
}

} // namespace brickyard
