#pragma once

#include "app/common/BrickyardDialog.h"
#include "core/exchange/LevelPack.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace brickyard {

class RomDocument;

// Reads a level pack, already read and checked, into the phases its files
// name or from a chosen phase on, showing which phases it will replace
// before anything changes; one undo step.
class ImportPhasesDialog : public BrickyardDialog {
    Q_OBJECT
public:
    ImportPhasesDialog(RomDocument& document, LevelPack pack, const QString& folder,
                       Prompts& prompts, QWidget* owner);

    // Where the pack goes as the dialog stands; empty when it does not fit.
    LevelPack placed() const;

private:
    void showTargets();
    void importPhases();

    RomDocument& document_;
    LevelPack pack_;
    QComboBox* cbFirst_ = nullptr;
    QLabel* lblReplaces_ = nullptr;
    QPushButton* cmdImport_ = nullptr;
};

} // namespace brickyard
