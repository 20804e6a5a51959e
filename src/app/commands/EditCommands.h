#pragma once

#include <QList>

#include "app/commands/CommandGroup.h"

namespace brickyard {

class ToolManager;

// Editing: undo and redo, the editing tools (one checkable action each, in
// one group), the commands on the selected cells (select all, delete, cut,
// copy, the flips), and Replace Block Type.
class EditCommands : public CommandGroup {
    Q_OBJECT
public:
    EditCommands(RomDocument& document, Prompts& prompts, ToolManager& tools, QWidget& window);

    struct Actions {
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* selectAll = nullptr;
        QAction* selectNone = nullptr;
        QAction* invertSelection = nullptr;
        QAction* deleteCells = nullptr;
        QAction* cutCells = nullptr;
        // The selected cells, or the phase when none or all are selected.
        QAction* copy = nullptr;
        QAction* flipHorizontal = nullptr;
        QAction* flipVertical = nullptr;
        QAction* replaceBlockType = nullptr;
        // One per tool, in the tools' order.
        QList<QAction*> tools;
    };
    const Actions& actions() const { return actions_; }

signals:
    // The tool in use changed; its name is for the status bar.
    void toolShown(const QString& name);

private:
    void buildToolActions();
    void showTool(int index);
    // The commands on the selected cells; each change is one undo step.
    void deleteCells();
    // Copies the cells to the clipboard and fills them with type 0.
    void cutCells();
    void copy();
    // The selection mirrored, or the whole phase when nothing is selected.
    void flip(Qt::Orientation orientation);
    void replaceBlockType();

    ToolManager& tools_;
    Actions actions_;
};

} // namespace brickyard
