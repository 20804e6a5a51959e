#pragma once

#include "dialogs/BrickyardDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brickyard {

class TfrmWreckingCrew;

// Writes one phase of the open image, as last stored, to a level data file.
class TfrmExportLevel : public BrickyardDialog {
    Q_OBJECT
public:
    explicit TfrmExportLevel(TfrmWreckingCrew& owner);

    QLabel* lblFilename = nullptr;
    QLineEdit* txtOutputFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblPhase = nullptr;
    QComboBox* cbPhase = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdBrowseClick();
    void cmdExportClick();
    // The phase selected in cbPhase, from ROMData, to the file; throws Error.
    void WriteLevelFile(const QString& FileName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    TfrmWreckingCrew& owner_;
};

} // namespace brickyard
