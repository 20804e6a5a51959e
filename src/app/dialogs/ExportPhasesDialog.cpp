/*
 * Asks for a folder and a range of phases and writes that range as one pack. Both boxes list the
 * phases in order, so a box's row serves as the phase's index, counted from 0. The widgets are
 * read only when Export is pressed; exportPhases() throws Error for unusable input, writes the
 * pack and fills written_ last. The caller can therefore tell from written_ whether an export took
 * place.
 */
#include "app/dialogs/ExportPhasesDialog.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/common/WidgetMakers.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/compare/PhaseList.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelPack.h"
#include "core/files/FileIO.h"

namespace brickyard {

ExportPhasesDialog::ExportPhasesDialog(RomDocument& document, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Export Phases")), document_(document) {
    setObjectName(QStringLiteral("frmExportPhases"));
    txtFolder_ = new QLineEdit(this);
    txtFolder_->setObjectName(QStringLiteral("txtFolder"));
    txtFolder_->setMinimumWidth(281);
    auto* cmdBrowse = MakeButton(*this, QStringLiteral("cmdBrowse"), tr("Browse"));
    connect(cmdBrowse, &QPushButton::clicked, this, &ExportPhasesDialog::browse);
    cbFirst_ = new QComboBox(this);
    cbFirst_->setObjectName(QStringLiteral("cbFirst"));
    cbLast_ = new QComboBox(this);
    cbLast_->setObjectName(QStringLiteral("cbLast"));
    const QStringList names = PhaseNames(document_.phaseCount());
    cbFirst_->addItems(names);
    cbLast_->addItems(names);
    // The range starts as the whole image, since the first box already stands on its first row.
    cbLast_->setCurrentIndex(cbLast_->count() - 1);

    auto* cmdExport = MakeButton(*this, QStringLiteral("cmdExport"), tr("Export"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));
    // Cancel below gets no action, so it closes the dialog with written_ still empty.
    closeAfter(cmdExport, [this] { exportPhases(); });
    closeAfter(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel(*this, QStringLiteral("lblFolder"), tr("Folder:")), 0, 0);
    layout->addWidget(txtFolder_, 0, 1, 1, 3);
    layout->addWidget(cmdBrowse, 0, 4);
    // The range reads as one phrase: "to" stays beside both of its phases.
    auto* range = new QHBoxLayout;
    range->addWidget(cbFirst_);
    range->addWidget(MakeLabel(*this, QStringLiteral("lblLast"), tr("to:")));
    range->addWidget(cbLast_);
    range->addStretch();
    layout->addWidget(MakeLabel(*this, QStringLiteral("lblFirst"), tr("From:")), 1, 0);
    layout->addLayout(range, 1, 1, 1, 4);
    layout->addLayout(buttons, 2, 0, 1, 5);
    fixSize();
}

void ExportPhasesDialog::browse() {
    ShowChosenPath(*txtFolder_,
                   prompts().folderName(this, tr("Export Phases"), ImageFolder(document_)));
}

void ExportPhasesDialog::exportPhases() {
    // The folder may be typed or browsed; either way the field's text is what counts.
    const QString folder = TypedPath(document_, txtFolder_->text());
    if (folder.isEmpty()) {
        throw Error(tr("Choose the folder to write the phases into."));
    }
    const int first = cbFirst_->currentIndex();
    const int last = cbLast_->currentIndex();
    // The same phase in both boxes is a valid range of one. The message adds 1 to each index: rows
    // 4 and 2 are named as phases 5 and 3.
    if (last < first) {
        throw Error(
            tr("The last phase (%1) comes before the first (%2).").arg(last + 1).arg(first + 1));
    }
    // An exception from here skips the lines below, so no success text is made for a failed write.
    WriteLevelPack(folder, document_.phasePack(first, last),
                   {document_.fileName(), document_.descriptionFileName()});
    QList<int> phases;
    // Both ends belong to the range: rows 1 to 4 give four phases, which the user knows as 2 to 5.
    for (int phase = first; phase <= last; ++phase) {
        phases.append(phase);
    }
    // The count only picks the singular or plural wording. The text names just the last part of
    // the folder's path, "pack" for "levels/pack".
    written_ = tr("Phases %1 exported to %2.", nullptr, static_cast<int>(phases.size()))
                   .arg(PhaseRangesText(phases), QDir(folder).dirName());
}

} // namespace brickyard
