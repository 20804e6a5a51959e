/*
 * Lists the restore points of the document's image and pictures the phases that the chosen write
 * changed, before and after. The index is read once, in the constructor, and its order ties
 * everything together: row r is index_.points[r] and number r + 1 in the store. A change of
 * selection rebuilds the picture grid and enables or disables Restore. Restore fetches the bytes
 * from before the chosen write and hands them to the document.
 */
#include "app/dialogs/RestorePointsDialog.h"

#include <optional>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/WidgetMakers.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/PhaseSpan.h"

namespace brickyard {
namespace {

// Pictures of more phases than this would fill the dialog: the rest are
// counted.
constexpr int kMaxPicturedPhases = 8;

// Decodes one phase out of the given bytes, but with the open document's layout and block sheet,
// so old versions are drawn with the current graphics. Without a span for the phase the label
// stays blank. The label has no parent yet; the layout it is added to gives it one.
QLabel* Picture(const ByteArray& bytes, const RomDocument& document, int phase) {
    auto* label = new QLabel;
    if (const std::optional<ConstPackedLevel> packed = PhaseSpan(document.layout(), bytes, phase)) {
        const LevelGrid grid = LoadLevel(*packed);
        const QImage picture = DrawLevel(grid, document.blockSheet(), false, 0);
        label->setPixmap(QPixmap::fromImage(picture.scaled(
            kLevelWidth / 2, kLevelHeight / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    return label;
}

} // namespace

// index_ is filled by calling store_, and members are initialised in the order of their
// declaration, so store_ has to stay declared before index_.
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
    // Rows keep the order of index_.points. Sorting the widget would break the step from row back
    // to point in showChosenPoint() and restore().
    for (const RestorePoint& point : index_.points) {
        lstRestorePoints_->addTopLevelItem(
            new QTreeWidgetItem({QLocale().toString(point.time.toLocalTime(), QLocale::ShortFormat),
                                 point.what, PhaseListText(point.phases)}));
    }
    lstRestorePoints_->header()->resizeSections(QHeaderView::ResizeToContents);
    // showChosenPoint() uses pictures_, which is set only further down, so no row may be selected
    // before then.
    connect(lstRestorePoints_, &QTreeWidget::itemSelectionChanged, this,
            &RestorePointsDialog::showChosenPoint);

    auto* pictureArea = new QScrollArea(this);
    pictureArea->setObjectName(QStringLiteral("picPhases"));
    // A label and two half-size pictures side by side, and the scroll bar.
    pictureArea->setMinimumSize(kLevelWidth + 150, 300);
    // Lets the holder follow the size of its grid as pictures come and go.
    pictureArea->setWidgetResizable(true);
    auto* pictureHolder = new QWidget;
    pictures_ = new QGridLayout(pictureHolder);
    pictures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pictureArea->setWidget(pictureHolder);

    auto* cmdRestore = MakeButton(*this, QStringLiteral("cmdRestore"), tr("Restore"), true);
    auto* cmdClose = MakeButton(*this, QStringLiteral("cmdClose"), tr("Close"));
    // Nothing is selected at first; the connection below enables the button once a row is.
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
    // takeAt() gives up the layout item but leaves its widget a child of the holder, so both are
    // deleted; otherwise old pictures would stay visible under the new ones.
    while (QLayoutItem* item = pictures_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<QTreeWidgetItem*> chosen = lstRestorePoints_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const int row = lstRestorePoints_->indexOfTopLevelItem(chosen.first());
    const RestorePoint& point = index_.points[row];
    RestorePointStore::Versions versions;
    try {
        // The store counts from 1, the rows from 0: the top row asks for number 1.
        versions = store_.versions(row + 1);
    } catch (const Error& error) {
        // The message takes the place of the pictures across the three columns, and the list stays
        // usable for choosing another point.
        auto* message = new QLabel(error.message());
        message->setWordWrap(true);
        pictures_->addWidget(message, 0, 0, 1, 3);
        return;
    }
    if (point.phases.isEmpty()) {
        pictures_->addWidget(new QLabel(tr("This write changed no phase.")), 0, 0);
        return;
    }
    pictures_->addWidget(new QLabel(tr("Before")), 0, 1);
    pictures_->addWidget(new QLabel(tr("After")), 0, 2);
    // Both the next grid row and one more than the phases pictured so far; row 0 holds the
    // headings.
    int line = 1;
    for (int phase : point.phases) {
        if (line > kMaxPicturedPhases) {
            pictures_->addWidget(
                new QLabel(tr("and %n more phases", nullptr,
                              static_cast<int>(point.phases.size()) - kMaxPicturedPhases)),
                line, 0, 1, 3);
            break;
        }
        // The document has no such phase to draw. Skipping it leaves line unchanged, so the grid
        // gets no empty row.
        if (phase >= document_.phaseCount()) {
            continue;
        }
        pictures_->addWidget(new QLabel(tr("Phase %1").arg(phase + 1)), line, 0);
        pictures_->addWidget(Picture(versions.before, document_, phase), line, 1);
        pictures_->addWidget(Picture(versions.after, document_, phase), line, 2);
        ++line;
    }
}

// Uses the selection at the moment of the click and does nothing without one. The + 1 turns the
// row into the store's number, as in showChosenPoint().
void RestorePointsDialog::restore() {
    const QList<QTreeWidgetItem*> chosen = lstRestorePoints_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const int number = lstRestorePoints_->indexOfTopLevelItem(chosen.first()) + 1;
    document_.replaceBytes(store_.bytesBefore(number), tr("Restore Point"));
}

} // namespace brickyard
