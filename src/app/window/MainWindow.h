#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPoint>

#include "core/document/RomDocument.h"
#include "core/graphics/LevelPicture.h"

class QAction;
class QLabel;
class QStackedWidget;
class QDragEnterEvent;
class QDropEvent;

namespace brickyard {

class ComparisonCommands;
class DescriptionCommands;
class DialogCommands;
class EditCommands;
class FileCommands;
class ImageView;
class ImageWatcher;
class LevelView;
class PhaseCommands;
class PhasesDock;
class PlayAndShareCommands;
class ProblemsDock;
class Prompts;
class RecoveryController;
class ShortcutScheme;
class Settings;
class StartPage;
class StatisticsDock;
class ToolManager;
class ViewCommands;
class ViewScrollArea;
class Zoomable;

// The main window: its views, fitted to the screen, the menus, toolbar and
// status bar, and redrawing when the document or the settings say what
// changed. It owns the document; the commands live in groups by topic
// (FileCommands, EditCommands, PhaseCommands, DialogCommands,
// PlayAndShareCommands, ComparisonCommands, ViewCommands), the zoom in
// Zoomable, the editing state in the tools (ToolManager), the keys that work
// anywhere in WindowKeys.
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
    bool gridlinesShown() const;
    int zoom() const;

    // What Exit does once nothing is left to save; tests replace it so that
    // the test program goes on.
    void setExitHandler(std::function<void()> handler) { exitProgram_ = std::move(handler); }
    // Where Try the Demo Image keeps the user's copy (Brickyard/demo.nes
    // under it): the documents folder; tests give a temporary one.
    void setDocumentsFolder(const QString& folder);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Building.
    void buildMenus();
    void buildToolbar();
    void buildViews();
    void buildStatisticsDocks();
    void buildCommands();
    void buildStatusBar();
    void connectDocument();
    void connectSettings();
    // Start-up: the settings file read (or written), grid lines and zoom.
    void applyStartupSettings();

    // Writes what the settings keep of the views (the zoom) to their file.
    void saveViewSettings();

    // The block picker and what the status bar says of the views.
    void pickerReleased(Qt::MouseButton button, QPoint position);
    // The status bar and the level view's accessible description name the
    // cell the tools report.
    void showCell(std::optional<QPoint> cell);
    // "Row 2, Column 5: block type 3 (Name)"; empty while no image is open.
    QString cellText(QPoint cell) const;
    void showPickerUnderMouse(QPoint position);
    // "block type 5", with the description's name when it gives one.
    QString blockTypeText(int type) const;
    // The status bar names the tool in use while an image is open.
    void showTool();
    // The position label is wide enough for every text it can show.
    void reserveStatusWidth();

    // Redrawing on the document's signals.
    void redrawLevel();
    // Only the cells that changed, and the neighbours whose joins changed.
    void redrawCells(const QList<int>& cells);
    // Block names on the picker's entries.
    void updatePickerTips();
    void redrawPicker();
    // "<file>[*] - Brickyard v1.0 - Phase <n>" with an image open, the
    // program's title without.
    void showCaption();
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

    // Runs a command through the error guard; whether it ran to its end.
    bool run(const std::function<void()>& command);

    Settings& settings_;
    Prompts& prompts_;
    RomDocument document_;
    // Both go before the document does.
    std::unique_ptr<RecoveryController> recovery_;
    std::unique_ptr<ImageWatcher> watcher_;
    std::function<void()> exitProgram_;
    bool shown_ = false;
    // The size the user gave the window by hand, which zooming out shrinks
    // it back to rather than to its views; and the size it last fitted.
    std::optional<QSize> userSize_;
    QSize fittedSize_;
    bool fitting_ = false;

    FileCommands* fileCommands_ = nullptr;
    DescriptionCommands* descriptionCommands_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    PhaseCommands* phaseCommands_ = nullptr;
    DialogCommands* dialogCommands_ = nullptr;
    PlayAndShareCommands* playAndShare_ = nullptr;
    ComparisonCommands* comparison_ = nullptr;
    ViewCommands* viewCommands_ = nullptr;
    ShortcutScheme* shortcutScheme_ = nullptr;
    QList<QAction*> imageActions_;

    PhasesDock* phasesDock_ = nullptr;
    StatisticsDock* statisticsDock_ = nullptr;
    ProblemsDock* problemsDock_ = nullptr;
    QStackedWidget* stkCentral_ = nullptr;
    StartPage* startPage_ = nullptr;
    QWidget* viewsPage_ = nullptr;
    LevelView* imgLevel_ = nullptr;
    ToolManager* tools_ = nullptr;
    ImageView* imgTiles_ = nullptr;
    ViewScrollArea* scrLevel_ = nullptr;
    ViewScrollArea* scrTiles_ = nullptr;
    Zoomable* zoom_ = nullptr;
    // What the level view shows, redrawn cell by cell.
    LevelPicture levelPicture_;
    QLabel* statusPosition_ = nullptr;
    QLabel* statusTool_ = nullptr;
    QLabel* statusModified_ = nullptr;
};

} // namespace brickyard
