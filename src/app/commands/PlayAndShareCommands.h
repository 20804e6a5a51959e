#pragma once

#include "app/commands/CommandGroup.h"

namespace brickyard {

class LiveLink;
class Settings;

// Trying the phase on screen in an emulator, and sharing the edits as a
// patch (never the game image itself). FCEUX is linked to the editor and
// follows its changes; another emulator gets a copy each time.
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
    void startLinked(const QString& command);
    void createPatch();
    void applyPatch();

    Settings& settings_;
    Actions actions_;
    LiveLink* link_ = nullptr;
    // Whether the status bar said that the emulator does not follow edits.
    bool saidUnlinked_ = false;
};

} // namespace brickyard
