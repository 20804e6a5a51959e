#include "app/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

#include "app/common/CommandGuard.h"
#include "app/common/DesktopCentre.h"
#include "app/common/Prompts.h"
#include "app/common/WindowTitles.h"
#include "app/controls/ThemeOwnerGuard.h"
#include "app/window/Icons.h"
#include "app/window/ImageView.h"
#include "app/window/PhasesDock.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/Settings.h"

namespace brickyard {

MainWindow::MainWindow(Settings& settings, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings), prompts_(prompts), exitProgram_([] { QCoreApplication::exit(0); }),
      zoom_(Settings::kDefaultZoom) {
    setObjectName(QStringLiteral("frmWreckingCrew"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(ProgramIcon());
    // The toolbar holds commands found nowhere else: it cannot be hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    new ThemeOwnerGuard(this);
    buildActions();
    buildMenus();
    buildToolbar();
    buildViews();
    buildStatusBar();
    buildComparison();
    connectDocument();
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
    actOpenROM_ = makeAction("actOpenROM", tr("Open ROM"), &MainWindow::openRom);
    actOpenROM_->setIcon(CommandIcon(IconKind::Open));
    actOpenROM_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actSaveROM_ = makeAction("actSaveROM", tr("Save ROM"), &MainWindow::saveRom);
    actSaveROM_->setIcon(CommandIcon(IconKind::Save));
    actSaveROM_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actCloseROM_ = makeAction("actCloseROM", tr("Close ROM"), &MainWindow::closeRom);
    actCloseROM_->setIcon(CommandIcon(IconKind::Close));
    actCloseROM_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    actCreateJumpTo_ = makeAction("actCreateJumpTo", tr("Jump To"), &MainWindow::showJumpTo);
    actCreateJumpTo_->setIcon(CommandIcon(IconKind::JumpTo));
    actCreateStartingLives_ = makeAction("actCreateStartingLives", tr("Starting Lives Editor"),
                                         &MainWindow::showStartingLives);
    actCreateStartingLives_->setIcon(CommandIcon(IconKind::StartingLives));
    actCreateImport_ =
        makeAction("actCreateImport", tr("Import Level.."), &MainWindow::importLevel);
    actCreateImport_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    actCreateExport_ =
        makeAction("actCreateExport", tr("Export Level.."), &MainWindow::exportLevel);
    actCreateExport_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    actCreateExportSaveState_ = makeAction("actCreateExportSaveState", tr("Export SaveState"),
                                           &MainWindow::exportSaveState);
    actCreateExportSaveState_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actCreatePreferences_ =
        makeAction("actCreatePreferences", tr("Preferences"), &MainWindow::showPreferences);
    actCreatePreferences_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actCreateAbout_ = makeAction("actCreateAbout", tr("About.."), &MainWindow::showAbout);
    mnuExit_ = makeAction("mnuExit", tr("Exit"), &MainWindow::exit);
    mnuExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    tlbGridlines_ = makeAction("tlbGridlines", QString(), &MainWindow::toggleGridlines);
    tlbGridlines_->setIcon(CommandIcon(IconKind::Gridlines));
    tlbGridlines_->setToolTip(tr("Show Gridlines"));
    tlbGridlines_->setCheckable(true);

    QUndoStack* stack = document_.undoStack();
    actUndo_ = stack->createUndoAction(this, tr("Undo"));
    actUndo_->setObjectName(QStringLiteral("actUndo"));
    actUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actRedo_ = stack->createRedoAction(this, tr("Redo"));
    actRedo_->setObjectName(QStringLiteral("actRedo"));
    actRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    actCopyPhase_ = makeAction("actCopyPhase", tr("Copy Phase"), &MainWindow::copyPhase);
    actCopyPhase_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    actPastePhase_ = makeAction("actPastePhase", tr("Paste Phase"), &MainWindow::pastePhase);
    actPastePhase_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    actExportPicture_ =
        makeAction("actExportPicture", tr("Export Picture..."), &MainWindow::exportPicture);
    actTestInEmulator_ =
        makeAction("actTestInEmulator", tr("Test Phase in Emulator"), &MainWindow::testInEmulator);
    actTestInEmulator_->setIcon(CommandIcon(IconKind::TestInEmulator));
    actTestInEmulator_->setShortcut(QKeySequence(Qt::Key_F5));
    actCreatePatch_ = makeAction("actCreatePatch", tr("Create Patch..."), &MainWindow::createPatch);
    actApplyPatch_ = makeAction("actApplyPatch", tr("Apply Patch..."), &MainWindow::applyPatch);
    actSwapPhase_ =
        makeAction("actSwapPhase", tr("Swap Phase With..."), &MainWindow::swapPhaseWith);
    actCompareWith_ = makeAction("actCompareWith", tr("Compare With..."), &MainWindow::compareWith);
    actNextDifference_ =
        makeAction("actNextDifference", tr("Next Difference"), &MainWindow::nextDifference);
    actNextDifference_->setShortcut(QKeySequence(Qt::Key_F8));
    actPreviousDifference_ = makeAction("actPreviousDifference", tr("Previous Difference"),
                                        &MainWindow::previousDifference);
    actPreviousDifference_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    actStopComparing_ =
        makeAction("actStopComparing", tr("Stop Comparing"), &MainWindow::stopComparing);
    actExportPhases_ =
        makeAction("actExportPhases", tr("Export Phases..."), &MainWindow::exportPhases);
    actImportPhases_ =
        makeAction("actImportPhases", tr("Import Phases..."), &MainWindow::importPhases);
    actShowPhases_ = new QAction(tr("Phases"), this);
    actShowPhases_->setObjectName(QStringLiteral("actShowPhases"));
    actShowPhases_->setCheckable(true);
    actShowPhases_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(actShowPhases_, &QAction::toggled, this, &MainWindow::togglePhasesDock);

    actZoomIn_ = makeAction("actZoomIn", tr("Zoom In"), &MainWindow::zoomIn);
    actZoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    actZoomOut_ = makeAction("actZoomOut", tr("Zoom Out"), &MainWindow::zoomOut);
    actZoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actActualSize_ = makeAction("actActualSize", tr("Actual Size"), &MainWindow::actualSize);
    actActualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    // Shortcuts work whatever part of the window has the focus.
    for (QAction* action : findChildren<QAction*>()) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("File"));
    file->addAction(actOpenROM_);
    file->addAction(actSaveROM_);
    mnuRecent_ = file->addMenu(tr("Open Recent"));
    mnuRecent_->setObjectName(QStringLiteral("mnuRecent"));
    // Built as it opens, so a file that went away shows disabled.
    connect(mnuRecent_, &QMenu::aboutToShow, this, &MainWindow::updateRecentFiles);
    file->addAction(actCloseROM_);
    file->addSeparator();
    file->addAction(actExportPicture_);
    file->addAction(actCreatePatch_);
    file->addAction(actApplyPatch_);
    file->addAction(actCompareWith_);
    file->addAction(actExportPhases_);
    file->addAction(actImportPhases_);
    file->addSeparator();
    file->addAction(actCreatePreferences_);
    file->addSeparator();
    file->addAction(mnuExit_);
    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    edit->addAction(actUndo_);
    edit->addAction(actRedo_);
    edit->addSeparator();
    edit->addAction(actCopyPhase_);
    edit->addAction(actPastePhase_);
    edit->addAction(actSwapPhase_);
    QMenu* view = menuBar()->addMenu(tr("View"));
    view->addAction(actShowPhases_);
    view->addSeparator();
    view->addAction(actZoomIn_);
    view->addAction(actZoomOut_);
    view->addAction(actActualSize_);
    view->addSeparator();
    view->addAction(actNextDifference_);
    view->addAction(actPreviousDifference_);
    view->addAction(actStopComparing_);
    QMenu* tools = menuBar()->addMenu(tr("Tools"));
    tools->addAction(actCreateImport_);
    tools->addAction(actCreateExport_);
    tools->addAction(actCreateExportSaveState_);
    tools->addSeparator();
    tools->addAction(actTestInEmulator_);
    QMenu* help = menuBar()->addMenu(tr("Help"));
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
    toolbar->addAction(actTestInEmulator_);
}

void MainWindow::buildViews() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(1, 0, 5, 5);
    layout->setSpacing(7);
    imgLevel_ = new ImageView(QSize(kLevelWidth, kLevelHeight), zoom_, central);
    imgLevel_->setObjectName(QStringLiteral("imgLevel"));
    imgTiles_ = new ImageView(QSize(kPickerWidth, kPickerHeight), zoom_, central);
    imgTiles_->setObjectName(QStringLiteral("imgTiles"));
    for (ImageView* view : {imgLevel_, imgTiles_}) {
        // Hidden views keep their place, so the window never changes size.
        QSizePolicy policy = view->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        view->setSizePolicy(policy);
        layout->addWidget(view, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    setCentralWidget(central);

    phasesDock_ = new PhasesDock(document_, this);
    addDockWidget(Qt::RightDockWidgetArea, phasesDock_);
    phasesDock_->hide();
    // The dock's own close button unchecks the menu entry.
    connect(phasesDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && actShowPhases_->isChecked() && !isMinimized() && isVisible()) {
            actShowPhases_->setChecked(false);
        }
    });

    connect(imgLevel_, &ImageView::mousePressed, this, &MainWindow::levelPressed);
    connect(imgLevel_, &ImageView::mouseMoved, this, &MainWindow::levelMoved);
    connect(imgLevel_, &ImageView::mouseReleased, this, &MainWindow::levelReleased);
    connect(imgTiles_, &ImageView::mouseReleased, this, &MainWindow::pickerReleased);
    connect(imgTiles_, &ImageView::mouseMoved, this,
            [this](Qt::MouseButtons, QPoint position) { showPickerUnderMouse(position); });
}

void MainWindow::buildStatusBar() {
    statusPosition_ = new QLabel(this);
    statusPosition_->setObjectName(QStringLiteral("lblStatusPosition"));
    statusModified_ = new QLabel(this);
    statusModified_->setObjectName(QStringLiteral("lblStatusModified"));
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusPosition_, 1);
    statusBar()->addPermanentWidget(statusModified_);
    for (ImageView* view : {imgLevel_, imgTiles_}) {
        connect(view, &ImageView::mouseLeft, statusPosition_, &QLabel::clear);
    }
}

