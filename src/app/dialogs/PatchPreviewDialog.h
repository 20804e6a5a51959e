#pragma once

#include "app/common/BrickyardDialog.h"
#include "core/compare/PatchPreview.h"

class QCheckBox;
class QLayout;
class QListWidget;

namespace brickyard {

class RomDocument;

// Shows what a patch would change before it changes anything: each changed
// phase before and after (changed cells outlined), the starting lives and the
// bytes elsewhere, each phase with a check box and the bytes elsewhere all or
// nothing. Apply puts the chosen part in as one undo step.
class PatchPreviewDialog : public BrickyardDialog {
    Q_OBJECT
public:
    // The preview must be of the document as it is now.
    PatchPreviewDialog(RomDocument& document, PatchPreview preview, const QString& patchName,
                       Prompts& prompts, QWidget* owner);

    // What Apply would put in, as the boxes stand.
    PatchChoice choice() const;

private:
    // The parts of the dialog, top to bottom.
    QString summaryText() const;
    QListWidget* makePhaseList();
    QCheckBox* makeLivesChoice();
    QCheckBox* makeElsewhereChoice();
    QLayout* makeButtonRow();
    void apply();

    RomDocument& document_;
    PatchPreview preview_;
    QString patchName_;
    QListWidget* lstPhases_ = nullptr;
    QCheckBox* chkLives_ = nullptr;
    QCheckBox* chkElsewhere_ = nullptr;
};

} // namespace brickyard
