#include "app/dialogs/SaveStateExportDialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/common/Prompts.h"
#include "app/common/WidgetMakers.h"
#include "core/exchange/SaveState.h"

namespace brickyard {
namespace {

// Sizes of the original form; with wider fonts the layout grows past them.
constexpr int kFileNameWidth = 273;
constexpr int kLevelListHeight = 73;

} // namespace

SaveStateExportDialog::SaveStateExportDialog(Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Save State Export")) {
    auto* lblSaveState = MakeLabel(*this, QStringLiteral("lblSaveState"), tr("Save State:"));
    txtFilename_ = new QLineEdit(this);
    txtFilename_->setObjectName(QStringLiteral("txtFilename"));
    txtFilename_->setReadOnly(true);
    txtFilename_->setMinimumWidth(kFileNameWidth);
    auto* cmdBrowse = MakeButton(*this, QStringLiteral("cmdBrowse"), tr("Browse"));

    auto* lblLevels = MakeLabel(*this, QStringLiteral("lblLevels"), tr("Levels:"));
    lstLevels_ = new QListWidget(this);
    lstLevels_->setObjectName(QStringLiteral("lstLevels"));
    lstLevels_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int level = 0; level < kDesignerLevels; ++level) {
        lstLevels_->addItem(tr("Designer Level %1").arg(level + 1));
    }
    lstLevels_->setFixedHeight(
        std::max(kLevelListHeight,
                 lstLevels_->sizeHintForRow(0) * kDesignerLevels + 2 * lstLevels_->frameWidth()));

    auto* lblExportFile = MakeLabel(*this, QStringLiteral("lblExportFile"), tr("Export File:"));
    txtExport_ = new QLineEdit(this);
    txtExport_->setObjectName(QStringLiteral("txtExport"));
    txtExport_->setMinimumWidth(kFileNameWidth);
    auto* cmdBrowseExport = MakeButton(*this, QStringLiteral("cmdBrowseExport"), tr("Browse"));

    auto* cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("Export"), true);
    auto* cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblSaveState, 0, 0);
    grid->addWidget(txtFilename_, 0, 1);
    grid->addWidget(cmdBrowse, 0, 2);
    grid->addWidget(lblLevels, 1, 0, Qt::AlignTop);
    grid->addWidget(lstLevels_, 1, 1, 1, 2);
    grid->addWidget(lblExportFile, 2, 0);
    grid->addWidget(txtExport_, 2, 1);
    grid->addWidget(cmdBrowseExport, 2, 2);
    auto* action = new QHBoxLayout;
    action->addStretch();
    action->addWidget(cmdOK);
    grid->addLayout(action, 3, 0, 1, 2);
    grid->addWidget(cmdCancel, 3, 2);

    connect(cmdBrowse, &QPushButton::clicked, this, &SaveStateExportDialog::browseSaveState);
    connect(cmdBrowseExport, &QPushButton::clicked, this, &SaveStateExportDialog::browseExportFile);
    closeAfter(cmdOK, [this] { exportLevel(); });
    closeAfter(cmdCancel);
    fixSize();
}

void SaveStateExportDialog::browseSaveState() {
    ShowChosenPath(*txtFilename_,
                   // Old FCE Ultra states and FCEUX's own.
                   prompts().openFileName(this, QString(),
                                          tr("FCE Ultra (*.fc*)") + QStringLiteral(";;") +
                                              kSaveStateFileFilter,
                                          Prompts::OpenMode::AnyName));
}

void SaveStateExportDialog::browseExportFile() {
    ShowChosenPath(*txtExport_, prompts().saveFileName(this, tr("Wrecking Crew Data File (*.wcd)"),
                                                       QStringLiteral("wcd")));
}

void SaveStateExportDialog::exportLevel() {
    const ByteArray saveState = LoadSaveState(txtFilename_->text());
    WriteDesignerLevel(txtExport_->text(), saveState, SelectedRow(*lstLevels_));
    prompts().showMessage(this,
                          tr("Brickyard has successfully exported the level from the save state."));
}

} // namespace brickyard