void MainWindow::connectDocument() {
    connect(&document_, &RomDocument::opened, this, &MainWindow::showRomState);
    connect(&document_, &RomDocument::closed, this, &MainWindow::showRomState);
    connect(&document_, &RomDocument::phaseChanged, this, &MainWindow::showPhaseCaption);
    connect(&document_, &RomDocument::cellsChanged, this, &MainWindow::redrawLevel);
    connect(&document_, &RomDocument::sheetChanged, this, [this] {
        redrawLevel();
        redrawPicker();
    });
    connect(&document_, &RomDocument::modifiedChanged, this, &MainWindow::showModified);
}

void MainWindow::showRomState() {
    const bool open = document_.isOpen();
    imgLevel_->setVisible(open);
    imgTiles_->setVisible(open);
    for (QAction* action :
         {actSaveROM_, actCloseROM_, actCreateImport_, actCreateExport_, actCreateExportSaveState_,
          tlbGridlines_, actCreateJumpTo_, actCreateStartingLives_, actCopyPhase_, actPastePhase_,
          actExportPicture_, actTestInEmulator_, actCreatePatch_, actApplyPatch_, actSwapPhase_,
          actExportPhases_, actImportPhases_, actCompareWith_}) {
        action->setEnabled(open);
    }
    if (!open) {
        statusPosition_->clear();
    }
}

