#include "app/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "app/commands/ComparisonCommands.h"
#include "app/commands/DescriptionCommands.h"
#include "app/commands/DialogCommands.h"
#include "app/commands/EditCommands.h"
#include "app/commands/FileCommands.h"
#include "app/commands/PhaseCommands.h"
#include "app/commands/PlayAndShareCommands.h"
#include "app/commands/ShortcutScheme.h"
#include "app/commands/ViewCommands.h"
#include "app/common/CommandGuard.h"
#include "app/common/DesktopCentre.h"
#include "app/common/Prompts.h"
#include "app/common/Translations.h"
#include "app/common/WindowTitles.h"
#include "app/services/ImageWatcher.h"
#include "app/services/RecoveryController.h"
#include "app/tools/AbstractTool.h"
#include "app/tools/ToolManager.h"
#include "app/views/Icons.h"
#include "app/views/ImageView.h"
#include "app/views/LevelView.h"
#include "app/views/MarkedTypes.h"
#include "app/views/MessageStatusBar.h"
#include "app/views/PhasesDock.h"
#include "app/views/ProblemsDock.h"
#include "app/views/StartPage.h"
#include "app/views/StatisticsDock.h"
#include "app/views/StatusTextLabel.h"
#include "app/views/ViewScrollArea.h"
#include "app/views/Zoomable.h"
#include "app/window/WindowKeys.h"
#include "core/document/DocumentStatistics.h"
#include "core/graphics/CellGeometry.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/Settings.h"

namespace brickyard {

MainWindow::MainWindow(Settings& settings, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      settings_(settings), prompts_(prompts), exitProgram_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("frmWreckingCrew"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(ProgramIcon());
    // The toolbar holds commands found nowhere else: it cannot be hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    buildViews();
    buildCommands();
    buildMenus();
    // Every command made: the user's keys apply from here on.
    shortcutScheme_ = new ShortcutScheme(settings_, this);
    shortcutScheme_->takeActions(findChildren<QAction*>());
    dialogCommands_->setShortcutScheme(*shortcutScheme_);
    buildToolbar();
    buildStatusBar();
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
    new WindowKeys(*this, document_, *tools_);
}

MainWindow::~MainWindow() {
    // The window may be destroyed while shown: hiding the panel then must not
    // reach back into a window that is half gone.
    disconnect(phasesDock_, nullptr, viewCommands_, nullptr);
}

bool MainWindow::run(const std::function<void()>& command) {
    return RunCommand(prompts_, this, command);
}

void MainWindow::openRomFile(const QString& path) {
    fileCommands_->askAndOpenImage(path);
}

void MainWindow::setDocumentsFolder(const QString& folder) {
    fileCommands_->setDocumentsFolder(folder);
}

void MainWindow::buildCommands() {
    // Made in the order of the menus, which is the order Keyboard Shortcuts
    // lists them in.
    fileCommands_ = new FileCommands(document_, settings_, prompts_, *tools_, *this);
    descriptionCommands_ = new DescriptionCommands(document_, settings_, prompts_, *tools_, *this);
    connect(fileCommands_, &FileCommands::exitRequested, this, [this] {
        saveViewSettings();
        exitProgram_();
    });
    connect(startPage_, &StartPage::openImageRequested, fileCommands_,
            &FileCommands::chooseAndOpenImage);
    connect(startPage_, &StartPage::demoRequested, fileCommands_, &FileCommands::openDemo);
    connect(startPage_, &StartPage::recentImageRequested, fileCommands_,
            &FileCommands::askAndOpenImage);
    dialogCommands_ = new DialogCommands(document_, settings_, prompts_, *this);
    editCommands_ = new EditCommands(document_, prompts_, *tools_, *this);
    connect(editCommands_, &EditCommands::toolShown, this, &MainWindow::showTool);
    phaseCommands_ = new PhaseCommands(document_, prompts_, *tools_, *imgLevel_, *this);
    playAndShare_ = new PlayAndShareCommands(document_, settings_, prompts_, *this);
    comparison_ = new ComparisonCommands(document_, prompts_, *phasesDock_, *imgLevel_, *this);
    viewCommands_ = new ViewCommands(document_, settings_, prompts_, *zoom_, *phasesDock_, *this);
    connect(viewCommands_, &ViewCommands::gridlinesToggled, this, &MainWindow::redrawLevel);
    connect(viewCommands_, &ViewCommands::windowFitRequested, this, &MainWindow::fitToViews);
    const QList<CommandGroup*> groups = {fileCommands_, descriptionCommands_, dialogCommands_,
                                         editCommands_, phaseCommands_,       playAndShare_,
                                         comparison_,   viewCommands_};
    for (CommandGroup* group : groups) {
        connect(group, &CommandGroup::status, this, &MainWindow::showStatus);
        imageActions_.append(group->imageActions());
    }
}

void MainWindow::buildMenus() {
    const FileCommands::Actions& files = fileCommands_->actions();
    const DialogCommands::Actions& dialogs = dialogCommands_->actions();
    const EditCommands::Actions& edits = editCommands_->actions();
    const PhaseCommands::Actions& phases = phaseCommands_->actions();
    const PlayAndShareCommands::Actions& play = playAndShare_->actions();
    const ComparisonCommands::Actions& compare = comparison_->actions();
    const ViewCommands::Actions& views = viewCommands_->actions();
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({files.open, files.save, files.saveAs, files.revert});
    file->addMenu(fileCommands_->recentMenu());
    file->addAction(files.close);
    file->addAction(descriptionCommands_->chooseAction());
    file->addSeparator();
    file->addActions({views.exportPicture, play.createPatch, play.applyPatch, dialogs.restorePoints,
                      compare.compareWith, phases.exportPhases, phases.importPhases});
    file->addSeparator();
    file->addAction(dialogs.preferences);
    file->addSeparator();
    file->addAction(files.exit);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({edits.undo, edits.redo});
    edit->addSeparator();
    edit->addActions(
        {edits.cutCells, edits.copy, phases.paste, phases.pasteInPlace, edits.deleteCells});
    edit->addSeparator();
    edit->addActions({edits.selectAll, edits.selectNone, edits.invertSelection});
    edit->addSeparator();
    edit->addActions({edits.flipHorizontal, edits.flipVertical, edits.replaceBlockType});
    edit->addSeparator();
    edit->addActions({phases.swap, dialogs.jumpTo, dialogs.startingLives});
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addActions({views.showPhases, statisticsDock_->toggleViewAction(),
                      problemsDock_->toggleViewAction(), views.gridlines});
    view->addSeparator();
    view->addActions({views.zoomIn, views.zoomOut, views.actualSize, views.fitToWindow});
    view->addSeparator();
    view->addActions({compare.next, compare.previous, compare.stop});
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->addActions(edits.tools);
    tools->addSeparator();
    tools->addActions({dialogs.importLevel, dialogs.exportLevel, dialogs.exportSaveState});
    tools->addSeparator();
    tools->addAction(play.testInEmulator);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addActions({dialogs.guide, dialogs.shortcuts});
    help->addSeparator();
    help->addAction(dialogs.about);

    // F10 opens the first menu, as on the desktops that have no Alt key
    // convention for it.
    auto* openMenuBar = new QAction(tr("Open the Menu Bar"), this);
    openMenuBar->setObjectName(QStringLiteral("actMenuBar"));
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenuBar, &QAction::triggered, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        if (!menus.isEmpty()) {
            menuBar()->setActiveAction(menus.constFirst());
        }
    });
    AddWindowAction(*this, openMenuBar);
}

