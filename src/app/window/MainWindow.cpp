#include "app/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include "app/common/CommandGuard.h"
#include "app/common/DesktopCentre.h"
#include "app/common/Prompts.h"
#include "app/common/WindowTitles.h"
#include "app/controls/ThemeOwnerGuard.h"
#include "app/tools/ToolManager.h"
#include "app/window/Icons.h"
#include "app/window/ImageView.h"
#include "app/window/ImageWatcher.h"
#include "app/window/LevelView.h"
#include "app/window/PhaseChangeReport.h"
#include "app/window/PhasesDock.h"
#include "app/window/RecoveryController.h"
#include "app/window/StartPage.h"
#include "app/window/StatusTextLabel.h"
#include "app/window/ViewScrollArea.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/Settings.h"

namespace brickyard {

MainWindow::MainWindow(Settings& settings, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      settings_(settings), prompts_(prompts), exitProgram_([] { QCoreApplication::exit(0); }),
      documentsFolder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    setObjectName(QStringLiteral("frmWreckingCrew"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(ProgramIcon());
    // The toolbar holds commands found nowhere else: it cannot be hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    new ThemeOwnerGuard(this);
    buildActions();
    buildViews();
    buildToolActions();
    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildComparison();
    connectDocument();
    reserveStatusWidth();
    recovery_ = std::make_unique<RecoveryController>(document_, prompts_, this);
    connect(recovery_.get(), &RecoveryController::failed, this, &MainWindow::showStatus);
    watcher_ = std::make_unique<ImageWatcher>(document_, prompts_, this);
    connect(watcher_.get(), &ImageWatcher::status, this, &MainWindow::showStatus);
    connectSettings();
    showRomState();
    fitToViews();
    CentreOnDesktop(*this);
    // Key preview: key events reach the paging handler whatever has the focus.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    // The window may be destroyed while shown: hiding the panel then must not
    // reach back into a window that is half gone.
    disconnect(phasesDock_, nullptr, this, nullptr);
}

bool MainWindow::run(const std::function<void()>& command) {
    return RunCommand(prompts_, this, command);
}

QAction* MainWindow::makeAction(const char* name, const QString& text, void (MainWindow::*slot)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::buildActions() {
    actOpenROM_ = makeAction("actOpenROM", tr("&Open ROM"), &MainWindow::openRom);
    actOpenROM_->setIcon(CommandIcon(IconKind::Open));
    actOpenROM_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actSaveROM_ = makeAction("actSaveROM", tr("&Save ROM"), &MainWindow::saveRom);
    actSaveROM_->setIcon(CommandIcon(IconKind::Save));
    actSaveROM_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actCloseROM_ = makeAction("actCloseROM", tr("&Close ROM"), &MainWindow::closeRom);
    actCloseROM_->setIcon(CommandIcon(IconKind::Close));
    actCloseROM_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    actSaveAs_ = makeAction("actSaveAs", tr("Save &As..."), &MainWindow::saveRomAs);
    actSaveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actRevert_ = makeAction("actRevert", tr("Re&vert"), &MainWindow::revertRom);
    actCreateJumpTo_ = makeAction("actCreateJumpTo", tr("&Jump To"), &MainWindow::showJumpTo);
    actCreateJumpTo_->setIcon(CommandIcon(IconKind::JumpTo));
    actCreateJumpTo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    actCreateStartingLives_ = makeAction("actCreateStartingLives", tr("Starting &Lives Editor"),
                                         &MainWindow::showStartingLives);
    actCreateStartingLives_->setIcon(CommandIcon(IconKind::StartingLives));
    actCreateImport_ =
        makeAction("actCreateImport", tr("&Import Level.."), &MainWindow::importLevel);
    actCreateImport_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    actCreateExport_ =
        makeAction("actCreateExport", tr("&Export Level.."), &MainWindow::exportLevel);
    actCreateExport_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    actCreateExportSaveState_ = makeAction("actCreateExportSaveState", tr("Export &SaveState"),
                                           &MainWindow::exportSaveState);
    actCreateExportSaveState_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actCreatePreferences_ =
        makeAction("actCreatePreferences", tr("&Preferences"), &MainWindow::showPreferences);
    actCreatePreferences_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actCreateAbout_ = makeAction("actCreateAbout", tr("&About.."), &MainWindow::showAbout);
    actUserGuide_ = makeAction("actUserGuide", tr("User &Guide"), &MainWindow::showGuide);
    actUserGuide_->setShortcut(QKeySequence(Qt::Key_F1));
    actKeyboardShortcuts_ =
        makeAction("actKeyboardShortcuts", tr("&Keyboard Shortcuts"), &MainWindow::showShortcuts);
    actRestorePoints_ =
        makeAction("actRestorePoints", tr("Restore Po&ints..."), &MainWindow::showRestorePoints);
    mnuExit_ = makeAction("mnuExit", tr("E&xit"), &MainWindow::exit);
    mnuExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    tlbGridlines_ = makeAction("tlbGridlines", tr("Show &Gridlines"), &MainWindow::toggleGridlines);
    tlbGridlines_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    tlbGridlines_->setIcon(CommandIcon(IconKind::Gridlines));
    tlbGridlines_->setToolTip(tr("Show Gridlines"));
    tlbGridlines_->setCheckable(true);

    QUndoStack* stack = document_.undoStack();
    actUndo_ = stack->createUndoAction(this, tr("Undo"));
    actUndo_->setObjectName(QStringLiteral("actUndo"));
    actUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The stack names the step in the text; lists of commands use this.
    actUndo_->setIconText(tr("Undo"));
    actRedo_ = stack->createRedoAction(this, tr("Redo"));
    actRedo_->setObjectName(QStringLiteral("actRedo"));
    actRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    actRedo_->setIconText(tr("Redo"));

    actCopyPhase_ = makeAction("actCopyPhase", tr("&Copy"), &MainWindow::copyPhase);
    actCopyPhase_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actPastePhase_ = makeAction("actPastePhase", tr("&Paste"), &MainWindow::pastePhase);
    actPastePhase_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    actExportPicture_ =
        makeAction("actExportPicture", tr("Export Pic&ture..."), &MainWindow::exportPicture);
    actTestInEmulator_ =
        makeAction("actTestInEmulator", tr("Test Phase in E&mulator"), &MainWindow::testInEmulator);
    actTestInEmulator_->setIcon(CommandIcon(IconKind::TestInEmulator));
    actTestInEmulator_->setShortcut(QKeySequence(Qt::Key_F5));
    actCreatePatch_ =
        makeAction("actCreatePatch", tr("Create Patc&h..."), &MainWindow::createPatch);
    actApplyPatch_ = makeAction("actApplyPatch", tr("Appl&y Patch..."), &MainWindow::applyPatch);
    actSwapPhase_ =
        makeAction("actSwapPhase", tr("S&wap Phase With..."), &MainWindow::swapPhaseWith);
    actCompareWith_ =
        makeAction("actCompareWith", tr("Co&mpare With..."), &MainWindow::compareWith);
    actNextDifference_ =
        makeAction("actNextDifference", tr("&Next Difference"), &MainWindow::nextDifference);
    actNextDifference_->setShortcut(QKeySequence(Qt::Key_F8));
    actPreviousDifference_ = makeAction("actPreviousDifference", tr("&Previous Difference"),
                                        &MainWindow::previousDifference);
    actPreviousDifference_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    actStopComparing_ =
        makeAction("actStopComparing", tr("&Stop Comparing"), &MainWindow::stopComparing);
    actExportPhases_ =
        makeAction("actExportPhases", tr("Export Phas&es..."), &MainWindow::exportPhases);
    actImportPhases_ =
        makeAction("actImportPhases", tr("Impo&rt Phases..."), &MainWindow::importPhases);
    actShowPhases_ = new QAction(tr("P&hases"), this);
    actShowPhases_->setObjectName(QStringLiteral("actShowPhases"));
    actShowPhases_->setCheckable(true);
    actShowPhases_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(actShowPhases_, &QAction::toggled, this, &MainWindow::togglePhasesDock);

    actZoomIn_ = makeAction("actZoomIn", tr("Zoom &In"), &MainWindow::zoomIn);
    actZoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    actZoomOut_ = makeAction("actZoomOut", tr("Zoom &Out"), &MainWindow::zoomOut);
    actZoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actActualSize_ = makeAction("actActualSize", tr("&Actual Size"), &MainWindow::actualSize);
    actActualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    actFitToWindow_ = makeAction("actFitToWindow", tr("&Fit to Window"), &MainWindow::fitToWindow);

    // F10 opens the first menu, as on the desktops that have no Alt key
    // convention for it.
    auto* mnuBarKey = new QAction(tr("Open the Menu Bar"), this);
    mnuBarKey->setObjectName(QStringLiteral("actMenuBar"));
    mnuBarKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(mnuBarKey, &QAction::triggered, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        if (!menus.isEmpty()) {
            menuBar()->setActiveAction(menus.constFirst());
        }
    });

    // Shortcuts work whatever part of the window has the focus.
    for (QAction* action : findChildren<QAction*>()) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(actOpenROM_);
    file->addAction(actSaveROM_);
    file->addAction(actSaveAs_);
    file->addAction(actRevert_);
    mnuRecent_ = file->addMenu(tr("Open Rece&nt"));
    mnuRecent_->setObjectName(QStringLiteral("mnuRecent"));
    // Built as it opens, so a file that went away shows disabled.
    connect(mnuRecent_, &QMenu::aboutToShow, this, &MainWindow::updateRecentFiles);
    file->addAction(actCloseROM_);
    file->addSeparator();
    file->addAction(actExportPicture_);
    file->addAction(actCreatePatch_);
    file->addAction(actApplyPatch_);
    file->addAction(actRestorePoints_);
    file->addAction(actCompareWith_);
    file->addAction(actExportPhases_);
    file->addAction(actImportPhases_);
    file->addSeparator();
    file->addAction(actCreatePreferences_);
    file->addSeparator();
    file->addAction(mnuExit_);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(actUndo_);
    edit->addAction(actRedo_);
    edit->addSeparator();
    edit->addAction(actCutCells_);
    edit->addAction(actCopyPhase_);
    edit->addAction(actPastePhase_);
    edit->addAction(actDeleteCells_);
    edit->addSeparator();
    edit->addAction(actSelectAll_);
    edit->addSeparator();
    edit->addAction(actFlipHorizontal_);
    edit->addAction(actFlipVertical_);
    edit->addAction(actReplaceBlockType_);
    edit->addSeparator();
    edit->addAction(actSwapPhase_);
    edit->addAction(actCreateJumpTo_);
    edit->addAction(actCreateStartingLives_);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(actShowPhases_);
    view->addAction(tlbGridlines_);
    view->addSeparator();
    view->addAction(actZoomIn_);
    view->addAction(actZoomOut_);
    view->addAction(actActualSize_);
    view->addAction(actFitToWindow_);
    view->addSeparator();
    view->addAction(actNextDifference_);
    view->addAction(actPreviousDifference_);
    view->addAction(actStopComparing_);
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->addActions(toolActions_);
    tools->addSeparator();
    tools->addAction(actCreateImport_);
    tools->addAction(actCreateExport_);
    tools->addAction(actCreateExportSaveState_);
    tools->addSeparator();
    tools->addAction(actTestInEmulator_);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(actUserGuide_);
    help->addAction(actKeyboardShortcuts_);
    help->addSeparator();
    help->addAction(actCreateAbout_);
}

void MainWindow::buildToolbar() {
    QToolBar* toolbar = addToolBar(QStringLiteral("tlbToolbar"));
    toolbar->setObjectName(QStringLiteral("tlbToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setEnabled(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->addAction(actOpenROM_);
    toolbar->addAction(actSaveROM_);
    toolbar->addAction(actCloseROM_);
    toolbar->addSeparator();
    toolbar->addAction(actCreateJumpTo_);
    toolbar->addAction(tlbGridlines_);
    toolbar->addAction(actCreateStartingLives_);
    toolbar->addSeparator();
    toolbar->addActions(toolActions_);
    toolbar->addSeparator();
    toolbar->addAction(actTestInEmulator_);
}

void MainWindow::buildViews() {
    stkCentral_ = new QStackedWidget(this);
    stkCentral_->setObjectName(QStringLiteral("stkCentral"));
    startPage_ = new StartPage(settings_, stkCentral_);
    connect(startPage_, &StartPage::openImageRequested, this, &MainWindow::openRom);
    connect(startPage_, &StartPage::demoRequested, this, &MainWindow::openDemo);
    connect(startPage_, &StartPage::recentImageRequested, this, &MainWindow::openRomFile);
    stkCentral_->addWidget(startPage_);
    auto* central = new QWidget(stkCentral_);
    viewsPage_ = central;
    stkCentral_->addWidget(central);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(1, 0, 5, 5);
    layout->setSpacing(7);
    imgLevel_ = new LevelView(settings_.zoom(), central);
    imgLevel_->setObjectName(QStringLiteral("imgLevel"));
    imgTiles_ = new ImageView(QSize(kPickerWidth, kPickerHeight), settings_.zoom(), central);
    imgTiles_->setObjectName(QStringLiteral("imgTiles"));
    // Hidden views keep their place in their scroll areas, so the window
    // never changes size on opening or closing.
    scrLevel_ = new ViewScrollArea(imgLevel_, Qt::Horizontal | Qt::Vertical, central);
    scrLevel_->setObjectName(QStringLiteral("scrLevel"));
    scrTiles_ = new ViewScrollArea(imgTiles_, Qt::Vertical, central);
    scrTiles_->setObjectName(QStringLiteral("scrTiles"));
    // Beside each other at the top left; room the views do not need stays
    // empty to their right and below.
    // While the start page shows, the views' page was never shown and its
    // children count as hidden: they keep their room all the same, so the
    // window has the same size with and without an image.
    for (ViewScrollArea* area : {scrLevel_, scrTiles_}) {
        QSizePolicy policy = area->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        area->setSizePolicy(policy);
    }
    layout->addWidget(scrLevel_, 0, Qt::AlignTop);
    layout->addWidget(scrTiles_, 0, Qt::AlignTop);
    layout->addStretch(1);
    setCentralWidget(stkCentral_);

    phasesDock_ = new PhasesDock(document_, this);
    addDockWidget(Qt::RightDockWidgetArea, phasesDock_);
    phasesDock_->hide();
    // The dock's own close button unchecks the menu entry.
    connect(phasesDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && actShowPhases_->isChecked() && !isMinimized() && isVisible()) {
            actShowPhases_->setChecked(false);
        }
    });

    tools_ = new ToolManager(document_, *imgLevel_, this);
    connect(tools_, &ToolManager::reportedCellChanged, this, &MainWindow::showCell);
    connect(tools_, &ToolManager::selectedBlockChanged, this, &MainWindow::redrawPicker);
    connect(imgTiles_, &ImageView::mouseReleased, this, &MainWindow::pickerReleased);
    connect(imgTiles_, &ImageView::mouseMoved, this,
            [this](Qt::MouseButtons, QPoint position) { showPickerUnderMouse(position); });
    for (ImageView* view : {static_cast<ImageView*>(imgLevel_), imgTiles_}) {
        connect(view, &ImageView::zoomWheeled, this, [this, view](int steps, QPoint at) {
            if (view == static_cast<ImageView*>(imgLevel_)) {
                zoomAroundMouse(steps, at);
            } else {
                setZoom(zoom() + steps, WindowFit::Keep);
            }
        });
    }
}

void MainWindow::buildStatusBar() {
    statusPosition_ = new StatusTextLabel(this);
    statusPosition_->setObjectName(QStringLiteral("lblStatusPosition"));
    statusTool_ = new QLabel(this);
    statusTool_->setObjectName(QStringLiteral("lblStatusTool"));
    statusModified_ = new QLabel(this);
    statusModified_->setObjectName(QStringLiteral("lblStatusModified"));
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->addWidget(statusPosition_, 1);
    statusBar()->addPermanentWidget(statusTool_);
    statusBar()->addPermanentWidget(statusModified_);
    connect(imgTiles_, &ImageView::mouseLeft, statusPosition_, &QLabel::clear);
    showTool(tools_->currentToolIndex());
}

void MainWindow::connectDocument() {
    connect(&document_, &RomDocument::opened, this, &MainWindow::showRomState);
    connect(&document_, &RomDocument::closed, this, &MainWindow::showRomState);
    connect(&document_, &RomDocument::phaseChanged, this, &MainWindow::showPhaseCaption);
    connect(&document_, &RomDocument::cellsChanged, this, &MainWindow::redrawCells);
    connect(&document_, &RomDocument::sheetChanged, this, [this] {
        redrawLevel();
        redrawPicker();
        updatePickerTips();
        reserveStatusWidth();
    });
    connect(&document_, &RomDocument::modifiedChanged, this, &MainWindow::showModified);
}

void MainWindow::connectSettings() {
    // Whatever the views show follows the settings as they change, also when
    // a palette fell back to the built-in colours.
    connect(&settings_, &Settings::gridlineColourChanged, this, &MainWindow::redrawLevel);
    connect(&settings_, &Settings::coloursChanged, this,
            [this] { document_.rebuildBlockSheet(settings_.colours()); });
    connect(&settings_, &Settings::zoomChanged, this, &MainWindow::showZoom);
    connect(&settings_, &Settings::recentFilesChanged, this, [this] {
        updateRecentFiles();
        if (!document_.isOpen()) {
            startPage_->showRecentImages();
        }
    });
    connect(&settings_, &Settings::restorePointLimitsChanged, this,
            [this] { document_.setRestorePointSettings(settings_.restorePointSettings()); });
    connect(&settings_, &Settings::recoverySecondsChanged, this,
            [this](int seconds) { recovery_->configure(settings_.userDataDir(), seconds); });
}

void MainWindow::showRomState() {
    const bool open = document_.isOpen();
    imgLevel_->setVisible(open);
    imgTiles_->setVisible(open);
    for (QAction* action : {actSaveROM_,
                            actSaveAs_,
                            actRevert_,
                            actCloseROM_,
                            actCreateImport_,
                            actCreateExport_,
                            actCreateExportSaveState_,
                            tlbGridlines_,
                            actCreateJumpTo_,
                            actCreateStartingLives_,
                            actCopyPhase_,
                            actPastePhase_,
                            actExportPicture_,
                            actTestInEmulator_,
                            actCreatePatch_,
                            actApplyPatch_,
                            actRestorePoints_,
                            actSwapPhase_,
                            actExportPhases_,
                            actImportPhases_,
                            actCompareWith_}) {
        action->setEnabled(open);
    }
    enableEditCommands(open);
    if (!open) {
        statusPosition_->clear();
        startPage_->showRecentImages();
    }
    stkCentral_->setCurrentWidget(open ? viewsPage_ : static_cast<QWidget*>(startPage_));
}

void MainWindow::redrawLevel() {
    if (document_.isOpen()) {
        levelPicture_.draw(document_.grid(), document_.blockSheet(), showGridlines_,
                           settings_.gridlineColour());
        imgLevel_->setPicture(levelPicture_.image());
    }
}

void MainWindow::redrawCells(const QList<int>& cells) {
    if (!document_.isOpen()) {
        return;
    }
    // The tools name the cell under the mouse or cursor again themselves.
    imgLevel_->updatePicture(levelPicture_.image(),
                             levelPicture_.redrawCells(document_.grid(), cells));
}

void MainWindow::redrawPicker() {
    if (document_.isOpen()) {
        imgTiles_->setPicture(document_.pickerPicture(tools_->selectedBlock()));
    }
}

void MainWindow::showPhaseCaption(int phase) {
    setWindowTitle(PhaseTitle(phase));
}

void MainWindow::showStatus(const QString& text) {
    constexpr int kStatusMessageMilliseconds = 5000;
    statusBar()->showMessage(text, kStatusMessageMilliseconds);
}

void MainWindow::showChangedPhases(PhaseChangeReport& report) {
    if (const QString text = report.text(); !text.isEmpty()) {
        showStatus(text);
    }
}

void MainWindow::showModified(bool modified) {
    statusModified_->setText(modified ? tr("Modified") : QString());
}

void MainWindow::fitToViews() {
    const auto settle = [this] {
        // What the layouts knew is dropped: the views' sizes, the dock that
        // may be hiding at this moment.
        scrLevel_->setScrollBarRoom({});
        scrLevel_->updateGeometry();
        scrTiles_->updateGeometry();
        for (QWidget* page : {viewsPage_, static_cast<QWidget*>(startPage_)}) {
            page->layout()->invalidate();
            page->layout()->activate();
        }
        // A page the stack hides does not tell the window that its size
        // changed: the stack asks again.
        stkCentral_->updateGeometry();
        stkCentral_->layout()->invalidate();
        layout()->invalidate();
        layout()->activate();
    };
    const QScreen* shownOn = screen();
    settle();
    if (shownOn == nullptr) {
        resize(sizeHint());
        return;
    }
    // The window frame (known once a window manager framed the window) is
    // on the screen too.
    const QRect available = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = available.size() - frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto fitted = [&] {
        QSize size = sizeHint();
        // Where the level view is cut, a scroll bar takes room across it.
        if (size.height() > room.height()) {
            size.rwidth() += bar;
        }
        if (size.width() > room.width()) {
            size.rheight() += bar;
        }
        return size.boundedTo(room);
    };
    resize(fitted());
    QRect placed(pos(), size() + frame);
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    move(placed.topLeft());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    reserveScrollBarRoom();
}

void MainWindow::reserveScrollBarRoom() {
    const QLayout* views = viewsPage_->layout();
    const QMargins margins = views->contentsMargins();
    const QSize room =
        viewsPage_->size() -
        QSize(margins.left() + margins.right() + views->spacing() + scrTiles_->sizeHint().width(),
              margins.top() + margins.bottom());
    Qt::Orientations bars;
    if (room.height() < imgLevel_->height()) {
        bars |= Qt::Vertical;
    }
    if (room.width() < imgLevel_->width()) {
        bars |= Qt::Horizontal;
    }
    scrLevel_->setScrollBarRoom(bars);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        applyStartupSettings();
    }
}

void MainWindow::applyStartupSettings() {
    settings_.reloadPaletteList();
    const int zoomBefore = settings_.zoom();
    run([this] { settings_.loadOrCreate(); });
    showGridlines_ = settings_.enableGridlinesByDefault();
    tlbGridlines_->setChecked(showGridlines_);
    // What the file changed came through the settings' signals; what it left
    // at its default is applied here.
    updateRecentFiles();
    if (!document_.isOpen()) {
        startPage_->showRecentImages();
    }
    showZoom(settings_.zoom());
    if (settings_.zoom() != zoomBefore) {
        fitToViews();
    }
    document_.setRestorePointSettings(settings_.restorePointSettings());
    recovery_->configure(settings_.userDataDir(), settings_.recoverySeconds());
    // Asked once the window shows, before anything else is opened.
    QTimer::singleShot(0, this, [this] {
        recovery_->offerLeftRecoveries([this](const QString& path) {
            return maySetImageAside() && run([this, &path] { openImage(path); });
        });
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!maySetImageAside()) {
        event->ignore();
        return;
    }
    saveViewSettings();
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Each key event is handled once: where it is first delivered.
        QWidget* receiver = focusWidget() != nullptr ? focusWidget() : this;
        if (widget != nullptr && widget == receiver && widget->window() == this) {
            if (press) {
                keyPressed(key->key(), key->modifiers(), key->isAutoRepeat(), key->timestamp());
            } else {
                keyReleased(key->key(), key->isAutoRepeat(), key->timestamp());
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace brickyard