void MainWindow::redrawLevel() {
    if (document_.isOpen()) {
        imgLevel_->setPicture(document_.levelPicture(showGridlines_, settings_.gridlineColour));
    }
}

void MainWindow::redrawPicker() {
    if (document_.isOpen()) {
        imgTiles_->setPicture(document_.pickerPicture(selectedBlock_));
    }
}

void MainWindow::showPhaseCaption(int phase) {
    setWindowTitle(PhaseTitle(phase));
}

void MainWindow::showStatus(const QString& text) {
    constexpr int kStatusMessageMilliseconds = 5000;
    statusBar()->showMessage(text, kStatusMessageMilliseconds);
}

void MainWindow::showModified(bool modified) {
    statusModified_->setText(modified ? tr("Modified") : QString());
}

void MainWindow::fitToViews() {
    // The views are fixed in size; the window takes exactly what they,
    // the menu, the toolbar and the status bar need.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The dock may be hiding at this moment: what the layouts knew of it is
    // dropped first.
    centralWidget()->layout()->invalidate();
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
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
    run([this] { settings_.loadOrCreate(); });
    showGridlines_ = settings_.enableGridlinesByDefault;
    tlbGridlines_->setChecked(showGridlines_);
    setZoom(settings_.zoom);
    updateRecentFiles();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!maySetImageAside()) {
        event->ignore();
        return;
    }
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
