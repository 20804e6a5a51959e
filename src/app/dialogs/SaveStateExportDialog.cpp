/*
 * Reads a designer level from an emulator save state and either writes it to a level data file or
 * imports it into the document's current phase. Both actions start in chosenLevel(), which
 * resolves the typed path, loads the file and picks out the selected level. They report a failure
 * by throwing Error and success by returning true, which closeWhenDone() receives. The edits and
 * the list hold the choices, so Browse and typing lead down the same path.
 */
#include "app/dialogs/SaveStateExportDialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/common/WidgetMakers.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/SaveState.h"

namespace brickyard {
namespace {

// Sizes of the original form; with wider fonts the layout grows past them.
constexpr int kFileNameWidth = 273;
// A lower limit only; the constructor raises it when the rows need more.
constexpr int kLevelListHeight = 73;

} // namespace

SaveStateExportDialog::SaveStateExportDialog(RomDocument& document, Prompts& prompts,
                                             QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("Save State Export")), document_(document) {
    auto* lblSaveState = MakeLabel(*this, QStringLiteral("lblSaveState"), tr("Save State:"));
    txtFilename_ = new QLineEdit(this);
    txtFilename_->setObjectName(QStringLiteral("txtFilename"));
    txtFilename_->setMinimumWidth(kFileNameWidth);
    auto* cmdBrowse = MakeButton(*this, QStringLiteral("cmdBrowse"), tr("Browse"));

    auto* lblLevels = MakeLabel(*this, QStringLiteral("lblLevels"), tr("Levels:"));
    lstLevels_ = new QListWidget(this);
    lstLevels_->setObjectName(QStringLiteral("lstLevels"));
    lstLevels_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row k is designer level k + 1; the captions count from 1, while chosenLevel() passes on the
    // row.
    for (int level = 0; level < kDesignerLevels; ++level) {
        lstLevels_->addItem(tr("Designer Level %1").arg(level + 1));
    }
    // Room for the rows plus the frame at top and bottom, so that none needs scrolling. With four
    // rows of 20 pixels and a frame of 1 that is 82; rows of 17 give 70, and the minimum of 73
    // applies. sizeHintForRow(0) needs the items to be there already.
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
    // Phases count from 0 in the document and from 1 in the caption. Without an open document the
    // caption falls back to 1 and the button is disabled, so importIntoPhase() can rely on a
    // current phase.
    auto* cmdImportToPhase = MakeButton(
        *this, QStringLiteral("cmdImportToPhase"),
        tr("Import into Phase %1").arg(document_.isOpen() ? document_.currentPhase() + 1 : 1));
    cmdImportToPhase->setEnabled(document_.isOpen());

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
    action->addWidget(cmdImportToPhase);
    action->addStretch();
    action->addWidget(cmdOK);
    grid->addLayout(action, 3, 0, 1, 2);
    grid->addWidget(cmdCancel, 3, 2);

    connect(cmdBrowse, &QPushButton::clicked, this, &SaveStateExportDialog::browseSaveState);
    // textChanged fires for typing and for text set by the program, so a path from Browse offers a
    // level too.
    connect(txtFilename_, &QLineEdit::textChanged, this, &SaveStateExportDialog::offerFirstLevel);
    connect(cmdBrowseExport, &QPushButton::clicked, this, &SaveStateExportDialog::browseExportFile);
    closeWhenDone(cmdOK, [this] { return exportLevel(); });
    closeWhenDone(cmdImportToPhase, [this] { return importIntoPhase(); });
    closeAfter(cmdCancel);
    fixSize();
}

void SaveStateExportDialog::browseSaveState() {
    ShowChosenPath(*txtFilename_,
                   // Old FCE Ultra states and FCEUX's own.
                   prompts().openFileName(this, ImageFolder(document_),
                                          tr("FCE Ultra (*.fc*)") + QStringLiteral(";;") +
                                              kSaveStateFileFilter,
                                          Prompts::OpenMode::AnyName));
}

// The suggested name follows the selected level: row 2 gives "designer level 3.wcd". With no
// selection, max() lifts a negative row to 0, and the name is that of level 1.
void SaveStateExportDialog::browseExportFile() {
    const int level = std::max(SelectedRow(*lstLevels_), 0) + 1;
    const QString name = tr("designer level %1.wcd").arg(level);
    ShowChosenPath(*txtExport_, prompts().saveFileName(this, SuggestedPath(document_, name),
                                                       tr("Wrecking Crew Data File (*.wcd)"),
                                                       QStringLiteral("wcd")));
}

// Runs at each change of the text, so it must leave an existing selection alone; otherwise
// correcting the path would reset the chosen level.
void SaveStateExportDialog::offerFirstLevel() {
    if (!txtFilename_->text().isEmpty() && lstLevels_->selectedItems().isEmpty()) {
        lstLevels_->setCurrentRow(0);
    }
}

// The path is checked before anything is loaded. The selected row is not checked here but goes to
// DesignerLevel() as it is, together with the use, so a missing selection has to be caught there.
LevelBytes SaveStateExportDialog::chosenLevel(DesignerLevelUse use) const {
    const QString path = TypedPath(document_, txtFilename_->text());
    if (path.isEmpty()) {
        throw Error(tr("Brickyard needs a save state: type its path or choose it with Browse."));
    }
    const ByteArray saveState = LoadSaveState(path);
    return DesignerLevel(saveState, SelectedRow(*lstLevels_), use);
}

// The level is fetched first, so a bad save state or a missing selection is reported before the
// export path is looked at and before any file is written.
bool SaveStateExportDialog::exportLevel() {
    const LevelBytes level = chosenLevel(DesignerLevelUse::Export);
    // As the save dialog does, a typed name without extension gets ".wcd".
    const QString path =
        WithDefaultSuffix(TypedPath(document_, txtExport_->text()), QStringLiteral("wcd"));
    // Tested after the suffix is added, so this relies on WithDefaultSuffix() leaving an empty
    // path empty.
    if (path.isEmpty()) {
        throw Error(tr("Brickyard needs an export file: type its path or choose it with Browse."));
    }
    // Shows the completed path before writing, so the edit names the real target even if the write
    // fails.
    txtExport_->setText(path);
    WriteLevelFile(path, level);
    // Reached only when WriteLevelFile() has not thrown.
    prompts().showMessage(this,
                          tr("Brickyard has successfully exported the level from the save state."));
    return true;
}

// Goes through the same reading as the export but states the import use. The level goes to the
// document alone, under an undo text that counts levels from 1.
bool SaveStateExportDialog::importIntoPhase() {
    const LevelBytes level = chosenLevel(DesignerLevelUse::Import);
    document_.importLevel(document_.currentPhase(), level,
                          tr("Import Designer Level %1").arg(SelectedRow(*lstLevels_) + 1));
    return true;
}

} // namespace brickyard
