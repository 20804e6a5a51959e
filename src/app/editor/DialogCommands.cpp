// The commands that open a dialog. Each dialog is created per use with the
// main window as owner, shown modally and destroyed when it has closed.
#include "app/dialogs/TfrmAbout.h"
#include "app/dialogs/TfrmJumpTo.h"
#include "app/dialogs/TfrmLives.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "app/exchange/TfrmExportLevel.h"
#include "app/exchange/TfrmImportLevel.h"
#include "app/exchange/TfrmSaveStateImport.h"
#include "app/settings/TfrmPreferences.h"

namespace brickyard {
namespace {

// The dialog is a local variable, so it is gone once exec returns. The result of exec is dropped:
// a dialog applies its own changes through the owner, as Jump To and Starting Lives do.
template <typename Dialog> void showModal(TfrmWreckingCrew& owner) {
    Dialog dialog(owner);
    dialog.exec();
}

} // namespace

void TfrmWreckingCrew::actCreatePreferencesExecute() {
    run([this] {
        // A copy taken before the dialog opens, since the dialog may change the setting. The block
        // sheet is rebuilt only for a different palette file and an open ROM; otherwise the
        // colours are handed over by the next openRom.
        const QString paletteBefore = settings_.PaletteFileName;
        showModal<TfrmPreferences>(*this);
        if (settings_.PaletteFileName != paletteBefore && document_.isOpen()) {
            // The rebuild has to come before the drawing, or the views would keep the old colours.
            document_.rebuildBlockSheet(settings_.NESColours);
            DrawLevel();
            DrawBlockPicker();
        }
    });
}

void TfrmWreckingCrew::actCreateAboutExecute() {
    run([this] { showModal<TfrmAbout>(*this); });
}

void TfrmWreckingCrew::actCreateExportExecute() {
    run([this] { showModal<TfrmExportLevel>(*this); });
}

void TfrmWreckingCrew::actCreateImportExecute() {
    run([this] { showModal<TfrmImportLevel>(*this); });
}

void TfrmWreckingCrew::actCreateJumpToExecute() {
    run([this] { showModal<TfrmJumpTo>(*this); });
}

void TfrmWreckingCrew::actCreateExportSaveStateExecute() {
    // The Export SaveState command is served by the class TfrmSaveStateImport.
    run([this] { showModal<TfrmSaveStateImport>(*this); });
}

void TfrmWreckingCrew::actCreateStartingLivesExecute() {
    run([this] { showModal<TfrmLives>(*this); });
}

} // namespace brickyard
