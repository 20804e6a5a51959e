/*
 * Builds the frame shared by dialogs that move one phase to or from a file, leaving the two deeds,
 * browsing and acting, to the derived class. The constructor makes the widgets but leaves the
 * phase list empty; showEvent fills it, so the list matches the open image each time the dialog
 * appears. Derived classes then read the choice through selectedPhase or selectedPhaseNumber.
 */
#include "app/dialogs/LevelFileDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "app/common/WidgetMakers.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"

namespace brickyard {
namespace {

// The width of the original edits; with wider fonts the layout grows past it.
constexpr int kFileNameWidth = 281;

} // namespace

LevelFileDialog::LevelFileDialog(RomDocument& document, Prompts& prompts, QWidget* owner,
                                 const QString& caption, const QString& fileNameEditName,
                                 const QString& actionCaption)
    : BrickyardDialog(owner, prompts, caption), document_(document) {
    auto* lblFilename = MakeLabel(*this, QStringLiteral("lblFilename"), tr("Filename:"));
    fileName_ = new QLineEdit(this);
    fileName_->setObjectName(fileNameEditName);
    fileName_->setMinimumWidth(kFileNameWidth);
    auto* cmdBrowse = MakeButton(*this, QStringLiteral("cmdBrowse"), tr("Browse"));
    auto* lblPhase = MakeLabel(*this, QStringLiteral("lblPhase"), tr("Phase:"));
    cbPhase_ = new QComboBox(this);
    cbPhase_->setObjectName(QStringLiteral("cbPhase"));
    cbPhase_->setMinimumWidth(kFileNameWidth);
    auto* cmdExport = MakeButton(*this, QStringLiteral("cmdExport"), actionCaption, true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblFilename, 0, 0);
    grid->addWidget(fileName_, 0, 1);
    grid->addWidget(cmdBrowse, 0, 2);
    grid->addWidget(lblPhase, 1, 0);
    grid->addWidget(cbPhase_, 1, 1);
    // The action button sits left of Cancel, Cancel under Browse.
    auto* action = new QHBoxLayout;
    action->addStretch();
    action->addWidget(cmdExport);
    grid->addLayout(action, 2, 0, 1, 2);
    grid->addWidget(cmdCancel, 2, 2);

    // browse() and act() are pure virtual, so they are called only from lambdas at a click, when
    // the derived object is complete; a direct call from this constructor could not reach the
    // derived versions.
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { browse(); });
    closeWhenDone(cmdExport, [this] { return act(); });
    closeAfter(cmdCancel);
    fixSize();
}

// The list holds the phases in order from the first, so its index is the 0-based phase; an empty
// list has index -1, which must not get through as a phase.
int LevelFileDialog::selectedPhase(const QString& noPhaseMessage) const {
    const int phase = cbPhase_->currentIndex();
    if (phase < 0) {
        throw Error(noPhaseMessage);
    }
    return phase;
}

// Does not throw: with nothing selected, index -1 gives 0, which is no phase number. The fifth
// entry, index 4, gives 5.
int LevelFileDialog::selectedPhaseNumber() const {
    return cbPhase_->currentIndex() + 1;
}

void LevelFileDialog::showEvent(QShowEvent* event) {
    BrickyardDialog::showEvent(event);
    // Not when the desktop merely restores the window. The phase on screen
    // is offered, so Enter acts where the user is.
    if (!event->spontaneous()) {
        // Cleared first, or a second showing would append the phases again. With no phases the
        // index is set to -1, the state selectedPhase refuses.
        cbPhase_->clear();
        cbPhase_->addItems(PhaseNames(document_.phaseCount()));
        cbPhase_->setCurrentIndex(cbPhase_->count() > 0 ? document_.currentPhase() : -1);
    }
}

} // namespace brickyard
