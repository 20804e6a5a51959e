#pragma once

#include <QPointer>

#include "app/commands/CommandGroup.h"

namespace brickyard {

class Settings;
class ShortcutScheme;

// The commands that open a dialog. Each dialog is created per use over the
// main window, shown modally and destroyed when it has closed; the views
// redraw from the document's and the settings' signals. The guide alone is a
// window that stays open beside the editor.
class DialogCommands : public CommandGroup {
    Q_OBJECT
public:
    DialogCommands(RomDocument& document, Settings& settings, Prompts& prompts, QWidget& window);

    struct Actions {
        QAction* jumpTo = nullptr;
        QAction* startingLives = nullptr;
        QAction* importLevel = nullptr;
        QAction* exportLevel = nullptr;
        QAction* exportSaveState = nullptr;
        QAction* preferences = nullptr;
        QAction* about = nullptr;
        QAction* guide = nullptr;
        QAction* shortcuts = nullptr;
        QAction* restorePoints = nullptr;
    };
    const Actions& actions() const { return actions_; }
    // The commands' keys, which Preferences edits; set once every command
    // is made.
    void setShortcutScheme(ShortcutScheme& scheme) { shortcutScheme_ = &scheme; }

private:
    void showJumpTo();
    void showStartingLives();
    void importLevel();
    void exportLevel();
    void exportSaveState();
    void showPreferences();
    void showAbout();
    void showGuide();
    void showShortcuts();
    void showRestorePoints();

    Settings& settings_;
    Actions actions_;
    ShortcutScheme* shortcutScheme_ = nullptr;
    // The guide's window while it is open: F1 brings it forward.
    QPointer<QWidget> guideWindow_;
};

} // namespace brickyard
