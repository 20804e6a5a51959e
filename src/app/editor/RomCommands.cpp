// Open, save and close the ROM image.
#include <QFileInfo>

#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {

void TfrmWreckingCrew::actOpenROMExecute() {
    run([this] {
        QString folder;
        const QFileInfo last(settings_.LastROMLoaded);
        if (!settings_.LastROMLoaded.isEmpty() && last.exists()) {
            folder = last.absolutePath();
        }
        const QString path =
            prompts_.openFileName(this, folder, tr("NES ROMs (*.nes)"), Prompts::OpenMode::AnyName);
        if (path.isEmpty()) {
            return;
        }
        // The choice is remembered at once, even if the image then fails.
        settings_.LastROMLoaded = path;
        settings_.SaveOptions(SettingsFilePath(programDir_));
        document_.openRom(path, DescriptionFilePath(programDir_), settings_.NESColours);
        showRomState();
        setPhaseTitle();
        DrawLevel();
        DrawBlockPicker();
    });
}

void TfrmWreckingCrew::actSaveROMExecute() {
    run([this] {
        document_.saveRom();
        prompts_.showMessage(this, tr("Changes Saved."));
    });
}

void TfrmWreckingCrew::actCloseROMExecute() {
    run([this] {
        const Prompts::Answer answer =
            prompts_.askYesNoCancel(this, tr("Do you want to save the ROM before closing?"));
        if (answer == Prompts::Answer::Cancel) {
            return;
        }
        if (answer == Prompts::Answer::Yes) {
            // A failed save ends the command here: the ROM stays open.
            document_.saveRom();
            prompts_.showMessage(this, tr("Changes Saved."));
        }
        document_.closeRom();
        showRomState();
    });
}

} // namespace brickyard
