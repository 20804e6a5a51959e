/*
 * Copies one designer level from an emulator save state into a level data file. The constructor
 * builds the whole form and connects it; the Browse buttons fill the two path edits. cmdOKClick
 * first has LoadSaveState fill SaveStateData, then has WriteDesignerLevel write the selected level
 * from it. An Error from either step skips the success message.
 */
#include "app/exchange/TfrmSaveStateImport.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/editor/Prompts.h"
#include "app/editor/TfrmWreckingCrew.h"
#include "app/exchange/ExchangeControls.h"
#include "core/exchange/SaveState.h"

namespace brickyard {
namespace {

// Sizes of the original form; with wider fonts the layout grows past them.
constexpr int kFileNameWidth = 273;
constexpr int kLevelListHeight = 73;

} // namespace

TfrmSaveStateImport::TfrmSaveStateImport(TfrmWreckingCrew& owner)
    : BrickyardDialog(&owner, owner.prompts(), tr("Save State Export")) {
    lblSaveState = MakeLabel(*this, QStringLiteral("lblSaveState"), tr("Save State:"));
    txtFilename = new QLineEdit(this);
    txtFilename->setObjectName(QStringLiteral("txtFilename"));
    txtFilename->setReadOnly(true);
    txtFilename->setMinimumWidth(kFileNameWidth);
    cmdBrowse = MakeButton(*this, QStringLiteral("cmdBrowse"), tr("Browse"));

    lblLevels = MakeLabel(*this, QStringLiteral("lblLevels"), tr("Levels:"));
    lstLevels = new QListWidget(this);
    lstLevels->setObjectName(QStringLiteral("lstLevels"));
    lstLevels->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row number is what WriteDesignerLevel passes on as the level, so the order of the rows
    // matters: row 2 reads "Designer Level 3". Nothing here selects a row.
    for (int level = 0; level < kDesignerLevels; ++level) {
        lstLevels->addItem(tr("Designer Level %1").arg(level + 1));
    }
    // Shows every row without scrolling. With four rows of 20 pixels and a frame of 1 the sum is
    // 20 * 4 + 2 = 82, which beats 73; with rows of 16 it is 66, and 73 stands. The items must be
    // added before this, because sizeHintForRow gives -1 for a row that does not exist.
    lstLevels->setFixedHeight(
        std::max(kLevelListHeight,
                 lstLevels->sizeHintForRow(0) * kDesignerLevels + 2 * lstLevels->frameWidth()));

    lblExportFile = MakeLabel(*this, QStringLiteral("lblExportFile"), tr("Export File:"));
    txtExport = new QLineEdit(this);
    txtExport->setObjectName(QStringLiteral("txtExport"));
    txtExport->setMinimumWidth(kFileNameWidth);
    cmdBrowseExport = MakeButton(*this, QStringLiteral("cmdBrowseExport"), tr("Browse"));

    cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), tr("Export"), true);
    cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), tr("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblSaveState, 0, 0);
    grid->addWidget(txtFilename, 0, 1);
    grid->addWidget(cmdBrowse, 0, 2);
    // Aligned to the top so the label stays beside the first rows of the taller list instead of
    // its middle.
    grid->addWidget(lblLevels, 1, 0, Qt::AlignTop);
    grid->addWidget(lstLevels, 1, 1, 1, 2);
    grid->addWidget(lblExportFile, 2, 0);
    grid->addWidget(txtExport, 2, 1);
    grid->addWidget(cmdBrowseExport, 2, 2);
    auto* action = new QHBoxLayout;
    action->addStretch();
    action->addWidget(cmdOK);
    grid->addLayout(action, 3, 0, 1, 2);
    grid->addWidget(cmdCancel, 3, 2);

    // The Browse buttons are connected directly, not through closeAfter, because the dialog has to
    // stay open after a path is chosen.
    connect(cmdBrowse, &QPushButton::clicked, this, &TfrmSaveStateImport::cmdBrowseClick);
    connect(cmdBrowseExport, &QPushButton::clicked, this,
            &TfrmSaveStateImport::cmdBrowseExportClick);
    closeAfter(cmdOK, [this] { cmdOKClick(); });
    closeAfter(cmdCancel);
    fixSize();
}

void TfrmSaveStateImport::cmdBrowseClick() {
    ShowChosenPath(*txtFilename, prompts().openFileName(this, QString(), tr("FCE Ultra (*.fc*)"),
                                                        Prompts::OpenMode::AnyName));
}

void TfrmSaveStateImport::cmdBrowseExportClick() {
    ShowChosenPath(*txtExport, prompts().saveFileName(this, tr("Wrecking Crew Data File (*.wcd)"),
                                                      QStringLiteral("wcd")));
}

void TfrmSaveStateImport::cmdOKClick() {
    // The load has to come first: WriteDesignerLevel reads only SaveStateData, which would
    // otherwise be empty or hold the bytes of an earlier export.
    LoadSaveState(txtFilename->text());
    WriteDesignerLevel(txtExport->text());
    prompts().showMessage(this,
                          tr("Brickyard has successfully exported the level from the save state."));
}

void TfrmSaveStateImport::LoadSaveState(const QString& FileName) {
    // The qualifier is needed: inside the class the bare name finds this member and hides the free
    // function.
    SaveStateData = brickyard::LoadSaveState(FileName);
}

void TfrmSaveStateImport::WriteDesignerLevel(const QString& FileName) {
    brickyard::WriteDesignerLevel(FileName, SaveStateData, SelectedRow(*lstLevels));
}

} // namespace brickyard
