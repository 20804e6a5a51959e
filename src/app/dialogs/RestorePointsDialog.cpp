#include "app/dialogs/RestorePointsDialog.h"

#include <algorithm>
#include <limits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/WidgetMakers.h"
#include "app/views/PhaseChangePicture.h"
#include "core/Error.h"
#include "core/compare/ChangeSummary.h"
#include "core/compare/PhaseList.h"
#include "core/document/RomDocument.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/PhaseSpan.h"

namespace brickyard {
namespace {

// Pictures of more phases than this would fill the dialog: the rest are
// counted.
constexpr int kMaxPicturedPhases = 8;

QLabel* Picture(const QImage& picture) {
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

} // namespace

RestorePointsDialog::RestorePointsDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Restore Points")), document_(document),
      store_(document.restorePointSettings().userDataFolder, document.fileName(),
             document.restorePointSettings().limits),
      index_(store_.index()) {
    setObjectName(QStringLiteral("frmRestorePoints"));

    lstRestorePoints_ = new QTreeWidget(this);
    lstRestorePoints_->setObjectName(QStringLiteral("lstRestorePoints"));
    lstRestorePoints_->setRootIsDecorated(false);
    lstRestorePoints_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRestorePoints_->setHeaderLabels({tr("Date and Time"), tr("Write"), tr("Phases")});
    lstRestorePoints_->setMinimumSize(360, 300);
    for (const RestorePoint& point : index_.points) {
        lstRestorePoints_->addTopLevelItem(
            new QTreeWidgetItem({QLocale().toString(point.time.toLocalTime(), QLocale::ShortFormat),
                                 point.what, PhaseRangesText(point.phases)}));
    }
    lstRestorePoints_->header()->resizeSections(QHeaderView::ResizeToContents);
    connect(lstRestorePoints_, &QTreeWidget::itemSelectionChanged, this,
            &RestorePointsDialog::showChosenPoint);

    auto* pictureArea = new QScrollArea(this);
    pictureArea->setObjectName(QStringLiteral("picPhases"));
    // A label and two whole pictures side by side, the lines above them,
    // and the scroll bar.
    pictureArea->setMinimumSize(2 * kLevelWidth + 150, kLevelHeight + 100);
    pictureArea->setWidgetResizable(true);
    auto* pictureHolder = new QWidget;
    pictures_ = new QGridLayout(pictureHolder);
    pictures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pictureArea->setWidget(pictureHolder);

    auto* cmdRestore = MakeButton(*this, QStringLiteral("cmdRestore"), tr("Restore"), true);
    auto* cmdClose = MakeButton(*this, QStringLiteral("cmdClose"), tr("Close"));
    cmdRestore->setEnabled(false);
    connect(lstRestorePoints_, &QTreeWidget::itemSelectionChanged, cmdRestore, [this, cmdRestore] {
        cmdRestore->setEnabled(!lstRestorePoints_->selectedItems().isEmpty());
    });
    closeAfter(cmdRestore, [this] { restore(); });
    closeAfter(cmdClose);

    auto* lists = new QHBoxLayout;
    lists->addWidget(lstRestorePoints_);
    lists->addWidget(pictureArea);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    if (index_.points.isEmpty()) {
        layout->addWidget(MakeLabel(*this, QStringLiteral("lblNoPoints"),
                                    tr("Nothing has written this image yet.")));
    }
    layout->addLayout(lists);
    layout->addLayout(buttons);
    fixSize();
}

void RestorePointsDialog::showChosenPoint() {
    while (QLayoutItem* item = pictures_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<QTreeWidgetItem*> chosen = lstRestorePoints_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const int row = lstRestorePoints_->indexOfTopLevelItem(chosen.first());
    RestorePointStore::Versions versions;
    try {
        versions = store_.versions(row + 1);
    } catch (const Error& error) {
        auto* message = new QLabel(error.message());
        message->setWordWrap(true);
        pictures_->addWidget(message, 0, 0, 1, 3);
        return;
    }
    const ChangeSummary changes =
        SummarizeChanges(document_.layout(), versions.before, versions.after);
    showChanges(changes, versions);
}

void RestorePointsDialog::showChanges(const ChangeSummary& changes,
                                      const RestorePointStore::Versions& versions) {
    int line = 0;
    const auto say = [this, &line](const QString& text) {
        pictures_->addWidget(new QLabel(text), line++, 0, 1, 3);
    };
    if (changes.isEmpty()) {
        say(tr("This write changed nothing."));
        return;
    }
    if (changes.lives) {
        say(tr("Starting lives %1 \u2192 %2").arg(changes.lives->from).arg(changes.lives->to));
    }
    if (changes.otherBytes > 0) {
        say(tr("%n other bytes changed", nullptr,
               static_cast<int>(
                   std::min<std::int64_t>(changes.otherBytes, std::numeric_limits<int>::max()))));
    }
    if (changes.phases.isEmpty()) {
        return;
    }
    pictures_->addWidget(new QLabel(tr("Before")), line, 1);
    pictures_->addWidget(new QLabel(tr("After")), line++, 2);
    for (qsizetype shown = 0; shown < changes.phases.size(); ++shown) {
        if (shown == kMaxPicturedPhases) {
            say(tr("and %n more phases", nullptr,
                   static_cast<int>(changes.phases.size() - kMaxPicturedPhases)));
            break;
        }
        // SummarizeChanges names only phases that both versions hold.
        const int phase = changes.phases[shown];
        const PhaseChange change(phase,
                                 LoadLevel(*PhaseSpan(document_.layout(), versions.before, phase)),
                                 LoadLevel(*PhaseSpan(document_.layout(), versions.after, phase)));
        pictures_->addWidget(new QLabel(tr("Phase %1").arg(phase + 1)), line, 0);
        pictures_->addWidget(Picture(PhasePicture(change.before, document_.blockSheet())), line, 1);
        pictures_->addWidget(Picture(PhasePicture(change.after, document_.blockSheet(), &change)),
                             line, 2);
        ++line;
    }
}

void RestorePointsDialog::restore() {
    const QList<QTreeWidgetItem*> chosen = lstRestorePoints_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const int number = lstRestorePoints_->indexOfTopLevelItem(chosen.first()) + 1;
    document_.replaceBytes(store_.bytesBefore(number), tr("Restore Point"));
}

} // namespace brickyard
