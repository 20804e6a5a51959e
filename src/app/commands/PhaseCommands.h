#pragma once

#include "app/commands/CommandGroup.h"

namespace brickyard {

class ToolManager;

// Phases as units: a phase (or cells) pasted from the clipboard, swapped
// with another, written to and read from a level pack (a folder of
// phase-NNN.wcd files).
class PhaseCommands : public CommandGroup {
    Q_OBJECT
public:
    // levelView takes the focus when a paste of cells floats over it.
    PhaseCommands(RomDocument& document, Prompts& prompts, ToolManager& tools, QWidget& levelView,
                  QWidget& window);

    struct Actions {
        QAction* paste = nullptr;
        // Cells back where they were copied from.
        QAction* pasteInPlace = nullptr;
        QAction* swap = nullptr;
        QAction* exportPhases = nullptr;
        QAction* importPhases = nullptr;
    };
    const Actions& actions() const { return actions_; }

private:
    void pastePhase();
    void pasteInPlace();
    void swapPhaseWith();
    void exportPhases();
    void importPhases();

    ToolManager& tools_;
    QWidget& levelView_;
    Actions actions_;
};

} // namespace brickyard
