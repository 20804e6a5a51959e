#pragma once

#include <QString>

#include "app/commands/CommandGroup.h"

class QMenu;

namespace brickyard {

class Settings;
class ToolManager;

// The image's life in the editor: open (by dialog, the recent list, the
// start page or a dropped file), save (also under another name), revert,
// close, and leaving the program, each asking first where unsaved changes
// would be lost.
class FileCommands : public CommandGroup {
    Q_OBJECT
public:
    FileCommands(RomDocument& document, Settings& settings, Prompts& prompts, ToolManager& tools,
                 QWidget& window);

    struct Actions {
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* revert = nullptr;
        QAction* close = nullptr;
        QAction* exit = nullptr;
    };
    const Actions& actions() const { return actions_; }
    // Open Recent, built as it opens.
    QMenu* recentMenu() const { return recentMenu_; }

    // Open ROM: the file dialog, then the image chosen there.
    void chooseAndOpenImage();
    // Opens an image as Open ROM does after its file dialog: asks about
    // unsaved changes first, shows errors in the error box.
    void askAndOpenImage(const QString& path);
    // Try the Demo Image: the user's copy, made once.
    void openDemo();
    // Opens the image and remembers it as the last one and in the recent
    // list, without asking; throws Error.
    void openAndRemember(const QString& path);
    // Asks whether to save unsaved changes (only when there are any);
    // false when the user cancelled or the save failed.
    bool maySetImageAside();

    // Where Try the Demo Image keeps the user's copy (Brickyard/demo.nes
    // under it).
    void setDocumentsFolder(const QString& folder) { documentsFolder_ = folder; }

signals:
    // Exit: nothing is left to save.
    void exitRequested();

private:
    void saveRom();
    void saveRomAs();
    void revertRom();
    void closeRom();
    void exit();
    // Saves the image; when the file on disk changed since it was opened or
    // saved, asks first. False when the user kept the file as it is.
    bool saveImage();
    void updateRecentFiles();

    Settings& settings_;
    ToolManager& tools_;
    QString documentsFolder_;
    Actions actions_;
    QMenu* recentMenu_ = nullptr;
};

} // namespace brickyard
