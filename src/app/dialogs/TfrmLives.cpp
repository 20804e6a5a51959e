#include "app/dialogs/TfrmLives.h"

#include <cstdint>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/controls/MdNumEdit.h"
#include "app/dialogs/DesktopCentre.h"
#include "app/editor/TfrmWreckingCrew.h"

namespace brickyard {

TfrmLives::TfrmLives(TfrmWreckingCrew& owner)
    : BrickyardDialog(&owner, owner.prompts(), tr("Starting Lives")), owner_(owner) {
    setObjectName(QStringLiteral("frmLives"));

    lblLives = new QLabel(tr("Lives:"), this);
    lblLives->setObjectName(QStringLiteral("lblLives"));
    txtLives = new TMdNumEdit(this);
    txtLives->setObjectName(QStringLiteral("txtLives"));
    // Limits typing only: a byte of 10 or more is still shown in full.
    txtLives->setMaxLength(1);
    txtLives->setMinimumWidth(121);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    closeAfter(cmdOK, [this] { cmdOKClick(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblLives, 0, 0);
    layout->addWidget(txtLives, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);

    setTabOrder(txtLives, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtLives->setFocus();

    FormShow();
    fixSize();
    CentreOnDesktop(*this);
}

void TfrmLives::FormShow() {
    txtLives->setValue(owner_.document().startingLives());
    // As an edit entered from the keyboard: the first digit typed replaces the
    // number, which the one-character limit would refuse otherwise.
    txtLives->selectAll();
}

void TfrmLives::cmdOKClick() {
    owner_.document().setStartingLives(static_cast<std::uint8_t>(txtLives->Value() & 0xFF));
}

} // namespace brickyard
