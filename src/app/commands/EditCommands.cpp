/*
 * Sets up the editing actions and carries out the commands behind them. A command on cells reads
 * the selection and the grid from the document, has a free function work out the changed grid and
 * hands that to editCells with a name for the step. Tool actions and ToolManager follow each
 * other: triggering an action sets the current tool, and the manager's currentToolChanged signal
 * comes back to check the matching action. Cut and a partial Copy put a region with its top-left
 * cell on the clipboard, while a whole phase goes there as level data and as text.
 */
#include "app/commands/EditCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QUndoStack>

#include "app/common/Translations.h"
#include "app/dialogs/ReplaceBlockTypeDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/tools/AbstractTool.h"
#include "app/tools/RegionClipboard.h"
#include "app/tools/ToolIcons.h"
#include "app/tools/ToolManager.h"
#include "core/document/RomDocument.h"
#include "core/editing/GridRegion.h"
#include "core/editing/ReplaceBlocks.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/PhaseClipboard.h"
#include "core/rom/LocalizedNames.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

namespace {

// QRect takes x, y, width and height, so this runs from cell (0, 0) to (kGridColumns - 1,
// kGridRows - 1). copy() compares the selection with it to tell a whole phase from a part.
const QRect kWholeGrid(0, 0, kGridColumns, kGridRows);

} // namespace

EditCommands::EditCommands(RomDocument& document, Prompts& prompts, ToolManager& tools,
                           QWidget& window)
    : CommandGroup(document, prompts, window), tools_(tools) {
    QUndoStack* stack = document_.undoStack();
    actions_.undo = stack->createUndoAction(&window, tr("Undo"));
    actions_.undo->setObjectName(QStringLiteral("actUndo"));
    actions_.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The stack names the step in the text; lists of commands use this.
    actions_.undo->setIconText(tr("Undo"));
    actions_.redo = stack->createRedoAction(&window, tr("Redo"));
    actions_.redo->setObjectName(QStringLiteral("actRedo"));
    actions_.redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    actions_.redo->setIconText(tr("Redo"));
    // QUndoStack enables and disables these two itself as steps come and go, so they are
    // registered without asking for an image.
    for (QAction* action : {actions_.undo, actions_.redo}) {
        addAction(action, Needs::Nothing);
    }
    buildToolActions();

    actions_.selectAll = makeAction("actSelectAll", tr("Select &All"), Needs::Image,
                                    [this] { document_.select(kWholeGrid); });
    actions_.selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actions_.selectNone = makeAction("actSelectNone", tr("Select &None"), Needs::Image,
                                     [this] { document_.clearSelection(); });
    actions_.selectNone->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actions_.invertSelection = makeAction("actInvertSelection", tr("Invert &Selection"),
                                          Needs::Image, [this] { document_.invertSelection(); });
    actions_.invertSelection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    actions_.deleteCells = makeAction("actDeleteCells", tr("&Delete"), Needs::Image,
                                      [this] { run([this] { deleteCells(); }); });
    actions_.deleteCells->setShortcut(QKeySequence(Qt::Key_Delete));
    actions_.cutCells = makeAction("actCutCells", tr("Cu&t"), Needs::Image,
                                   [this] { run([this] { cutCells(); }); });
    actions_.cutCells->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    actions_.copy =
        makeAction("actCopyPhase", tr("&Copy"), Needs::Image, [this] { run([this] { copy(); }); });
    actions_.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actions_.flipHorizontal =
        makeAction("actFlipHorizontal", tr("Flip &Horizontally"), Needs::Image,
                   [this] { run([this] { flip(Qt::Horizontal); }); });
    actions_.flipHorizontal->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_H));
    actions_.flipVertical = makeAction("actFlipVertical", tr("Flip &Vertically"), Needs::Image,
                                       [this] { run([this] { flip(Qt::Vertical); }); });
    actions_.flipVertical->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_V));
    // Escape works wherever the focus is in the window, not only in the view.
    QAction* cancel =
        makeAction("actCancelEdit", tr("Cancel"), Needs::Nothing, [this] { tools_.cancel(); });
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // The handler calls this one directly because replaceBlockType wraps its own body in run.
    // deleteCells, cutCells, copy and flip do not, so their handlers have to do it for them.
    actions_.replaceBlockType = makeAction("actReplaceBlockType", tr("&Replace Block Type..."),
                                           Needs::Image, [this] { replaceBlockType(); });
}

