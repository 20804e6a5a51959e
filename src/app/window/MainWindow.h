#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include "core/document/RomDocument.h"
#include "core/graphics/LevelPicture.h"

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QDragEnterEvent;
class QDropEvent;

namespace brickyard {

class ComparisonSession;
class ImageView;
class PhaseChangeReport;
class LevelView;
class ImageWatcher;
class PhasesDock;
class RecoveryController;
class ViewScrollArea;
class StartPage;
class Prompts;
class Settings;
class ToolManager;

// The main window: the file commands, paging, the grid-line switch, zoom,
// the editing tools' actions, undo and redo, and the commands that open a
// dialog. It owns the document and redraws its views when the document says
// what changed; the tools (ToolManager) hold the editing state. Handlers are
// split by topic over MainWindow.cpp, MainWindowFileCommands.cpp,
// MainWindowEditing.cpp, MainWindowTools.cpp and MainWindowDialogs.cpp.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Settings& settings, Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    RomDocument& document() { return document_; }
    const RomDocument& document() const { return document_; }

    // Opens an image as Open ROM does after its file dialog: asks about
    // unsaved changes first, shows errors in the error box.
    void openRomFile(const QString& path);

    // The editor's ways of looking at the image.
    int selectedBlock() const;
    bool gridlinesShown() const { return showGridlines_; }
    int zoom() const;

    // What Exit does once nothing is left to save; tests replace it so that
    // the test program goes on.
    void setExitHandler(std::function<void()> handler) { exitProgram_ = std::move(handler); }
    // Where Try the Demo Image keeps the user's copy (Brickyard/demo.nes
    // under it): the documents folder; tests give a temporary one.
    void setDocumentsFolder(const QString& folder) { documentsFolder_ = folder; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building.
    QAction* makeAction(const char* name, const QString& text, void (MainWindow::*slot)());
    void buildActions();
    void buildMenus();
    void buildToolbar();
    // The tools' actions, menu entries and toolbar group, and the selection
    // commands.
    void buildToolActions();
    void enableEditCommands(bool enabled);
    void buildViews();
    void buildStatusBar();
    void connectDocument();
    void connectSettings();
    // Start-up: the settings file read (or written), grid lines and zoom.
    void applyStartupSettings();

    // File commands.
    void openRom();
    void saveRom();
    void closeRom();
    // Writes the image under a new name and goes on editing that file.
    void saveRomAs();
    // Reloads the image as last saved, as one undoable step.
    void revertRom();
    void openDemo();
    void exit();
    // Opens the image, remembering it; throws Error.
    void openImage(const QString& path);
    void updateRecentFiles();
    // Saves the image; when the file on disk changed since it was opened or
    // saved, asks first. False when the user kept the file as it is.
    bool saveImage();
    // Asks whether to save unsaved changes (only when there are any);
    // false when the user cancelled or the save failed.
    bool maySetImageAside();

    // Editing.
    void toggleGridlines();
    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitToWindow();
    // How a change of zoom treats the window: fitted to the views (within
    // the screen), or kept as it is.
    enum class WindowFit { FitViews, Keep };
    void setZoom(int zoom, WindowFit fit = WindowFit::FitViews);
    // The views and the zoom commands at the zoom the settings hold.
    void showZoom(int zoom);
    // Writes what the settings keep of the views (the zoom) to their file.
    void saveViewSettings();
    // Ctrl+wheel: the zoom steps, keeping the picture pixel under the mouse
    // where it is while the view can scroll there.
    void zoomAroundMouse(int steps, QPoint viewPosition);
    void keyReleased(int key, bool repeated, quint64 timestamp);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated, quint64 timestamp);
    void pickerReleased(Qt::MouseButton button, QPoint position);
    // The status bar and the level view's accessible description name the
    // cell the tools report.
    void showCell(std::optional<QPoint> cell);
    void showPickerUnderMouse(QPoint position);
    void showTool(int index);
    void replaceBlockType();
    // "block type 5", with the description's name when it gives one.
    QString blockTypeText(int type) const;
    // The position label is wide enough for every text it can show.
    void reserveStatusWidth();

    // The phases at a glance, the clipboard and pictures.
    void togglePhasesDock(bool shown);
    void copyPhase();
    void pastePhase();
    void exportPicture();

    // Playing the phase in an emulator, sharing the image as a patch.
    void testInEmulator();
    void createPatch();
    void applyPatch();
    // Comparing with a second image: MainWindowCompare.cpp.
    void buildComparison();
    void compareWith();
    void nextDifference();
    void previousDifference();
    void goToDifference(bool forward);
    void stopComparing();
    void showComparison();
    // Phases as units: MainWindowPhaseUnits.cpp.
    void swapPhaseWith();
    void exportPhases();
    void importPhases();

    // Dialog commands.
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

