/*
 * Carries the behaviour that the level file dialogs have in common. The constructor builds the
 * controls and copies their pointers into members; the derived constructor then calls
 * connectButtons, and clicks reach the derived class through its two handlers. Each new showing
 * refills the phase list, so a chosen phase does not outlast it.
 */
#include "app/exchange/LevelFileDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QShowEvent>

#include "app/editor/TfrmWreckingCrew.h"
#include "app/exchange/ExchangeControls.h"
#include "core/Error.h"

namespace brickyard {

LevelFileDialog::LevelFileDialog(TfrmWreckingCrew& owner, const QString& caption,
                                 const QString& fileNameEditName, const QString& actionCaption)
    : BrickyardDialog(&owner, owner.prompts(), caption), owner_(owner) {
    const LevelFileControls c = BuildLevelFileControls(*this, fileNameEditName, actionCaption);
    lblFilename = c.lblFilename;
    fileNameEdit_ = c.fileName;
    cmdBrowse = c.cmdBrowse;
    lblPhase = c.lblPhase;
    cbPhase = c.cbPhase;
    cmdExport = c.cmdExport;
    cmdCancel = c.cmdCancel;
}

void LevelFileDialog::connectButtons() {
    // The virtual call is made at click time, so the derived class's handler runs.
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowseClick(); });
    closeAfter(cmdExport, [this] { cmdExportClick(); });
    closeAfter(cmdCancel);
    fixSize();
}

int LevelFileDialog::selectedPhase(const QString& noPhaseMessage) const {
    // An empty list gives -1; otherwise the row is the 0-based phase.
    const int phase = cbPhase->currentIndex();
    if (phase < 0) {
        throw Error(noPhaseMessage);
    }
    return phase;
}

void LevelFileDialog::showEvent(QShowEvent* event) {
    BrickyardDialog::showEvent(event);
    // Not when the desktop merely restores the window.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void LevelFileDialog::FormShow() {
    FillPhaseList(*cbPhase, owner_.document());
}

} // namespace brickyard