// Appends the actions in the order of tools_.tools(). A tool's position there serves as its index
// in setCurrentTool, in currentToolChanged and in actions_.tools, so leaving a tool out here would
// shift the ones after it.
void EditCommands::buildToolActions() {
    // An action group is exclusive by default: checking one action unchecks the one before, which
    // showTool relies on.
    auto* group = new QActionGroup(this);
    const auto& tools = tools_.tools();
    for (int index = 0; index < static_cast<int>(tools.size()); ++index) {
        const AbstractTool& tool = *tools.at(static_cast<std::size_t>(index));
        auto* action = new QAction(ToolIcon(tool.id()), tool.menuText(), &window_);
        action->setActionGroup(group);
        action->setObjectName(QStringLiteral("actTool") + QString::fromLatin1(tool.id()));
        action->setCheckable(true);
        action->setChecked(index == tools_.currentToolIndex());
        action->setShortcut(tool.shortcut());
        // The hover text names the key the tool has now, also one the user
        // gave it in Preferences (setting the same text again is no change).
        const auto showKey = [action, name = tool.name()] {
            const QKeySequence key = action->shortcut();
            // Without a key the text is the name alone; a tool named Brush on the key B would show
            // "Brush (B)".
            action->setToolTip(
                key.isEmpty() ? name
                              : tr("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
        };
        showKey();
        // This connection hears only later changes, so the direct call above is what covers the
        // key set at creation.
        connect(action, &QAction::changed, this, showKey);
        // triggered comes from the user's click or key and not from setChecked, so showTool can
        // check the action without setting the tool a second time.
        connect(action, &QAction::triggered, this, [this, index] { tools_.setCurrentTool(index); });
        // A tool has nothing to work on without an image.
        addAction(action, Needs::Image);
        actions_.tools.append(action);
    }
    connect(&tools_, &ToolManager::currentToolChanged, this, &EditCommands::showTool);
}

// Runs once the manager has switched tools, also when no action here started the switch. The index
// must be a position in actions_.tools, since QList::at accepts nothing outside the list.
void EditCommands::showTool(int index) {
    actions_.tools.at(index)->setChecked(true);
    emit toolShown(tools_.currentTool().name());
}

// Takes a selection of any shape, unlike Cut, because nothing has to fit a rectangular region for
// the clipboard. With nothing selected it returns silently and makes no undo step.
void EditCommands::deleteCells() {
    const CellSelection& cells = document_.selectedCells();
    if (!cells.isEmpty()) {
        // The step's name is looked up in the translation context "Tools"; tr would look in the
        // one of EditCommands.
        document_.editCells(FillCells(document_.grid(), cells, 0),
                            QCoreApplication::translate("Tools", "Delete"));
    }
}

void EditCommands::cutCells() {
    // An empty selection has to pass this test to reach the null check below, which has its own
    // message for it.
    if (!document_.selectedCells().isRectangle()) {
        emit status(tr("Cut needs a rectangular selection."));
        return;
    }
    const QRect cells = document_.selection();
    if (cells.isNull()) {
        // Ctrl+X was Exit once: whoever reaches for it learns where Exit went.
        const auto* exit = window_.findChild<QAction*>(QStringLiteral("mnuExit"));
        // Exit is found by its object name, so renaming that action would not fail here: the
        // pointer would be null, the key text empty, and the message would just leave the hint
        // out. An Exit without a shortcut ends the same way.
        const QString exitKey =
            exit != nullptr ? exit->shortcut().toString(QKeySequence::NativeText) : QString();
        emit status(exitKey.isEmpty() ? tr("Nothing is selected to cut.")
                                      : tr("Nothing is selected to cut. Exit is %1.").arg(exitKey));
        return;
    }
    // The region is read from the grid before the cells are filled; the other way round the
    // clipboard would receive only type 0. The top-left cell goes along so that Paste in Place
    // knows where the region came from.
    PutRegionOnClipboard(CopyRegion(document_.grid(), cells), cells.topLeft());
    document_.editCells(FillCells(document_.grid(), cells, 0),
                        QCoreApplication::translate("Tools", "Cut"));
}

void EditCommands::copy() {
    // A part of the phase selected goes as a region of cells; nothing or all
    // of it selected, the phase goes as level data.
    if (!document_.selectedCells().isRectangle()) {
        emit status(tr("Copy needs a rectangular selection."));
        return;
    }
    const QRect cells = document_.selection();
    // The choice made here also decides what Paste does later. A single cell selected at (3, 4) is
    // copied as a 1 by 1 region with that origin, and pasting it starts a floating paste. A null
    // rectangle or one equal to kWholeGrid falls through to the phase, and pasting that replaces
    // the current phase at once.
    if (!cells.isNull() && cells != kWholeGrid) {
        PutRegionOnClipboard(CopyRegion(document_.grid(), cells), cells.topLeft());
        emit status(tr("Cells copied."));
        return;
    }
    const LevelBytes phase = document_.phaseBytes(document_.currentPhase());
    const ByteArray file = EncodeLevelData(phase);
    // Not deleted here: the clipboard takes ownership in setMimeData.
    auto* mime = new QMimeData;
    // The size is passed because the data may contain zero bytes, where a plain C string would
    // end. QByteArray makes its own copy, so file may go out of scope afterwards.
    mime->setData(kPhaseMimeType, QByteArray(reinterpret_cast<const char*>(file.data()),
                                             static_cast<qsizetype>(file.size())));
    // The same phase once more as text, for programs that do not know the phase format. pastePhase
    // reads it only when that format is absent.
    mime->setText(PhaseToText(phase));
    QGuiApplication::clipboard()->setMimeData(mime);
    // Phases count from 0 inside the program and from 1 on screen, so phase 0 is reported as
    // "Phase 1".
    emit status(tr("Phase %1 copied.").arg(document_.currentPhase() + 1));
}

void EditCommands::flip(Qt::Orientation orientation) {
    if (!document_.selectedCells().isRectangle()) {
        emit status(tr("Flipping needs a rectangular selection."));
        return;
    }
    // With nothing selected the whole phase turns.
    const QRect cells = document_.selection().isNull() ? kWholeGrid : document_.selection();
    document_.editCells(FlipRegion(document_.grid(), cells, orientation),
                        orientation == Qt::Horizontal
                            ? QCoreApplication::translate("Tools", "Flip Horizontally")
                            : QCoreApplication::translate("Tools", "Flip Vertically"));
}

void EditCommands::replaceBlockType() {
    run([this] {
        // The type under the mouse or the cursor is the likeliest to replace.
        const std::optional<QPoint> cell = tools_.reportedCell();
        QStringList typeNames;
        // The names keep the order of BlockTable, so the name at position n belongs to block type
        // n.
        for (const BlockDefinition& block : document_.layout().BlockTable) {
            typeNames.append(BlockName(block, EditorLanguage()));
        }
        // With no cell reported, the type to replace starts at 0. The replacement starts as the
        // block selected in the tools.
        ReplaceBlockTypeDialog dialog(cell ? document_.cellType(*cell) : 0, tools_.selectedBlock(),
                                      typeNames, prompts_, &window_);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        // The types are narrowed to one byte, so the dialog must return values from 0 to 255; 256
        // would turn into 0.
        const auto oldType = static_cast<std::uint8_t>(dialog.fromType());
        const auto newType = static_cast<std::uint8_t>(dialog.toType());
        // For one phase the change is worked out on the current grid. For all phases it is worked
        // out on the bytes of the whole image, which needs the layout as well.
        if (!dialog.allPhases()) {
            document_.editCells(ReplaceBlockType(document_.grid(), oldType, newType),
                                tr("Replace Block Type"));
            return;
        }
        // Most of the phases it changes are away from the screen.
        PhaseChangeReport report(document_, tr("Replace Block Type in All Phases"));
        // The report is created before this change and handed over after it, the same order
        // pastePhase and importPhases keep. Either way the whole replacement goes to the document
        // in one call.
        document_.replaceBytes(
            ReplaceBlockTypeInPhases(document_.bytes(), document_.layout(), oldType, newType),
            tr("Replace Block Type in All Phases"));
        reportChangedPhases(report);
    });
}

} // namespace brickyard
