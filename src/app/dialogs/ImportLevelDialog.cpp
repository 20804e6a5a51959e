#include "app/dialogs/ImportLevelDialog.h"

#include <QFileInfo>
#include <QLineEdit>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/common/WidgetMakers.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"

namespace brickyard {

ImportLevelDialog::ImportLevelDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : LevelFileDialog(document, prompts, owner, tr("Import Level"), QStringLiteral("txtFileName"),
                      tr("Import")) {}

void ImportLevelDialog::browse() {
    ShowChosenPath(fileNameEdit(), prompts().openFileName(this, ImageFolder(document()),
                                                          tr("Wrecking Crew Data Files (*.wcd)"),
                                                          Prompts::OpenMode::ExistingFile));
}

bool ImportLevelDialog::act() {
    QString path = TypedPath(document(), fileNameEdit().text());
    // A name typed without its extension finds the file Export Level wrote
    // under it, since Export adds ".wcd" to such a name.
    if (const QString withSuffix = WithDefaultSuffix(path, QStringLiteral("wcd"));
        !path.isEmpty() && !QFileInfo(path).isFile() && QFileInfo(withSuffix).isFile()) {
        path = withSuffix;
    }
    if (path.isEmpty()) {
        prompts().showMessage(this, tr("The file specified does not exist"));
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        prompts().showMessage(this, tr("The file specified does not exist") +
                                        QStringLiteral(":\n") + DisplayPath(path));
        return false;
    }
    const int phase =
        selectedPhase(tr("Brickyard has no phase to import into: no ROM image is open."));
    // A file that does not even begin with "W" gets the same answer as a
    // damaged header, so no rejected file passes in silence.
    if (!document().importLevelFile(phase, path)) {
        prompts().showMessage(this, kInvalidLevelDataHeaderMessage + QStringLiteral("\n\n") +
                                        DisplayPath(path));
        return false;
    }
    return true;
}

} // namespace brickyard
