#include "app/dialogs/PatchPreviewDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/WidgetMakers.h"
#include "core/document/RomDocument.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {
namespace {

// Thumbnails at half the level picture's size, before and after side by side.
constexpr int kThumbWidth = kLevelWidth / 2;
constexpr int kThumbHeight = kLevelHeight / 2;
constexpr int kThumbGap = 12;

QImage Thumbnail(const LevelGrid& grid, const QImage* sheet, const PhaseChange* outlined) {
    QImage picture = DrawLevel(grid, sheet, false, 0);
    if (outlined != nullptr) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::red, 2));
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (outlined->changed(cell)) {
                painter.drawRect(cell % kGridColumns * kCellWidth + 1,
                                 cell / kGridColumns * kCellHeight + 1, kCellWidth - 2,
                                 kCellHeight - 2);
            }
        }
    }
    return picture.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

QPixmap BeforeAndAfter(const PhaseChange& change, const QImage* sheet) {
    QImage both(2 * kThumbWidth + kThumbGap, kThumbHeight, QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, Thumbnail(change.before, sheet, nullptr));
    painter.drawImage(kThumbWidth + kThumbGap, 0, Thumbnail(change.after, sheet, &change));
    return QPixmap::fromImage(both);
}

} // namespace

PatchPreviewDialog::PatchPreviewDialog(RomDocument& document, PatchPreview preview,
                                       const QString& patchName, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Apply Patch")), document_(document),
      preview_(std::move(preview)), patchName_(patchName) {
    setObjectName(QStringLiteral("frmPatchPreview"));
    const ImageDifference& difference = preview_.difference;

    auto* lblSummary =
        MakeLabel(*this, QStringLiteral("lblSummary"),
                  difference.isEmpty() ? tr("%1 changes nothing in this image.").arg(patchName_)
                                       : tr("%1 changes %n phases. Choose what to apply:", nullptr,
                                            static_cast<int>(difference.phases.size()))
                                             .arg(patchName_));

    lstPhases_ = new QListWidget(this);
    lstPhases_->setObjectName(QStringLiteral("lstPatchPhases"));
    lstPhases_->setIconSize(QSize(2 * kThumbWidth + kThumbGap, kThumbHeight));
    lstPhases_->setSelectionMode(QAbstractItemView::NoSelection);
    lstPhases_->setMinimumSize(2 * kThumbWidth + kThumbGap + 200, 2 * kThumbHeight + 40);
    for (const PhaseChange& change : difference.phases) {
        const auto cells = static_cast<int>(change.cells().size());
        auto* item = new QListWidgetItem(
            BeforeAndAfter(change, document_.blockSheet()),
            tr("Phase %1\n%n cells changed", nullptr, cells).arg(change.phase + 1), lstPhases_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, change.phase);
    }
    lstPhases_->setVisible(!difference.phases.empty());

    chkLives_ = new QCheckBox(this);
    chkLives_->setObjectName(QStringLiteral("chkLives"));
    if (difference.lives) {
        chkLives_->setText(
            tr("Starting lives: %1 to %2").arg(difference.lives->from).arg(difference.lives->to));
        chkLives_->setChecked(true);
    }
    chkLives_->setVisible(difference.lives.has_value());

    chkElsewhere_ = new QCheckBox(this);
    chkElsewhere_->setObjectName(QStringLiteral("chkElsewhere"));
    const std::int64_t elsewhere = difference.elsewhereBytes();
    if (elsewhere == 0) {
        chkElsewhere_->setText(tr("No bytes elsewhere (graphics, code) change"));
    } else if (elsewhere == 1) {
        chkElsewhere_->setText(tr("1 byte elsewhere (graphics, code)"));
    } else {
        chkElsewhere_->setText(tr(
            "%Ln bytes elsewhere (graphics, code), all or none", nullptr,
            static_cast<int>(std::min<std::int64_t>(elsewhere, std::numeric_limits<int>::max()))));
    }
    chkElsewhere_->setChecked(elsewhere > 0);
    chkElsewhere_->setEnabled(elsewhere > 0);

    auto* cmdApply = MakeButton(*this, QStringLiteral("cmdApply"), tr("Apply"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    cmdApply->setEnabled(!difference.isEmpty());
    closeAfter(cmdApply, [this] { apply(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lstPhases_);
    layout->addWidget(chkLives_);
    layout->addWidget(chkElsewhere_);
    layout->addLayout(buttons);
    fixSize();
}

PatchChoice PatchPreviewDialog::choice() const {
    PatchChoice choice;
    for (int row = 0; row < lstPhases_->count(); ++row) {
        const QListWidgetItem* item = lstPhases_->item(row);
        if (item->checkState() == Qt::Checked) {
            choice.phases.push_back(item->data(Qt::UserRole).toInt());
        }
    }
    choice.lives = preview_.difference.lives && chkLives_->isChecked();
    choice.elsewhere = chkElsewhere_->isChecked();
    return choice;
}

void PatchPreviewDialog::apply() {
    document_.applyPatchChoice(preview_, choice(), tr("Apply Patch %1").arg(patchName_));
}

} // namespace brickyard
