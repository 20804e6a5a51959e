#pragma once

#include "app/dialogs/BrickyardDialog.h"
#include "core/Bytes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brickyard {

class TfrmWreckingCrew;

// Takes one of the four designer levels out of an FCE Ultra save state and
// writes it as a level data file. Uses nothing of the open image.
class TfrmSaveStateImport : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmSaveStateImport(TfrmWreckingCrew& owner);

    QLabel* lblSaveState = nullptr;
    // Read-only: only Browse fills it.
    QLineEdit* txtFilename = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblLevels = nullptr;
    QListWidget* lstLevels = nullptr;
    QLabel* lblExportFile = nullptr;
    QLineEdit* txtExport = nullptr;
    QPushButton* cmdBrowseExport = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The whole save-state file, read anew by every export.
    ByteArray SaveStateData;

    void cmdBrowseClick();
    void cmdBrowseExportClick();
    void cmdOKClick();
    void LoadSaveState(const QString& FileName);
    // The level selected in lstLevels to the file. Throws Error, saying what
    // is missing, without a selected level or when the save state is too
    // short for it; nothing is written then.
    void WriteDesignerLevel(const QString& FileName);
};

} // namespace brickyard
