#pragma once

#include "app/common/BrickyardDialog.h"
#include "core/compare/ChangeSummary.h"
#include "core/history/RestorePointStore.h"

class QGridLayout;
class QTreeWidget;

namespace brickyard {

class RomDocument;

// The restore points of the open image, newest first: when, what wrote, the
// phases it changed, and what a chosen point's write changed: the starting
// lives, other bytes, and pictures of its phases before and after. Restore puts the bytes the image
// had before that write into the document as one undo step; the user saves as usual.
class RestorePointsDialog : public BrickyardDialog {
    Q_OBJECT
public:
    // Throws Error when the image's points cannot be read.
    RestorePointsDialog(RomDocument& document, Prompts& prompts, QWidget* owner);

private:
    void showChosenPoint();
    // What the chosen point's write changed: the lives, a count of other
    // bytes, and each changed phase before and after.
    void showChanges(const ChangeSummary& changes, const RestorePointStore::Versions& versions);
    void restore();

    RomDocument& document_;
    RestorePointStore store_;
    RestorePointIndex index_;
    QTreeWidget* lstRestorePoints_ = nullptr;
    QGridLayout* pictures_ = nullptr;
};

} // namespace brickyard
