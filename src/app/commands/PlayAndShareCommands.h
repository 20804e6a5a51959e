#pragma once

#include "app/commands/CommandGroup.h"

namespace brickyard {

class Settings;

// Trying the phase on screen in an emulator, and sharing the edits as a
// patch (never the game image itself).
class PlayAndShareCommands : public CommandGroup {
    Q_OBJECT
public:
    PlayAndShareCommands(RomDocument& document, Settings& settings, Prompts& prompts,
                         QWidget& window);

    struct Actions {
        QAction* testInEmulator = nullptr;
        QAction* createPatch = nullptr;
        QAction* applyPatch = nullptr;
    };
    const Actions& actions() const { return actions_; }

private:
    void testInEmulator();
    void createPatch();
    void applyPatch();

    Settings& settings_;
    Actions actions_;
};

} // namespace brickyard
