#pragma once

#include <QList>

#include "app/common/BrickyardDialog.h"
#include "core/exchange/LevelPack.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace brickyard {

class RomDocument;

// Reads a level pack, already read and checked, into the phases its files
// name or from a chosen phase on, showing before anything changes the
// phases it would change, each before and after; one undo step.
class ImportPhasesDialog : public BrickyardDialog {
    Q_OBJECT
public:
    ImportPhasesDialog(RomDocument& document, LevelPack pack, const QString& folder,
                       Prompts& prompts, QWidget* owner);

    // Where the pack goes as the dialog stands; empty when it does not fit.
    LevelPack placed() const;

private:
    void showTargets();
    // The text above the pictures, for the phases placed and those of them
    // whose bytes would change (0-based, ascending).
    QString targetsText(const LevelPack& targets, const QList<int>& changing) const;
    void importPhases();

    RomDocument& document_;
    LevelPack pack_;
    QComboBox* cbFirst_ = nullptr;
    QLabel* lblReplaces_ = nullptr;
    QListWidget* lstChanges_ = nullptr;
    QPushButton* cmdImport_ = nullptr;
};

} // namespace brickyard
