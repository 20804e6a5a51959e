#pragma once

#include <functional>
#include <optional>

#include <QMainWindow>
#include <QPoint>

#include "core/document/RomDocument.h"

class QAction;
class QLabel;
class QMenu;
class QDragEnterEvent;
class QDropEvent;

namespace brickyard {

class ComparisonSession;
class ImageView;
class PhasesDock;
class Prompts;
class Settings;

// The main window: the file commands, paging, the grid-line switch, zoom,
// mouse editing, undo and redo, and the commands that open a dialog. It
// owns the document and redraws its views when the document says what
// changed. Handlers are split by topic over MainWindow.cpp,
// MainWindowFileCommands.cpp, MainWindowEditing.cpp and MainWindowDialogs.cpp.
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
    int selectedBlock() const { return selectedBlock_; }
    bool gridlinesShown() const { return showGridlines_; }
    int zoom() const { return zoom_; }

    // What Exit does once nothing is left to save; tests replace it so that
    // the test program goes on.
    void setExitHandler(std::function<void()> handler) { exitProgram_ = std::move(handler); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building.
    QAction* makeAction(const char* name, const QString& text, void (MainWindow::*slot)());
    void buildActions();
    void buildMenus();
    void buildToolbar();
    void buildViews();
    void buildStatusBar();
    void connectDocument();
    // Start-up: the settings file read (or written), grid lines and zoom.
    void applyStartupSettings();

    // File commands.
    void openRom();
    void saveRom();
    void closeRom();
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
    void setZoom(int zoom);
    void keyReleased(int key, bool repeated, quint64 timestamp);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, bool repeated, quint64 timestamp);
    void levelPressed(Qt::MouseButton button, QPoint position);
    void levelMoved(Qt::MouseButtons buttons, QPoint position);
    void levelReleased(Qt::MouseButton button, QPoint position);
    void pickerReleased(Qt::MouseButton button, QPoint position);
    void paintAt(QPoint position);
    void pickAt(QPoint position);
    void showCellUnderMouse(QPoint position);
    void showPickerUnderMouse(QPoint position);
    void selectBlock(int type);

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

    // Redrawing on the document's signals.
    void redrawLevel();
    void redrawPicker();
    void showPhaseCaption(int phase);
    void showModified(bool modified);
    // Shows the views and enables the image commands exactly while open.
    void showRomState();
    // The window takes the size its views need at their scale.
    void fitToViews();

    // A passing message in the status bar.
    void showStatus(const QString& text);

    // Runs a command through the error guard; whether it ran to its end.
    bool run(const std::function<void()>& command);

    Settings& settings_;
    Prompts& prompts_;
    RomDocument document_;
    std::function<void()> exitProgram_;
    bool shown_ = false;

    // Ways of looking at the image, not part of it.
    int selectedBlock_ = 0;
    bool showGridlines_ = false;
    int zoom_;

    // The last position a stroke painted at, in level picture pixels.
    std::optional<QPoint> strokeAt_;
    // A held paging key pages once: X11 auto-repeat sends release and press
    // pairs that are not always marked as repeats, but share a timestamp.
    int heldKey_ = 0;
    bool heldKeyPaged_ = false;
    quint64 lastReleaseTime_ = 0;

    QAction* actOpenROM_ = nullptr;
    QAction* actSaveROM_ = nullptr;
    QAction* actCloseROM_ = nullptr;
    QAction* actCreateJumpTo_ = nullptr;
    QAction* actCreateStartingLives_ = nullptr;
    QAction* actCreateImport_ = nullptr;
    QAction* actCreateExport_ = nullptr;
    QAction* actCreateExportSaveState_ = nullptr;
    QAction* actCreatePreferences_ = nullptr;
    QAction* actCreateAbout_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* tlbGridlines_ = nullptr;
    QAction* actUndo_ = nullptr;
    QAction* actRedo_ = nullptr;
    QAction* actZoomIn_ = nullptr;
    QAction* actZoomOut_ = nullptr;
    QAction* actActualSize_ = nullptr;
    QAction* actCopyPhase_ = nullptr;
    QAction* actPastePhase_ = nullptr;
    QAction* actShowPhases_ = nullptr;
    QAction* actExportPicture_ = nullptr;
    QAction* actTestInEmulator_ = nullptr;
    QAction* actCreatePatch_ = nullptr;
    QAction* actApplyPatch_ = nullptr;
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
    ImageView* imgLevel_ = nullptr;
    ImageView* imgTiles_ = nullptr;
    QLabel* statusPosition_ = nullptr;
    QLabel* statusModified_ = nullptr;
};

} // namespace brickyard
