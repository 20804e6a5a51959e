#pragma once

#include "app/exchange/LevelFileDialog.h"

namespace brickyard {

// Reads a level data file into any phase of the open image. Nothing is
// written to disk: the phase reaches the file with the next Save ROM.
class TfrmImportLevel : public LevelFileDialog {
    Q_OBJECT
public:
    explicit TfrmImportLevel(TfrmWreckingCrew& owner);

    QLineEdit* txtFileName = nullptr;

    void cmdBrowseClick() override;
    void cmdExportClick() override;
    // The file into the phase selected in cbPhase. A file that is not level
    // data changes nothing and says so; throws Error when it cannot be read.
    void ReadLevelFile(const QString& FileName);
};

} // namespace brickyard
