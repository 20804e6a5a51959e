#include "TfrmImportLevel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ExchangeControls.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/exchange/LevelDataFile.h"
#include "editor/Prompts.h"
#include "editor/TfrmWreckingCrew.h"

namespace brickyard {

TfrmImportLevel::TfrmImportLevel(TfrmWreckingCrew& owner)
    : BrickyardDialog(&owner, owner.prompts(), tr("Import Level")), owner_(owner) {
    const LevelFileControls c =
        BuildLevelFileControls(*this, QStringLiteral("txtFileName"), tr("Import"));
    lblFilename = c.lblFilename;
    txtFileName = c.fileName;
    cmdBrowse = c.cmdBrowse;
    lblPhase = c.lblPhase;
    cbPhase = c.cbPhase;
    cmdExport = c.cmdExport;
    cmdCancel = c.cmdCancel;
    connect(cmdBrowse, &QPushButton::clicked, this, &TfrmImportLevel::cmdBrowseClick);
    closeAfter(cmdExport, [this] { cmdExportClick(); });
    closeAfter(cmdCancel);
    fixSize();
}

void TfrmImportLevel::showEvent(QShowEvent* event) {
    BrickyardDialog::showEvent(event);
    // Not when the desktop merely restores the window.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TfrmImportLevel::FormShow() {
    FillPhaseList(*cbPhase, owner_.document());
}

void TfrmImportLevel::cmdBrowseClick() {
    ShowChosenPath(*txtFileName,
                   prompts().openFileName(this, QString(), tr("Wrecking Crew Data Files (*.wcd)"),
                                          Prompts::OpenMode::ExistingFile));
}

void TfrmImportLevel::cmdExportClick() {
    const QString path = txtFileName->text();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        prompts().showMessage(this, tr("The file specified does not exist"));
        return;
    }
    ReadLevelFile(path);
}

void TfrmImportLevel::ReadLevelFile(const QString& FileName) {
    const int phase = cbPhase->currentIndex();
    if (phase < 0) {
        // Only without an open image, when the command is disabled.
        throw Error(tr("Brickyard has no phase to import into: no ROM image is open."));
    }
    const LevelData data = DecodeLevelData(ReadWholeFile(FileName));
    if (data.verdict != LevelData::Verdict::Accepted) {
        // A file that does not even begin with "W" gets the same answer as a
        // damaged header, so no rejected file passes in silence.
        prompts().showMessage(this, kInvalidLevelDataHeaderMessage);
        return;
    }
    if (owner_.document().importLevel(phase, data.bytes)) {
        owner_.DrawLevel();
        owner_.setPhaseTitle();
    }
}

} // namespace brickyard
