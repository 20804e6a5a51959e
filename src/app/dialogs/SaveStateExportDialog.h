#pragma once

#include "app/common/BrickyardDialog.h"
#include "core/exchange/SaveState.h"
#include "core/rom/LevelCodec.h"

class QLineEdit;
class QListWidget;

namespace brickyard {

class RomDocument;

// Takes one of the four designer levels out of an FCE Ultra or FCEUX save
// state and writes it as a level data file, or puts it straight into the
// phase on screen. An error (a missing file, no level chosen) is shown with
// the file's name and the dialog stays open with every choice kept.
class SaveStateExportDialog : public BrickyardDialog {
    Q_OBJECT
public:
    SaveStateExportDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void browseSaveState();
    void browseExportFile();
    // The selected level of the save state named in the edit, read anew.
    // Throws Error, saying what is missing for the use, without a save state,
    // without a selected level or when the save state is too short for it.
    LevelBytes chosenLevel(DesignerLevelUse use) const;
    // A save state just named offers its first level, unless one is chosen.
    void offerFirstLevel();
    // Writes the selected level to the export file; nothing is written on
    // an error.
    bool exportLevel();
    // Puts the selected level into the phase on screen, as one undoable step.
    bool importIntoPhase();

    RomDocument& document_;
    // Typed or filled by Browse.
    QLineEdit* txtFilename_ = nullptr;
    QListWidget* lstLevels_ = nullptr;
    QLineEdit* txtExport_ = nullptr;
};

} // namespace brickyard
