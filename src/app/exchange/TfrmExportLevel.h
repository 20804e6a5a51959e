#pragma once

#include "app/exchange/LevelFileDialog.h"

namespace brickyard {

// Writes one phase of the open image, as last stored, to a level data file.
class TfrmExportLevel : public LevelFileDialog {
    Q_OBJECT
public:
    explicit TfrmExportLevel(TfrmWreckingCrew& owner);

    QLineEdit* txtOutputFileName = nullptr;

    void cmdBrowseClick() override;
    void cmdExportClick() override;
    // The phase selected in cbPhase, from ROMData, to the file; throws Error.
    void WriteLevelFile(const QString& FileName);
};

} // namespace brickyard
