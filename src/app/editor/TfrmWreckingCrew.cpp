/*
 * Builds the main window, connects its actions and views to their handlers, and redraws the views
 * from the document. Control runs one way: a handler changes the document, then asks for a fresh
 * picture or caption. The settings are loaded when the window is first shown, not while it is
 * constructed, and the palette list and block sheet are released when it closes. Key releases come
 * in through a filter on the whole application, which narrows them down to this window before
 * paging sees them.
 */
#include "app/editor/TfrmWreckingCrew.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include "app/controls/WinXPTheme.h"
#include "app/editor/CommandGuard.h"
#include "app/editor/Icons.h"
#include "app/editor/ImageView.h"
#include "app/editor/Prompts.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

// Each view is its picture's size times the scale, so a picture pixel covers 2 x 2 view pixels and
// no scrolling is needed.
constexpr QSize kLevelViewSize(kLevelWidth* ImageView::kScale, kLevelHeight* ImageView::kScale);
constexpr QSize kPickerViewSize(kPickerWidth* ImageView::kScale, kPickerHeight* ImageView::kScale);

} // namespace

// Naming the window hints one by one leaves out the minimize and maximize buttons. The settings
// and prompts are held by reference and must outlive the window.
TfrmWreckingCrew::TfrmWreckingCrew(const QString& programDir, Settings& settings, Prompts& prompts,
                                   QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      exitProgram([] { QCoreApplication::exit(0); }), programDir_(programDir), settings_(settings),
      prompts_(prompts) {
    setObjectName(QStringLiteral("frmWreckingCrew"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(ProgramIcon());
    WinXPTheme = new TWinXPTheme(this);
    // The order matters, because the action and view pointers are null until their build step has
    // run: the menu and toolbar take the actions, and showRomState touches both actions and views.
    buildActions();
    buildMenu();
    buildToolbar();
    buildViews();
    showRomState();

    // The window fits its views and keeps its size.
    adjustSize();
    // The views are already hidden here, yet the size hint still counts them because they retain
    // their space.
    setFixedSize(sizeHint());
    if (const QScreen* desktop = screen()) {
        // rect() starts at 0,0, so its centre is half the window. On a free area of 1920 x 1040 at
        // the origin, with centre 959,519, a 600 x 500 window with centre 299,249 moves to
        // 660,270.
        move(desktop->availableGeometry().center() - rect().center());
    }
    // Key preview: releases reach the paging handler whatever has the focus.
    qApp->installEventFilter(this);
}

TfrmWreckingCrew::~TfrmWreckingCrew() = default;

bool TfrmWreckingCrew::run(const std::function<void()>& command) {
    return RunCommand(prompts_, this, command);
}

void TfrmWreckingCrew::buildActions() {
    const auto make = [this](const char* name, const QString& caption, const QString& category,
                             void (TfrmWreckingCrew::*handler)()) {
        // The window is the parent, which both owns the action and lets findChildren find it at
        // the end of this method.
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setData(category);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const QString misc = QStringLiteral("Misc");
    const QString form = QStringLiteral("Form");
    actOpenROM = make("actOpenROM", tr("Open ROM"), misc, &TfrmWreckingCrew::actOpenROMExecute);
    actOpenROM->setIcon(CommandIcon(IconKind::Open));
    actOpenROM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actSaveROM = make("actSaveROM", tr("Save ROM"), misc, &TfrmWreckingCrew::actSaveROMExecute);
    actSaveROM->setIcon(CommandIcon(IconKind::Save));
    actSaveROM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actCloseROM = make("actCloseROM", tr("Close ROM"), misc, &TfrmWreckingCrew::actCloseROMExecute);
    actCloseROM->setIcon(CommandIcon(IconKind::Close));
    actCloseROM->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    actCreateJumpTo =
        make("actCreateJumpTo", tr("Jump To"), form, &TfrmWreckingCrew::actCreateJumpToExecute);
    actCreateJumpTo->setIcon(CommandIcon(IconKind::JumpTo));
    actCreateStartingLives = make("actCreateStartingLives", tr("Starting Lives Editor"), form,
                                  &TfrmWreckingCrew::actCreateStartingLivesExecute);
    actCreateStartingLives->setIcon(CommandIcon(IconKind::StartingLives));
    actCreateImport = make("actCreateImport", tr("Import Level.."), form,
                           &TfrmWreckingCrew::actCreateImportExecute);
    actCreateImport->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    actCreateExport = make("actCreateExport", tr("Export Level.."), form,
                           &TfrmWreckingCrew::actCreateExportExecute);
    actCreateExport->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    actCreateExportSaveState = make("actCreateExportSaveState", tr("Export SaveState"), form,
                                    &TfrmWreckingCrew::actCreateExportSaveStateExecute);
    actCreateExportSaveState->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actCreatePreferences = make("actCreatePreferences", tr("Preferences"), form,
                                &TfrmWreckingCrew::actCreatePreferencesExecute);
    actCreatePreferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actCreateAbout =
        make("actCreateAbout", tr("About.."), form, &TfrmWreckingCrew::actCreateAboutExecute);
    mnuExit = make("mnuExit", tr("Exit"), QString(), &TfrmWreckingCrew::mnuExitClick);
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    tlbGridlines = new QAction(CommandIcon(IconKind::Gridlines), QString(), this);
    tlbGridlines->setObjectName(QStringLiteral("tlbGridlines"));
    tlbGridlines->setToolTip(tr("Show Gridlines"));
    tlbGridlines->setCheckable(true);
    // triggered comes from the user and not from setChecked, so the code can set the check mark
    // without starting the handler again.
    connect(tlbGridlines, &QAction::triggered, this, &TfrmWreckingCrew::tlbGridlinesClick);

    // Shortcuts work whatever part of the window has the focus.
    for (QAction* action : findChildren<QAction*>()) {
        // The loop has to stay behind the last action made, since findChildren sees only those
        // that already exist.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void TfrmWreckingCrew::buildMenu() {
    QMenu* file = menuBar()->addMenu(tr("File"));
    file->addAction(actOpenROM);
    file->addAction(actSaveROM);
    file->addAction(actCloseROM);
    file->addSeparator();
    file->addAction(actCreatePreferences);
    file->addSeparator();
    file->addAction(mnuExit);
    QMenu* tools = menuBar()->addMenu(tr("Tools"));
    tools->addAction(actCreateImport);
    tools->addAction(actCreateExport);
    tools->addAction(actCreateExportSaveState);
    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->addAction(actCreateAbout);
}

void TfrmWreckingCrew::buildToolbar() {
    QToolBar* toolbar = addToolBar(QStringLiteral("tlbToolbar"));
    toolbar->setObjectName(QStringLiteral("tlbToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Keeps away the main window's own context menu, which could hide the toolbar.
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->addAction(actOpenROM);
    toolbar->addAction(actSaveROM);
    toolbar->addAction(actCloseROM);
    toolbar->addSeparator();
    // Jump To, the grid-line switch and Starting Lives have neither a menu entry nor a shortcut,
    // so the toolbar is the user's only way to them.
    toolbar->addAction(actCreateJumpTo);
    toolbar->addAction(tlbGridlines);
    toolbar->addAction(actCreateStartingLives);
}

void TfrmWreckingCrew::buildViews() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(1, 0, 5, 5);
    layout->setSpacing(7);
    imgLevel = new ImageView(kLevelViewSize, central);
    imgLevel->setObjectName(QStringLiteral("imgLevel"));
    imgTiles = new ImageView(kPickerViewSize, central);
    imgTiles->setObjectName(QStringLiteral("imgTiles"));
    for (ImageView* view : {imgLevel, imgTiles}) {
        // Hidden views keep their place, so the window never changes size.
        QSizePolicy policy = view->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        view->setSizePolicy(policy);
        layout->addWidget(view, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    setCentralWidget(central);

    // The handlers need only the button that changed, so these lambdas drop the set of buttons
    // still held.
    connect(imgLevel, &ImageView::mousePressed, this,
            [this](Qt::MouseButton button, Qt::MouseButtons, int x, int y) {
                imgLevelMouseDown(button, x, y);
            });
    connect(imgLevel, &ImageView::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::MouseButtons, int x, int y) {
                imgLevelMouseUp(button, x, y);
            });
    // Mouse tracking is off by default and not turned on for the views, so moves arrive only while
    // a button is held.
    connect(imgLevel, &ImageView::mouseMoved, this, &TfrmWreckingCrew::imgLevelMouseMove);
    // The picker listens to the release alone, so a block is chosen where the button is let go.
    connect(imgTiles, &ImageView::mouseReleased, this,
            [this](Qt::MouseButton, Qt::MouseButtons, int x, int y) { imgTilesMouseUp(x, y); });
}

void TfrmWreckingCrew::showRomState() {
    const bool open = document_.isOpen();
    imgLevel->setVisible(open);
    imgTiles->setVisible(open);
    // Disabling an action also silences its shortcut. The save and close handlers do not test for
    // an open ROM themselves and rely on this. Open, Preferences, About and Exit are left out
    // because they work without one.
    for (QAction* action :
         {actSaveROM, actCloseROM, actCreateImport, actCreateExport, actCreateExportSaveState,
          tlbGridlines, actCreateJumpTo, actCreateStartingLives}) {
        action->setEnabled(open);
    }
}

void TfrmWreckingCrew::DrawLevel() {
    // The grid-line colour is read anew for each drawing, so a changed setting shows at the next
    // redraw.
    imgLevel->setPicture(document_.levelPicture(settings_.GridlineColour));
}

void TfrmWreckingCrew::DrawBlockPicker() {
    imgTiles->setPicture(document_.pickerPicture());
}

void TfrmWreckingCrew::setPhaseTitle() {
    setWindowTitle(PhaseTitle(document_.CurrentPhase));
}

void TfrmWreckingCrew::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again whenever a hidden window reappears; loading the options a second time
    // would overwrite settings changed since. The flag is set before the call, so a show event
    // during FormShow cannot start it twice.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmWreckingCrew::FormShow() {
    const QString paletteList = PaletteListPath(programDir_);
    // Without the file the palette list simply stays as it was.
    if (QFile::exists(paletteList)) {
        settings_.PaletteList = LoadPaletteList(paletteList);
    }
    run([this] {
        const QString options = SettingsFilePath(programDir_);
        if (QFile::exists(options)) {
            settings_.LoadOptions(options, programDir_);
        } else {
            // On a first start there is no options file: the defaults are set and written at once,
            // so the next start finds them and takes the other branch.
            settings_.SetDefaultOptions(programDir_);
            settings_.SaveOptions(options);
        }
    });
    // Reached even if the options could not be loaded, since the guard's result is not looked at;
    // the flag then comes from the settings as they stand. Document and button are set together to
    // start in step.
    document_.ShowGridlines = settings_.EnableGridlinesDef;
    tlbGridlines->setChecked(document_.ShowGridlines);
}

void TfrmWreckingCrew::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmWreckingCrew::FormClose() {
    // Closing only hides the window, so these are released here and do not wait for the
    // destructor. The settings object lives on outside the window.
    document_.BlockSheet.reset();
    settings_.PaletteList.reset();
}

bool TfrmWreckingCrew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // The filter sees every object of the application, including the native window that gets a
        // key before any widget does. For that one the cast gives null and the release is passed
        // over.
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Each release is handled once: where it is first delivered.
        QWidget* receiver = focusWidget() != nullptr ? focusWidget() : this;
        // A key that a widget ignores travels up its parents and passes here each time, so only
        // the delivery to the focus widget counts. The window test keeps out keys released in
        // dialogs. Auto-repeat is skipped, so holding Page Up moves one phase, when the key is let
        // go.
        if (widget != nullptr && widget == receiver && widget->window() == this &&
            !key->isAutoRepeat()) {
            FormKeyUp(key->key());
        }
    }
    // The release is not consumed, so the focused widget still receives it.
    return QMainWindow::eventFilter(watched, event);
}

void TfrmWreckingCrew::tlbGridlinesClick() {
    // The document's flag is the one that counts. A click has already flipped the button, and
    // setChecked then changes nothing; when the handler is called directly, it brings the button
    // into line.
    document_.ShowGridlines = !document_.ShowGridlines;
    tlbGridlines->setChecked(document_.ShowGridlines);
    DrawLevel();
}

void TfrmWreckingCrew::mnuExitClick() {
    // By default this ends the event loop without sending a close event, so FormClose does not run
    // on this path.
    exitProgram();
}

} // namespace brickyard
