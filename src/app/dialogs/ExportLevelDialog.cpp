#include "app/dialogs/ExportLevelDialog.h"

#include <QLineEdit>

#include "app/common/Prompts.h"
#include "app/common/WidgetMakers.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

ExportLevelDialog::ExportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : LevelFileDialog(document, prompts, owner, tr("Export Level"),
                      QStringLiteral("txtOutputFileName"), tr("Export")) {}

void ExportLevelDialog::browse() {
    ShowChosenPath(fileNameEdit(),
                   prompts().saveFileName(this, tr("Wrecking Crew Data Files (*.wcd)"),
                                          QStringLiteral("wcd")));
}

void ExportLevelDialog::act() {
    const int phase = selectedPhase(tr("Brickyard has no phase to export: no ROM image is open."));
    // Edits of the phase on screen reach the image only when it is stored,
    // so they are not exported: the file holds the phase as last stored. The
    // name goes to the writer as typed: an unusable one fails there.
    WriteLevelFile(fileNameEdit().text(), document().phaseBytes(phase));
    prompts().showMessage(this, tr("Brickyard has successfully exported the level"));
}

} // namespace brickyard
