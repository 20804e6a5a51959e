#include "app/exchange/TfrmExportLevel.h"

#include <QLineEdit>

#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "app/exchange/ExchangeControls.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

TfrmExportLevel::TfrmExportLevel(TfrmWreckingCrew& owner)
    : LevelFileDialog(owner, tr("Export Level"), QStringLiteral("txtOutputFileName"),
                      tr("Export")) {
    txtOutputFileName = fileNameEdit_;
    connectButtons();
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
    const int phase = selectedPhase(tr("Brickyard has no phase to export: no ROM image is open."));
    // Edits of the phase on screen reach ROMData only when it is stored, so
    // they are not exported: the file holds the phase as last stored.
    brickyard::WriteLevelFile(FileName, owner_.document().phaseBytes(phase));
}

} // namespace brickyard
