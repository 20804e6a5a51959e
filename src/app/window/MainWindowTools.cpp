// The editing tools' actions, the selection commands and Replace Block Type.
#include <QAction>
#include <QActionGroup>
#include <QLabel>

#include "app/dialogs/ReplaceBlockTypeDialog.h"
#include "app/tools/AbstractTool.h"
#include "app/tools/SelectionModel.h"
#include "app/tools/ToolIcons.h"
#include "app/tools/ToolManager.h"
#include "app/window/LevelView.h"
#include "app/window/MainWindow.h"
#include "core/editing/ReplaceBlocks.h"

namespace brickyard {

namespace {

// The tools' menu entries: their names with a mnemonic that no other entry
// of the Tools menu uses.
QString ToolMenuText(const AbstractTool& tool) {
    // Held in a QByteArray, the id is compared by its characters and not by address.
    const QByteArray id(tool.id());
    if (id == "Brush") {
        return MainWindow::tr("&Brush");
    }
    if (id == "Line") {
        return MainWindow::tr("Li&ne");
    }
    if (id == "Rectangle") {
        return MainWindow::tr("&Rectangle");
    }
    if (id == "FilledRectangle") {
        return MainWindow::tr("&Filled Rectangle");
    }
    if (id == "Fill") {
        return MainWindow::tr("Fi&ll");
    }
    if (id == "Select") {
        return MainWindow::tr("Selec&t");
    }
    // A tool whose id is not listed above still gets an entry, under its plain name.
    return tool.name();
}

} // namespace

// A tool is known by its index throughout: the position in tools_->tools(), in toolActions_ and in
// currentToolChanged must be the same one. Actions are therefore appended in the order of the
// tools, one for each.
void MainWindow::buildToolActions() {
    // An action group is exclusive by default, so checking one tool unchecks the one before. An
    // action created with the group as its parent joins it by itself.
    auto* group = new QActionGroup(this);
    const auto& tools = tools_->tools();
    for (int index = 0; index < static_cast<int>(tools.size()); ++index) {
        const AbstractTool& tool = *tools.at(static_cast<std::size_t>(index));
        auto* action = new QAction(ToolIcon(tool.id()), ToolMenuText(tool), group);
        action->setObjectName(QStringLiteral("actTool") + QString::fromLatin1(tool.id()));
        action->setCheckable(true);
        action->setChecked(index == tools_->currentToolIndex());
        action->setShortcut(tool.shortcut());
        // Both texts go into one arg call, so a percent sign in the tool's name cannot be taken
        // for the second placeholder.
        action->setToolTip(
            tr("%1 (%2)").arg(tool.name(), tool.shortcut().toString(QKeySequence::NativeText)));
        // The signal triggered comes from the user's choice, not from setChecked. That lets
        // showTool check an action without calling setCurrentTool again.
        connect(action, &QAction::triggered, this,
                [this, index] { tools_->setCurrentTool(index); });
        toolActions_.append(action);
    }
    connect(tools_, &ToolManager::currentToolChanged, this, &MainWindow::showTool);

    // Makes a command owned by the window, with its name, key and slot. The shortcut's context is
    // left to the loop at the end, which sets it for tools and commands alike.
    const auto makeEdit = [this](const char* name, const QString& text, const QKeySequence& key,
                                 auto slot) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actSelectAll_ = makeEdit("actSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                             [this] { tools_->selectAll(); });
    // Deleting, cutting and flipping go through run, as the other commands that edit the image do.
    // Select All and Cancel call the tool manager directly.
    actDeleteCells_ = makeEdit("actDeleteCells", tr("&Delete"), QKeySequence(Qt::Key_Delete),
                               [this] { run([this] { tools_->deleteSelection(); }); });
    actCutCells_ = makeEdit("actCutCells", tr("Cu&t"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                            [this] { run([this] { tools_->cutSelection(); }); });
    actFlipHorizontal_ =
        makeEdit("actFlipHorizontal", tr("Flip &Horizontally"), QKeySequence(Qt::SHIFT | Qt::Key_H),
                 [this] { run([this] { tools_->flip(Qt::Horizontal); }); });
    actFlipVertical_ =
        makeEdit("actFlipVertical", tr("Flip &Vertically"), QKeySequence(Qt::SHIFT | Qt::Key_V),
                 [this] { run([this] { tools_->flip(Qt::Vertical); }); });
    // Escape works wherever the focus is in the window, not only in the view.
    auto* cancel = makeEdit("actCancelEdit", tr("Cancel"), QKeySequence(Qt::Key_Escape),
                            [this] { tools_->cancel(); });
    actReplaceBlockType_ = makeEdit("actReplaceBlockType", tr("&Replace Block Type..."),
                                    QKeySequence(), [this] { replaceBlockType(); });

    // Shortcuts work whatever part of the window has the focus.
    QList<QAction*> actions = toolActions_;
    // The list is a copy: appending the commands leaves toolActions_ with the tools alone, as
    // showTool's index requires.
    actions.append({cancel, actSelectAll_, actDeleteCells_, actCutCells_, actFlipHorizontal_,
                    actFlipVertical_, actReplaceBlockType_});
    for (QAction* action : actions) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only for an action that belongs to a widget, so adding each one to the
        // window keeps its key alive even when no menu holds it.
        addAction(action);
    }
}

// Covers the commands that work on cells. The tools and Cancel are not in the list and keep their
// state. The actions must exist by now, so buildToolActions has to run first.
void MainWindow::enableEditCommands(bool enabled) {
    for (QAction* action : {actSelectAll_, actDeleteCells_, actCutCells_, actFlipHorizontal_,
                            actFlipVertical_, actReplaceBlockType_}) {
        action->setEnabled(enabled);
    }
}

// Answers currentToolChanged, so the check mark and the status text follow a switch wherever it
// came from.
void MainWindow::showTool(int index) {
    toolActions_.at(index)->setChecked(true);
    statusTool_->setText(tools_->currentTool().name());
}

void MainWindow::replaceBlockType() {
    run([this] {
        // The type under the mouse or the cursor is the likeliest to replace.
        const std::optional<QPoint> cell = tools_->reportedCell();
        // With no cell reported, the dialog starts from type 0.
        ReplaceBlockTypeDialog dialog(cell ? document_.cellType(*cell) : 0, tools_->selectedBlock(),
                                      prompts_, this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        // The cast keeps only the low eight bits: 256 would turn into 0, so the dialog's types
        // have to stay within 0 to 255.
        const auto oldType = static_cast<std::uint8_t>(dialog.fromType());
        const auto newType = static_cast<std::uint8_t>(dialog.toType());
        // A single phase is edited through its grid of cells, while all phases are edited in the
        // image's bytes.
        if (!dialog.allPhases()) {
            document_.editCells(ReplaceBlockType(document_.grid(), oldType, newType),
                                tr("Replace Block Type"));
            return;
        }
        // Edits to the phase on screen must be in the bytes before these are read, or the
        // replacement would start from an older state of that phase. All phases then change in one
        // replaceBytes call under one name.
        document_.storePhase();
        document_.replaceBytes(
            ReplaceBlockTypeInPhases(document_.bytes(), document_.layout(), oldType, newType),
            tr("Replace Block Type in All Phases"));
    });
}

} // namespace brickyard
