#pragma once

#include "app/common/BrickyardDialog.h"

class QLineEdit;
class QListWidget;

namespace brickyard {

// Takes one of the four designer levels out of an FCE Ultra or FCEUX save
// state and writes it as a level data file. Uses nothing of the open image.
class SaveStateExportDialog : public BrickyardDialog {
    Q_OBJECT
public:
    SaveStateExportDialog(Prompts& prompts, QWidget* owner);

private:
    void browseSaveState();
    void browseExportFile();
    // Reads the save state anew and writes the selected level to the file.
    // Throws Error, saying what is missing, without a selected level or when
    // the save state is too short for it; nothing is written then.
    void exportLevel();

    // Read-only: only Browse fills it.
    QLineEdit* txtFilename_ = nullptr;
    QListWidget* lstLevels_ = nullptr;
    QLineEdit* txtExport_ = nullptr;
};

} // namespace brickyard
