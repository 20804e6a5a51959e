#include "app/dialogs/StartingLivesDialog.h"

#include <cstdint>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/DesktopCentre.h"
#include "app/common/WidgetMakers.h"
#include "app/controls/NumberEdit.h"
#include "core/document/RomDocument.h"

namespace brickyard {

StartingLivesDialog::StartingLivesDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Starting Lives")), document_(document) {
    setObjectName(QStringLiteral("frmLives"));

    auto* lblLives = MakeLabel(*this, QStringLiteral("lblLives"), tr("Lives:"));
    // One digit can be typed; a byte of 10 or more is still shown in full.
    txtLives_ = MakeNumberEdit(*this, QStringLiteral("txtLives"), 9);
    txtLives_->setMinimumWidth(121);

    auto* cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("OK"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    closeAfter(cmdOK, [this] { apply(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblLives, 0, 0);
    layout->addWidget(txtLives_, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);

    setTabOrder(txtLives_, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtLives_->setFocus();

    txtLives_->setText(QString::number(document_.startingLives()));
    // As an edit entered from the keyboard: the first digit typed replaces the
    // number, which the one-character limit would refuse otherwise.
    txtLives_->selectAll();
    fixSize();
    CentreOnDesktop(*this);
}

void StartingLivesDialog::apply() {
    document_.setStartingLives(static_cast<std::uint8_t>(NumberIn(*txtLives_) & 0xFF));
}

} // namespace brickyard