void MainWindow::buildToolbar() {
    const FileCommands::Actions& files = fileCommands_->actions();
    const DialogCommands::Actions& dialogs = dialogCommands_->actions();
    QToolBar* toolbar = addToolBar(QStringLiteral("tlbToolbar"));
    toolbar->setObjectName(QStringLiteral("tlbToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setEnabled(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->addActions({files.open, files.save, files.close});
    toolbar->addSeparator();
    toolbar->addActions(
        {dialogs.jumpTo, viewCommands_->actions().gridlines, dialogs.startingLives});
    toolbar->addSeparator();
    toolbar->addActions(editCommands_->actions().tools);
    toolbar->addSeparator();
    toolbar->addAction(playAndShare_->actions().testInEmulator);
}

void MainWindow::buildViews() {
    stkCentral_ = new QStackedWidget(this);
    stkCentral_->setObjectName(QStringLiteral("stkCentral"));
    startPage_ = new StartPage(settings_, stkCentral_);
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

    zoom_ = new Zoomable(settings_, *imgLevel_, *imgTiles_, *scrLevel_, *stkCentral_, this);

    phasesDock_ = new PhasesDock(document_, this);
    addDockWidget(Qt::RightDockWidgetArea, phasesDock_);
    phasesDock_->hide();
    buildStatisticsDocks();

    tools_ = new ToolManager(document_, this);
    imgLevel_->setTools(*tools_);
    // Assistive technology reads each cell as the status bar names it.
    imgLevel_->setCellText([this](QPoint cell) { return cellText(cell); });
    connect(tools_, &ToolManager::reportedCellChanged, this, &MainWindow::showCell);
    connect(tools_, &ToolManager::status, this, &MainWindow::showStatus);
    connect(tools_, &ToolManager::selectedBlockChanged, this, &MainWindow::redrawPicker);
    connect(imgTiles_, &ImageView::mouseReleased, this, &MainWindow::pickerReleased);
    connect(imgTiles_, &ImageView::mouseMoved, this,
            [this](Qt::MouseButtons, QPoint position) { showPickerUnderMouse(position); });
}

void MainWindow::buildStatisticsDocks() {
    // Both panels read the counts one object keeps, and outline cells through
    // one owner of the outline.
    auto* statistics = new DocumentStatistics(document_, this);
    auto* marks = new MarkedTypes(document_, *imgLevel_, this);
    statisticsDock_ = new StatisticsDock(*statistics, document_, *marks, this);
    problemsDock_ = new ProblemsDock(*statistics, document_, *marks, this);
    for (QDockWidget* dock :
         {static_cast<QDockWidget*>(statisticsDock_), static_cast<QDockWidget*>(problemsDock_)}) {
        addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->hide();
        connect(dock->toggleViewAction(), &QAction::triggered, this, &MainWindow::fitToViews);
    }
    connect(problemsDock_, &ProblemsDock::brokenPhasesChanged, phasesDock_,
            &PhasesDock::showBrokenPhases);
}

void MainWindow::buildStatusBar() {
    statusPosition_ = new StatusTextLabel(this);
    statusPosition_->setObjectName(QStringLiteral("lblStatusPosition"));
    statusTool_ = new QLabel(this);
    statusTool_->setObjectName(QStringLiteral("lblStatusTool"));
    statusModified_ = new QLabel(this);
    statusModified_->setObjectName(QStringLiteral("lblStatusModified"));
    setStatusBar(new MessageStatusBar(this));
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->addWidget(statusPosition_, 1);
    statusBar()->addPermanentWidget(statusTool_);
    statusBar()->addPermanentWidget(statusModified_);
    statusBar()->addPermanentWidget(comparison_->statusLabel());
    statusBar()->addPermanentWidget(descriptionCommands_->statusLabel());
    statusBar()->addPermanentWidget(viewCommands_->zoomButton());
    connect(imgTiles_, &ImageView::mouseLeft, statusPosition_, &QLabel::clear);
}

void MainWindow::showTool() {
    statusTool_->setText(document_.isOpen() ? tools_->currentTool().name() : QString());
}

void MainWindow::connectDocument() {
    connect(&document_, &RomDocument::opened, this, &MainWindow::showRomState);
    connect(&document_, &RomDocument::closed, this, &MainWindow::showRomState);
    // The caption names the image and the phase on screen.
    for (const auto signal : {&RomDocument::opened, &RomDocument::closed, &RomDocument::saved}) {
        connect(&document_, signal, this, &MainWindow::showCaption);
    }
    connect(&document_, &RomDocument::phaseChanged, this, &MainWindow::showCaption);
    connect(&document_, &RomDocument::cellsChanged, this, &MainWindow::redrawCells);
    connect(&document_, &RomDocument::cellsChanged, imgLevel_, &LevelView::cellTextsChanged);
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
    connect(&settings_, &Settings::recentFilesChanged, this, [this] {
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
    for (QAction* action : std::as_const(imageActions_)) {
        action->setEnabled(open);
    }
    showTool();
    if (!open) {
        statusPosition_->clear();
        startPage_->showRecentImages();
    }
    stkCentral_->setCurrentWidget(open ? viewsPage_ : static_cast<QWidget*>(startPage_));
}

void MainWindow::redrawLevel() {
    if (document_.isOpen()) {
        levelPicture_.draw(document_.grid(), document_.blockSheet(), gridlinesShown(),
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

void MainWindow::showCaption() {
    setWindowTitle(document_.isOpen()
                       ? DocumentTitle(document_.fileName(), document_.currentPhase())
                       : kApplicationTitle);
    setWindowModified(document_.isOpen() && document_.isModified());
}

void MainWindow::showStatus(const QString& text) {
    constexpr int kStatusMessageMilliseconds = 5000;
    statusBar()->showMessage(text, kStatusMessageMilliseconds);
}

void MainWindow::showModified(bool modified) {
    statusModified_->setText(modified ? tr("Modified") : QString());
    setWindowModified(modified);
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
    // The layouts may resize the window as they settle: that is no size the
    // user gave.
    fitting_ = true;
    settle();
    if (shownOn == nullptr) {
        resize(sizeHint());
        fitting_ = false;
        fittedSize_ = size();
        return;
    }
    // The window frame (known once a window manager framed the window) is
    // on the screen too.
    const QRect available = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = available.size() - frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto fitted = [&] {
        QSize size = sizeHint().expandedTo(userSize_.value_or(QSize()));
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
    fitting_ = false;
    fittedSize_ = size();
    QRect placed(pos(), size() + frame);
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    move(placed.topLeft());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A size the window did not fit itself to came from the user (or the
    // desktop on their behalf), unless the layouts only grew the window to
    // hold what they hold (the Phases panel shown).
    const bool grownToMinimum = event->size() == event->oldSize().expandedTo(minimumSizeHint());
    if (shown_ && !fitting_ && !grownToMinimum && event->size() != fittedSize_) {
        userSize_ = event->size();
    }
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

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile()) {
        return {};
    }
    return data->urls().first().toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    openRomFile(path);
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
    const int zoomBefore = zoom();
    run([this] { settings_.loadOrCreate(); });
    // What the file changed came through the settings' signals: the views
    // already show its zoom.
    viewCommands_->setGridlinesShown(settings_.enableGridlinesByDefault());
    if (zoom() != zoomBefore) {
        fitToViews();
    }
    document_.setRestorePointSettings(settings_.restorePointSettings());
    recovery_->configure(settings_.userDataDir(), settings_.recoverySeconds());
    // Asked once the window shows, before anything else is opened.
    QTimer::singleShot(0, this, [this] {
        recovery_->offerLeftRecoveries([this](const QString& path) {
            return fileCommands_->maySetImageAside() &&
                   run([this, &path] { fileCommands_->openAndRemember(path); });
        });
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!fileCommands_->maySetImageAside()) {
        event->ignore();
        return;
    }
    saveViewSettings();
    QMainWindow::closeEvent(event);
}

bool MainWindow::gridlinesShown() const {
    return viewCommands_->gridlinesShown();
}

int MainWindow::zoom() const {
    return zoom_->scale();
}

void MainWindow::saveViewSettings() {
    // The zoom is kept in memory as it changes and written once here.
    run([this] { settings_.save(); });
}

int MainWindow::selectedBlock() const {
    return tools_->selectedBlock();
}

void MainWindow::pickerReleased(Qt::MouseButton, QPoint position) {
    if (const std::optional<int> type = PickerBlockAt(position)) {
        tools_->selectBlock(*type);
    }
}

// The status bar names what lies under the mouse only inside a view, not in
// the band around it that editing still counts.
void MainWindow::showCell(std::optional<QPoint> cell) {
    if (!document_.isOpen() || !cell) {
        statusPosition_->clear();
        imgLevel_->setAccessibleDescription(QString());
        return;
    }
    const QString text = cellText(*cell);
    statusPosition_->setText(text);
    imgLevel_->setAccessibleDescription(text);
}

QString MainWindow::cellText(QPoint cell) const {
    if (!document_.isOpen()) {
        return {};
    }
    // One pass over the pattern: this runs on every step of a drag.
    return tr("Row %1, Column %2: %3")
        .arg(QString::number(cell.y() + 1), QString::number(cell.x() + 1),
             blockTypeText(document_.cellType(cell)));
}

void MainWindow::showPickerUnderMouse(QPoint position) {
    const std::optional<int> type = PickerBlockAt(position);
    if (!document_.isOpen() || position.x() < 0 || position.y() < 0 || !type) {
        statusPosition_->clear();
        return;
    }
    QString text = blockTypeText(*type);
    text[0] = text[0].toUpper();
    statusPosition_->setText(text);
}

QString MainWindow::blockTypeText(int type) const {
    const QString name =
        document_.isOpen() && type >= 0 && type < kBlockTypes
            ? BlockName(document_.layout().BlockTable[static_cast<std::size_t>(type)],
                        EditorLanguage())
            : QString();
    return name.isEmpty() ? tr("block type %1").arg(type)
                          : tr("block type %1 (%2)").arg(type).arg(name);
}

void MainWindow::updatePickerTips() {
    QStringList tips;
    for (int type = 0; type < kBlockTypes; ++type) {
        const QString key = type < 10 ? QString::number(type) : QString(QChar(u'A' + type - 10));
        QString text = blockTypeText(type);
        text[0] = text[0].toUpper();
        tips.append(tr("%1 (key %2)").arg(text, key));
    }
    imgTiles_->setCellToolTips(QSize(kCellWidth, kCellHeight), tips);
}

void MainWindow::reserveStatusWidth() {
    // The widest text the position label shows, so that it is never cut,
    // whatever the zoom: the window is at least this wide.
    const QFontMetrics metrics = statusPosition_->fontMetrics();
    int widest = 0;
    for (int type = 0; type < kBlockTypes; ++type) {
        const QString text =
            tr("Row %1, Column %2: %3").arg(kGridRows).arg(kGridColumns).arg(blockTypeText(type));
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // A fixed size also spares the status bar a new layout, and with it a
    // repaint of all of it, each time the text changes; a filled background
    // spares it the repaint under the text.
    statusPosition_->setAutoFillBackground(true);
    statusPosition_->setFixedSize(widest + 2 * statusPosition_->margin() +
                                      metrics.horizontalAdvance(QLatin1Char(' ')),
                                  statusPosition_->sizeHint().height());
}

} // namespace brickyard
