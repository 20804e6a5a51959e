/*
 * Makes the actions that open the program's dialogs and shows the matching dialog when one is
 * triggered. Each handler does its work inside run, and every dialog but the guide lives on the
 * stack, so it is gone before run returns. Outcomes reach the status bar in two ways: exportLevel
 * reads a text from the closed dialog, while importLevel and exportSaveState keep a
 * PhaseChangeReport around theirs. The guide's window is kept and reused until it is closed.
 */
#include "app/commands/DialogCommands.h"

#include <utility>

#include <QAction>
#include <QFileInfo>
#include <QWidget>

#include "app/commands/ShortcutScheme.h"
#include "app/common/Translations.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ExportLevelDialog.h"
#include "app/dialogs/GuideWindow.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "app/dialogs/JumpToDialog.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/dialogs/RestorePointsDialog.h"
#include "app/dialogs/SaveStateExportDialog.h"
#include "app/dialogs/ShortcutsDialog.h"
#include "app/dialogs/StartingLivesDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/views/Icons.h"
#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {
namespace {

// Blocks in exec until the dialog closes, then destroys it and drops its result. A handler that
// needs something from the dialog afterwards has to build it itself, as exportLevel does.
// Forwarding passes the document, settings and prompts on as references, without copying them.
template <typename Dialog, typename... Arguments> void showModal(Arguments&&... arguments) {
    Dialog dialog(std::forward<Arguments>(arguments)...);
    dialog.exec();
}

} // namespace

DialogCommands::DialogCommands(RomDocument& document, Settings& settings, Prompts& prompts,
                               QWidget& window)
    : CommandGroup(document, prompts, window), settings_(settings) {
    actions_.jumpTo =
        makeAction("actCreateJumpTo", tr("&Jump To"), Needs::Image, [this] { showJumpTo(); });
    actions_.jumpTo->setIcon(CommandIcon(IconKind::JumpTo));
    actions_.jumpTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    actions_.startingLives = makeAction("actCreateStartingLives", tr("Starting &Lives Editor"),
                                        Needs::Image, [this] { showStartingLives(); });
    actions_.startingLives->setIcon(CommandIcon(IconKind::StartingLives));
    actions_.importLevel = makeAction("actCreateImport", tr("&Import Level..."), Needs::Image,
                                      [this] { importLevel(); });
    actions_.importLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    actions_.exportLevel = makeAction("actCreateExport", tr("&Export Level..."), Needs::Image,
                                      [this] { exportLevel(); });
    actions_.exportLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    actions_.exportSaveState = makeAction("actCreateExportSaveState", tr("Export &SaveState..."),
                                          Needs::Image, [this] { exportSaveState(); });
    actions_.exportSaveState->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actions_.preferences = makeAction("actCreatePreferences", tr("&Preferences"), Needs::Nothing,
                                      [this] { showPreferences(); });
    actions_.preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actions_.about =
        makeAction("actCreateAbout", tr("&About..."), Needs::Nothing, [this] { showAbout(); });
    actions_.guide =
        makeAction("actUserGuide", tr("User &Guide"), Needs::Nothing, [this] { showGuide(); });
    actions_.guide->setShortcut(QKeySequence(Qt::Key_F1));
    actions_.shortcuts = makeAction("actKeyboardShortcuts", tr("&Keyboard Shortcuts..."),
                                    Needs::Nothing, [this] { showShortcuts(); });
    actions_.restorePoints = makeAction("actRestorePoints", tr("Restore Po&ints..."), Needs::Image,
                                        [this] { showRestorePoints(); });
}

void DialogCommands::showPreferences() {
    // The views follow the settings' signals.
    run([this] {
        // The scheme is null until setShortcutScheme is called; Preferences then gets an empty
        // CommandKeys instead of a null dereference. The keys are asked for at each opening, so
        // the dialog starts from the current ones.
        showModal<PreferencesDialog>(settings_, prompts_, &window_,
                                     shortcutScheme_ != nullptr ? shortcutScheme_->commandKeys()
                                                                : CommandKeys{});
    });
}

void DialogCommands::showAbout() {
    run([this] {
        showModal<AboutDialog>(settings_.dataDir() + QStringLiteral("/README.md"), prompts_,
                               &window_);
    });
}

void DialogCommands::showGuide() {
    run([this] {
        // The QPointer turns null by itself when the window is destroyed, so the guide is loaded
        // again only after it was closed. While it is open, its text stays as first read, even if
        // the editor's language has changed since.
        if (guideWindow_ == nullptr) {
            // A guide of a few hundred KiB at most; the limit only stops a
            // wrong file from costing memory.
            constexpr qint64 kMaxGuideBytes = qint64{4} << 20;
            const QString path = GuidePath(settings_.dataDir(), EditorLanguage());
            // The file is read before the pointer is assigned: if reading throws, guideWindow_
            // stays null and the next call tries again from the start. The limit works out at 4 x
            // 1,048,576 = 4,194,304 bytes.
            guideWindow_ = new GuideWindow(ReadWholeTextFile(path, kMaxGuideBytes),
                                           QFileInfo(path).absolutePath(), &window_);
            // Closing would otherwise just hide the window, and the pointer would never become
            // null.
            guideWindow_->setAttribute(Qt::WA_DeleteOnClose);
        }
        guideWindow_->show();
        // Calling show on a window that is already visible does not bring it forward; raise puts
        // it above the others and activateWindow asks for the keyboard focus.
        guideWindow_->raise();
        guideWindow_->activateWindow();
    });
}

void DialogCommands::showShortcuts() {
    // Read from the window's commands as they are now, in the order they
    // were made.
    run([this] {
        // The search goes through all levels below the window, so it finds the actions of child
        // objects as well as those from makeAction, whose parent is the window itself.
        showModal<ShortcutsDialog>(window_.findChildren<QAction*>(), prompts_, &window_);
    });
}

void DialogCommands::exportLevel() {
    run([this] {
        ExportLevelDialog dialog(document_, prompts_, &window_);
        dialog.exec();
        // Read after exec but before the dialog goes out of scope, which is why showModal is not
        // used here. An empty text leaves the status bar alone.
        if (!dialog.writtenText().isEmpty()) {
            emit status(dialog.writtenText());
        }
    });
}

void DialogCommands::importLevel() {
    run([this] {
        // Has to exist before the dialog opens and outlive it, so that it can watch everything
        // done to the document in between.
        PhaseChangeReport report(document_, tr("Import Level"));
        showModal<ImportLevelDialog>(document_, prompts_, &window_);
        reportChangedPhases(report);
    });
}

void DialogCommands::showJumpTo() {
    run([this] { showModal<JumpToDialog>(document_, prompts_, &window_); });
}

void DialogCommands::exportSaveState() {
    run([this] {
        // Although this is an export command, it is watched in the same way as importLevel, so
        // phases that change while the dialog is open are named in the status bar.
        PhaseChangeReport report(document_, tr("Import Designer Level"));
        showModal<SaveStateExportDialog>(document_, prompts_, &window_);
        reportChangedPhases(report);
    });
}

void DialogCommands::showStartingLives() {
    run([this] { showModal<StartingLivesDialog>(document_, prompts_, &window_); });
}

void DialogCommands::showRestorePoints() {
    run([this] { showModal<RestorePointsDialog>(document_, prompts_, &window_); });
}

} // namespace brickyard