    // Redrawing on the document's signals.
    void redrawLevel();
    // Only the cells that changed, and the neighbours whose joins changed.
    void redrawCells(const QList<int>& cells);
    // Block names on the picker's entries.
    void updatePickerTips();
    void redrawPicker();
    void showPhaseCaption(int phase);
    void showModified(bool modified);
    // Shows the views and enables the image commands exactly while open.
    void showRomState();
    // The window takes the size its views need at their scale, as far as
    // the screen has room, and stays on the screen.
    void fitToViews();

    // The level area keeps room for the scroll bars of a view the window
    // cuts.
    void reserveScrollBarRoom();

    // A passing message in the status bar.
    void showStatus(const QString& text);
    // Says in the status bar which phases the watched command changed, if it
    // changed anything.
    void showChangedPhases(PhaseChangeReport& report);

    // Runs a command through the error guard; whether it ran to its end.
    bool run(const std::function<void()>& command);

    Settings& settings_;
    Prompts& prompts_;
    RomDocument document_;
    // Both go before the document does.
    std::unique_ptr<RecoveryController> recovery_;
    std::unique_ptr<ImageWatcher> watcher_;
    std::function<void()> exitProgram_;
    QString documentsFolder_;
    bool shown_ = false;

    // Ways of looking at the image, not part of it.
    bool showGridlines_ = false;

    // A held paging key pages once: X11 auto-repeat sends release and press
    // pairs that are not always marked as repeats, but share a timestamp.
    int heldKey_ = 0;
    bool heldKeyPaged_ = false;
    quint64 lastReleaseTime_ = 0;

    QAction* actOpenROM_ = nullptr;
    QAction* actSaveROM_ = nullptr;
    QAction* actCloseROM_ = nullptr;
    QAction* actSaveAs_ = nullptr;
    QAction* actRevert_ = nullptr;
    QAction* actCreateJumpTo_ = nullptr;
    QAction* actCreateStartingLives_ = nullptr;
    QAction* actCreateImport_ = nullptr;
    QAction* actCreateExport_ = nullptr;
    QAction* actCreateExportSaveState_ = nullptr;
    QAction* actCreatePreferences_ = nullptr;
    QAction* actCreateAbout_ = nullptr;
    QAction* actUserGuide_ = nullptr;
    QAction* actKeyboardShortcuts_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* tlbGridlines_ = nullptr;
    QAction* actUndo_ = nullptr;
    QAction* actRedo_ = nullptr;
    QAction* actZoomIn_ = nullptr;
    QAction* actZoomOut_ = nullptr;
    QAction* actActualSize_ = nullptr;
    QAction* actFitToWindow_ = nullptr;
    QAction* actCopyPhase_ = nullptr;
    QAction* actPastePhase_ = nullptr;
    QAction* actShowPhases_ = nullptr;
    QAction* actExportPicture_ = nullptr;
    QAction* actTestInEmulator_ = nullptr;
    QAction* actCreatePatch_ = nullptr;
    QAction* actApplyPatch_ = nullptr;
    QAction* actSelectAll_ = nullptr;
    QAction* actDeleteCells_ = nullptr;
    QAction* actCutCells_ = nullptr;
    QAction* actFlipHorizontal_ = nullptr;
    QAction* actFlipVertical_ = nullptr;
    QAction* actReplaceBlockType_ = nullptr;
    QList<QAction*> toolActions_;
    QAction* actRestorePoints_ = nullptr;
    QAction* actSwapPhase_ = nullptr;
    QAction* actCompareWith_ = nullptr;
    QAction* actNextDifference_ = nullptr;
    QAction* actPreviousDifference_ = nullptr;
    QAction* actStopComparing_ = nullptr;
    ComparisonSession* comparison_ = nullptr;
    QLabel* statusCompare_ = nullptr;
    QAction* actExportPhases_ = nullptr;
    QAction* actImportPhases_ = nullptr;
    QMenu* mnuRecent_ = nullptr;
    PhasesDock* phasesDock_ = nullptr;
    QStackedWidget* stkCentral_ = nullptr;
    StartPage* startPage_ = nullptr;
    QWidget* viewsPage_ = nullptr;
    // The guide's window while it is open: F1 brings it forward.
    QPointer<QWidget> guideWindow_;
    LevelView* imgLevel_ = nullptr;
    ToolManager* tools_ = nullptr;
    ImageView* imgTiles_ = nullptr;
    ViewScrollArea* scrLevel_ = nullptr;
    ViewScrollArea* scrTiles_ = nullptr;
    // What the level view shows, redrawn cell by cell.
    LevelPicture levelPicture_;
    QLabel* statusPosition_ = nullptr;
    QLabel* statusTool_ = nullptr;
    QLabel* statusModified_ = nullptr;
};

} // namespace brickyard
