/*
 * Edits the document's starting lives in a spin box. The constructor loads the present value, and
 * OK runs apply(), which passes the number back to the document; Cancel is connected without an
 * action, so the document stays as it was.
 */
#include "app/dialogs/StartingLivesDialog.h"

#include <cstdint>
#include <limits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/common/DesktopCentre.h"
#include "app/common/WidgetMakers.h"
#include "core/document/RomDocument.h"

namespace brickyard {

StartingLivesDialog::StartingLivesDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Starting Lives")), document_(document) {
    setObjectName(QStringLiteral("frmLives"));

    auto* lblLives = MakeLabel(*this, QStringLiteral("lblLives"), tr("Lives:"));
    // The whole byte, as the command-line tool takes it.
    txtLives_ = new QSpinBox(this);
    txtLives_->setObjectName(QStringLiteral("txtLives"));
    // Limits input to 0 to 255, which is what lets apply() narrow the value to a byte without
    // loss.
    txtLives_->setRange(0, std::numeric_limits<std::uint8_t>::max());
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

    // Comes after setRange(), because a spin box clamps to its range: under Qt's default limit of
    // 99, a value of 120 would become 99.
    txtLives_->setValue(document_.startingLives());
    // As an edit entered from the keyboard: the first digit typed replaces
    // the number.
    txtLives_->selectAll();
    fixSize();
    CentreOnDesktop(*this);
}

void StartingLivesDialog::apply() {
    document_.setStartingLives(static_cast<std::uint8_t>(txtLives_->value()));
}

} // namespace brickyard
