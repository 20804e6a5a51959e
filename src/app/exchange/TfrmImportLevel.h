#pragma once

#include "dialogs/BrickyardDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickyard {

class TfrmWreckingCrew;

// Reads a level data file into any phase of the open image. Nothing is
// written to disk: the phase reaches the file with the next Save ROM.
class TfrmImportLevel : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmImportLevel(TfrmWreckingCrew& owner);

    QLabel* lblFilename = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblPhase = nullptr;
    QComboBox* cbPhase = nullptr;
    // Captioned "Import"; named like the export dialog's button.
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdBrowseClick();
    void cmdExportClick();
    // The file into the phase selected in cbPhase. A file that is not level
    // data changes nothing and says so; throws Error when it cannot be read.
    void ReadLevelFile(const QString& FileName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    TfrmWreckingCrew& owner_;
};

} // namespace brickyard
