/*
 * Turns a computed patch difference into a set of boxes and the boxes back into a choice. The
 * constructor builds the parts from the stored preview, and nothing in the document changes while
 * the user ticks and unticks. On Apply, choice() reads the boxes and the document gets that choice
 * together with the same preview.
 */
#include "app/dialogs/PatchPreviewDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/WidgetMakers.h"
#include "app/views/PhaseChangePicture.h"
#include "core/document/RomDocument.h"

namespace brickyard {
// The preview and the name are stored before the body runs, since the functions that make the
// parts read them from the members. fixSize comes last, when all parts are in the layout.
PatchPreviewDialog::PatchPreviewDialog(RomDocument& document, PatchPreview preview,
                                       const QString& patchName, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Apply Patch")), document_(document),
      preview_(std::move(preview)), patchName_(patchName) {
    setObjectName(QStringLiteral("frmPatchPreview"));
    // Made top to bottom, which is the order Tab goes in.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(*this, QStringLiteral("lblSummary"), summaryText()));
    layout->addWidget(makePhaseList());
    layout->addWidget(makeLivesChoice());
    layout->addWidget(makeElsewhereChoice());
    layout->addLayout(makeButtonRow());
    fixSize();
}

QString PatchPreviewDialog::summaryText() const {
    const ImageDifference& difference = preview_.difference;
    if (difference.isEmpty()) {
        return tr("%1 changes nothing in this image.").arg(patchName_);
    }
    // Counts phases only; lives and bytes elsewhere have their own boxes. tr() replaces %n before
    // arg() puts the name in, so a "%n" within a patch name stays as it is.
    return tr("%1 changes %n phases. Choose what to apply:", nullptr,
              static_cast<int>(difference.phases.size()))
        .arg(patchName_);
}

QListWidget* PatchPreviewDialog::makePhaseList() {
    lstPhases_ = new QListWidget(this);
    lstPhases_->setObjectName(QStringLiteral("lstPatchPhases"));
    // Each icon is two thumbnails side by side with a gap between; the list's minimum width adds
    // room for the text beside them.
    lstPhases_->setIconSize(QSize(2 * kChangeThumbWidth + kChangeThumbGap, kChangeThumbHeight));
    lstPhases_->setSelectionMode(QAbstractItemView::NoSelection);
    lstPhases_->setMinimumSize(2 * kChangeThumbWidth + kChangeThumbGap + 200,
                               2 * kChangeThumbHeight + 40);
    for (const PhaseChange& change : preview_.difference.phases) {
        const auto cells = static_cast<int>(change.cells().size());
        auto* item = new QListWidgetItem(
            BeforeAndAfterPicture(change, document_.blockSheet()),
            tr("Phase %1\n%n cells changed", nullptr, cells).arg(change.phase + 1), lstPhases_);
        // These flags replace the default ones: an entry can be ticked but not selected, so the
        // check state alone says what is chosen.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        // Rows count changed phases only, so a row is not a phase: if phases 2 and 7 (0-based)
        // change, they stand in rows 0 and 1. choice() takes the phase from here.
        item->setData(Qt::UserRole, change.phase);
    }
    // With no changed phases the list is hidden but still made, so choice() can loop over it and
    // finds no rows.
    lstPhases_->setVisible(!preview_.difference.phases.empty());
    return lstPhases_;
}

// Without a change of lives the box is still made, but hidden and unchecked, so choice() can read
// it in either case.
QCheckBox* PatchPreviewDialog::makeLivesChoice() {
    const std::optional<LivesChange>& lives = preview_.difference.lives;
    chkLives_ = new QCheckBox(this);
    chkLives_->setObjectName(QStringLiteral("chkLives"));
    if (lives) {
        chkLives_->setText(tr("Starting lives: %1 to %2").arg(lives->from).arg(lives->to));
        chkLives_->setChecked(true);
    }
    chkLives_->setVisible(lives.has_value());
    return chkLives_;
}

QCheckBox* PatchPreviewDialog::makeElsewhereChoice() {
    chkElsewhere_ = new QCheckBox(this);
    chkElsewhere_->setObjectName(QStringLiteral("chkElsewhere"));
    const std::int64_t elsewhere = preview_.difference.elsewhereBytes();
    if (elsewhere == 0) {
        chkElsewhere_->setText(tr("No bytes elsewhere (graphics, code) change"));
    } else {
        // The plural form takes an int, so the 64-bit count is capped for display: 3,000,000,000
        // bytes would show as 2,147,483,647. The test against zero uses the full count.
        chkElsewhere_->setText(tr(
            "%Ln bytes elsewhere (graphics, code), all or none", nullptr,
            static_cast<int>(std::min<std::int64_t>(elsewhere, std::numeric_limits<int>::max()))));
    }
    // With no bytes elsewhere the box is unchecked and disabled, so it cannot be ticked and
    // choice() reports false for it.
    chkElsewhere_->setChecked(elsewhere > 0);
    chkElsewhere_->setEnabled(elsewhere > 0);
    return chkElsewhere_;
}

QLayout* PatchPreviewDialog::makeButtonRow() {
    auto* cmdApply = MakeButton(*this, QStringLiteral("cmdApply"), tr("Apply"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    cmdApply->setEnabled(!preview_.difference.isEmpty());
    closeAfter(cmdApply, [this] { apply(); });
    closeAfter(cmdCancel);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdApply);
    row->addWidget(cmdCancel);
    return row;
}

// Builds the choice afresh from the boxes at each call, with the phases in the order of the list,
// which is that of the difference.
PatchChoice PatchPreviewDialog::choice() const {
    PatchChoice choice;
    for (int row = 0; row < lstPhases_->count(); ++row) {
        const QListWidgetItem* item = lstPhases_->item(row);
        if (item->checkState() == Qt::Checked) {
            choice.phases.push_back(item->data(Qt::UserRole).toInt());
        }
    }
    // Needs both a change of lives in the patch and a ticked box; the result is a plain yes or no,
    // and the values themselves stay in the preview.
    choice.lives = preview_.difference.lives && chkLives_->isChecked();
    choice.elsewhere = chkElsewhere_->isChecked();
    return choice;
}

void PatchPreviewDialog::apply() {
    document_.applyPatchChoice(preview_, choice(), tr("Apply Patch %1").arg(patchName_));
}

} // namespace brickyard
