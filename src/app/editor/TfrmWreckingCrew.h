#pragma once

#include <functional>

#include <QMainWindow>

#include "core/document/RomDocument.h"
#include "core/settings/Settings.h"

class QAction;
class QToolButton;

namespace brickyard {

class ImageView;
class Prompts;
class TWinXPTheme;

// The main window: the ROM commands, paging, the grid-line switch, mouse
// editing and the dialog commands. Its handlers are split by topic over
// RomCommands.cpp, Paging.cpp, MouseEditing.cpp and DialogCommands.cpp.
class TfrmWreckingCrew : public QMainWindow {
    Q_OBJECT
public:
    // programDir: the folder of Data/, Palettes/ and options.ini.
    TfrmWreckingCrew(const QString& programDir, Settings& settings, Prompts& prompts,
                     QWidget* parent = nullptr);
    ~TfrmWreckingCrew() override;

    RomDocument& document() { return document_; }
    Settings& settings() { return settings_; }
    Prompts& prompts() { return prompts_; }
    const QString& programDir() const { return programDir_; }

    // Redraw the views from the document; set the caption for CurrentPhase.
    void DrawLevel();
    void DrawBlockPicker();
    void setPhaseTitle();

    // What Exit does; tests replace it so that the test program goes on.
    std::function<void()> exitProgram;

    // The commands and views, by the names the window definition gives them.
    QAction* actOpenROM = nullptr;
    QAction* actSaveROM = nullptr;
    QAction* actCloseROM = nullptr;
    QAction* actCreateJumpTo = nullptr;
    QAction* actCreateStartingLives = nullptr;
    QAction* actCreateImport = nullptr;
    QAction* actCreateExport = nullptr;
    QAction* actCreateExportSaveState = nullptr;
    QAction* actCreatePreferences = nullptr;
    QAction* actCreateAbout = nullptr;
    QAction* mnuExit = nullptr;
    QAction* tlbGridlines = nullptr;
    ImageView* imgLevel = nullptr;
    ImageView* imgTiles = nullptr;
    TWinXPTheme* WinXPTheme = nullptr;

    // Handlers (public so that tests and benchmarks can drive them).
    void actOpenROMExecute();
    void actSaveROMExecute();
    void actCloseROMExecute();
    void tlbGridlinesClick();
    void mnuExitClick();
    void FormKeyUp(int key);
    void actCreatePreferencesExecute();
    void actCreateAboutExecute();
    void actCreateExportExecute();
    void actCreateImportExecute();
    void actCreateJumpToExecute();
    void actCreateExportSaveStateExecute();
    void actCreateStartingLivesExecute();
    void imgLevelMouseDown(Qt::MouseButton button, int x, int y);
    void imgLevelMouseUp(Qt::MouseButton button, int x, int y);
    void imgLevelMouseMove(Qt::MouseButtons buttons, int x, int y);
    void imgTilesMouseUp(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void buildMenu();
    void buildToolbar();
    void buildViews();
    void FormShow();
    void FormClose();
    // Shows the views and enables the ROM commands exactly while open.
    void showRomState();
    void placeBlockAt(int x, int y);
    // Runs a command through the error guard; whether it ran to its end.
    bool run(const std::function<void()>& command);

    QString programDir_;
    Settings& settings_;
    Prompts& prompts_;
    RomDocument document_;
    bool shown_ = false;
};

} // namespace brickyard
