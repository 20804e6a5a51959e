#include "TfrmExportLevel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ExchangeControls.h"
#include "core/Error.h"
#include "core/exchange/LevelDataFile.h"
#include "editor/Prompts.h"
#include "editor/TfrmWreckingCrew.h"

namespace brickyard {

TfrmExportLevel::TfrmExportLevel(TfrmWreckingCrew& owner)
    : BrickyardDialog(&owner, owner.prompts(), tr("Export Level")), owner_(owner) {
    const LevelFileControls c =
        BuildLevelFileControls(*this, QStringLiteral("txtOutputFileName"), tr("Export"));
    lblFilename = c.lblFilename;
    txtOutputFileName = c.fileName;
    cmdBrowse = c.cmdBrowse;
    lblPhase = c.lblPhase;
    cbPhase = c.cbPhase;
    cmdExport = c.cmdExport;
    cmdCancel = c.cmdCancel;
    connect(cmdBrowse, &QPushButton::clicked, this, &TfrmExportLevel::cmdBrowseClick);
    closeAfter(cmdExport, [this] { cmdExportClick(); });
    closeAfter(cmdCancel);
    fixSize();
}

void TfrmExportLevel::showEvent(QShowEvent* event) {
    BrickyardDialog::showEvent(event);
    // Not when the desktop merely restores the window.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TfrmExportLevel::FormShow() {
    FillPhaseList(*cbPhase, owner_.document());
}

void TfrmExportLevel::cmdBrowseClick() {
    ShowChosenPath(*txtOutputFileName,
                   prompts().saveFileName(this, tr("Wrecking Crew Data Files (*.wcd)"),
                                          QStringLiteral("wcd")));
}

void TfrmExportLevel::cmdExportClick() {
    // The name goes to the writer as typed: an unusable one fails there.
    WriteLevelFile(txtOutputFileName->text());
    prompts().showMessage(this, tr("Brickyard has successfully exported the level"));
}

void TfrmExportLevel::WriteLevelFile(const QString& FileName) {
    const int phase = cbPhase->currentIndex();
    if (phase < 0) {
        // Only without an open image, when the command is disabled.
        throw Error(tr("Brickyard has no phase to export: no ROM image is open."));
    }
    // Edits of the phase on screen reach ROMData only when it is stored, so
    // they are not exported: the file holds the phase as last stored.
    brickyard::WriteLevelFile(FileName, owner_.document().phaseBytes(phase));
}

} // namespace brickyard
