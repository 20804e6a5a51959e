/*
 * Adds to the shared level file dialog what is special to exporting: browse() puts a path from the
 * save dialog into the name field, and act() writes the chosen phase to the path in that field.
 * Typed and browsed names therefore take the same way.
 */
#include "app/dialogs/ExportLevelDialog.h"

#include <QFileInfo>
#include <QLineEdit>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/common/WidgetMakers.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

ExportLevelDialog::ExportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : LevelFileDialog(document, prompts, owner, tr("Export Level"),
                      QStringLiteral("txtOutputFileName"), tr("Export")) {}

void ExportLevelDialog::browse() {
    const QString name =
        tr("%1 phase %2.wcd").arg(ImageBaseName(document())).arg(selectedPhaseNumber());
    ShowChosenPath(fileNameEdit(), prompts().saveFileName(this, SuggestedPath(document(), name),
                                                          tr("Wrecking Crew Data Files (*.wcd)"),
                                                          QStringLiteral("wcd")));
}

bool ExportLevelDialog::act() {
    const int phase = selectedPhase(tr("Brickyard has no phase to export: no ROM image is open."));
    // A typed name without extension gets ".wcd", as the save dialog adds
    // it; an unusable name fails in the writer, which names the file.
    const QString path =
        WithDefaultSuffix(TypedPath(document(), fileNameEdit().text()), QStringLiteral("wcd"));
    if (path.isEmpty()) {
        throw Error(tr("Brickyard needs a file name to export the level to."));
    }
    // The completed path is shown before the write, so after a failure the field holds the name
    // that was tried.
    fileNameEdit().setText(path);
    WriteLevelFile(path, document().phaseBytes(phase));
    // Reached only when the write did not throw. The phase counts from 0 and the text from 1, so
    // index 2 reads "Phase 3".
    written_ = tr("Phase %1 exported to %2.").arg(phase + 1).arg(QFileInfo(path).fileName());
    return true;
}

} // namespace brickyard
