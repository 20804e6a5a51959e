/*
 * Puts a level data file into the phase chosen in the dialog. cmdExportClick turns away a name
 * that is no existing file; ReadLevelFile then settles the phase, decodes the bytes and hands them
 * to the document.
 */
#include "app/exchange/TfrmImportLevel.h"

#include <QFileInfo>
#include <QLineEdit>

#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "app/exchange/ExchangeControls.h"
#include "core/FileIO.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

TfrmImportLevel::TfrmImportLevel(TfrmWreckingCrew& owner)
    : LevelFileDialog(owner, tr("Import Level"), QStringLiteral("txtFileName"), tr("Import")) {
    txtFileName = fileNameEdit_;
    connectButtons();
}

void TfrmImportLevel::cmdBrowseClick() {
    ShowChosenPath(*txtFileName,
                   prompts().openFileName(this, QString(), tr("Wrecking Crew Data Files (*.wcd)"),
                                          Prompts::OpenMode::ExistingFile));
}

void TfrmImportLevel::cmdExportClick() {
    const QString path = txtFileName->text();
    // A folder fails isFile too, so it gets the same message as a missing file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        prompts().showMessage(this, tr("The file specified does not exist"));
        return;
    }
    ReadLevelFile(path);
}

void TfrmImportLevel::ReadLevelFile(const QString& FileName) {
    // Comes before the read, so without a phase the Error is thrown and the file is not touched.
    const int phase =
        selectedPhase(tr("Brickyard has no phase to import into: no ROM image is open."));
    const LevelData decoded = DecodeLevelData(ReadWholeFile(FileName));
    if (decoded.verdict != LevelData::Verdict::Accepted) {
        // A file that does not even begin with "W" gets the same answer as a
        // damaged header, so no rejected file passes in silence.
        prompts().showMessage(this, kInvalidLevelDataHeaderMessage);
        return;
    }
    // The owner's view and title are refreshed only when importLevel returns true, whichever phase
    // took the bytes.
    if (owner_.document().importLevel(phase, decoded.bytes)) {
        owner_.DrawLevel();
        owner_.setPhaseTitle();
    }
}

} // namespace brickyard
