#include "app/dialogs/ImportLevelDialog.h"

#include <QFileInfo>
#include <QLineEdit>

#include "app/common/Prompts.h"
#include "app/common/WidgetMakers.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard {

ImportLevelDialog::ImportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : LevelFileDialog(document, prompts, owner, tr("Import Level"), QStringLiteral("txtFileName"),
                      tr("Import")) {}

void ImportLevelDialog::browse() {
    ShowChosenPath(fileNameEdit(),
                   prompts().openFileName(this, QString(), tr("Wrecking Crew Data Files (*.wcd)"),
                                          Prompts::OpenMode::ExistingFile));
}

void ImportLevelDialog::act() {
    const QString path = fileNameEdit().text();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        prompts().showMessage(this, tr("The file specified does not exist"));
        return;
    }
    const int phase =
        selectedPhase(tr("Brickyard has no phase to import into: no ROM image is open."));
    // A file that does not even begin with "W" gets the same answer as a
    // damaged header, so no rejected file passes in silence.
    if (!document().importLevelFile(phase, path)) {
        prompts().showMessage(this, kInvalidLevelDataHeaderMessage);
    }
}

} // namespace brickyard
