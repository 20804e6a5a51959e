/*
 * Builds the menu actions that change how the level is viewed and keeps them in step with the
 * objects that hold the state. The scale lives in the Zoomable: an action or the zoom button
 * changes it there, and its scaleChanged signal leads back to showZoom. The Phases action and its
 * dock are tied in both directions, so either can start a change. Whether grid lines show is held
 * only as the checked state of their action, which the picture export reads as well.
 */
#include "app/commands/ViewCommands.h"

#include <QAction>
#include <QDockWidget>
#include <QWidget>

#include "app/common/Prompts.h"
#include "app/common/SuggestedPaths.h"
#include "app/views/Icons.h"
#include "app/views/PhasesDock.h"
#include "app/views/ZoomButton.h"
#include "app/views/Zoomable.h"
#include "core/document/RomDocument.h"
#include "core/graphics/PngFile.h"
#include "core/settings/Settings.h"

namespace brickyard {

ViewCommands::ViewCommands(RomDocument& document, Settings& settings, Prompts& prompts,
                           Zoomable& zoom, PhasesDock& phases, QWidget& window)
    : CommandGroup(document, prompts, window), settings_(settings), zoom_(zoom), phases_(phases) {
    actions_.gridlines = makeAction("tlbGridlines", tr("Show &Gridlines"), Needs::Image, [this] {
        // Reads the action through the member when the handler runs, because the member is not yet
        // set while makeAction is being called.
        emit gridlinesToggled(actions_.gridlines->isChecked());
    });
    actions_.gridlines->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    actions_.gridlines->setIcon(CommandIcon(IconKind::Gridlines));
    actions_.gridlines->setToolTip(tr("Show Gridlines"));
    actions_.gridlines->setCheckable(true);
    actions_.exportPicture = makeAction("actExportPicture", tr("Export Pic&ture..."), Needs::Image,
                                        [this] { exportPicture(); });

    // Follows the panel however it is shown or hidden, its own close button
    // included.
    actions_.showPhases = new QAction(tr("P&hases"), &window_);
    actions_.showPhases->setObjectName(QStringLiteral("actShowPhases"));
    actions_.showPhases->setCheckable(true);
    actions_.showPhases->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(actions_.showPhases, Needs::Nothing);
    // Connected to toggled, not triggered, so that the setChecked call below takes the same path
    // as a click in the menu.
    connect(actions_.showPhases, &QAction::toggled, this, &ViewCommands::showPhasesPanel);
    // A dock also reports itself hidden when its window is minimised or hidden. Without the two
    // window checks that would uncheck the action, and the panel would stay away once the window
    // came back.
    connect(&phases_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && actions_.showPhases->isChecked() && !window_.isMinimized() &&
            window_.isVisible()) {
            // This runs showPhasesPanel, so closing the panel by its own button also asks for the
            // window fit.
            actions_.showPhases->setChecked(false);
        }
    });

    actions_.zoomIn = makeAction("actZoomIn", tr("Zoom &In"), Needs::Nothing,
                                 [this] { zoomAndFitWindow(zoom_.zoomIn()); });
    // Plus shares a key with equals on many keyboards, so Ctrl+= zooms in there without Shift.
    actions_.zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    actions_.zoomOut = makeAction("actZoomOut", tr("Zoom &Out"), Needs::Nothing,
                                  [this] { zoomAndFitWindow(zoom_.zoomOut()); });
    actions_.zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actions_.actualSize = makeAction("actActualSize", tr("&Actual Size"), Needs::Nothing,
                                     [this] { zoomAndFitWindow(zoom_.actualSize()); });
    actions_.actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // The window keeps the size the user gave it; the views fill it.
    actions_.fitToWindow = makeAction("actFitToWindow", tr("&Fit to Window"), Needs::Nothing,
                                      [this] { zoom_.fitToRoom(); });
    actions_.fitToWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    zoomButton_ =
        new ZoomButton(Settings::kMinZoom, Settings::kMaxZoom, *actions_.fitToWindow, &window_);
    connect(zoomButton_, &ZoomButton::scaleChosen, this,
            [this](int scale) { zoomAndFitWindow(zoom_.setScale(scale)); });
    connect(&zoom_, &Zoomable::scaleChanged, this, &ViewCommands::showZoom);
    // The signal reports only later changes, so the first state is set by hand. This needs the
    // zoom button and both step actions to exist already.
    showZoom();
}

bool ViewCommands::gridlinesShown() const {
    return actions_.gridlines->isChecked();
}

void ViewCommands::setGridlinesShown(bool shown) {
    actions_.gridlines->setChecked(shown);
}

// The zoom call has already run as the argument; its result only decides whether the window is
// asked to fit its views.
void ViewCommands::zoomAndFitWindow(bool changed) {
    if (changed) {
        emit windowFitRequested();
    }
}

QWidget* ViewCommands::zoomButton() const {
    return zoomButton_;
}

void ViewCommands::showZoom() {
    zoomButton_->showScale(zoom_.scale());
    actions_.zoomIn->setEnabled(zoom_.canZoomIn());
    actions_.zoomOut->setEnabled(zoom_.canZoomOut());
}

void ViewCommands::showPhasesPanel(bool shown) {
    phases_.setVisible(shown);
    emit windowFitRequested();
}

void ViewCommands::exportPicture() {
    run([this] {
        // The document counts phases from zero and the name from one: currentPhase 4 of castle.nes
        // suggests "castle phase 5.png".
        const QString name =
            tr("%1 phase %2.png").arg(ImageBaseName(document_)).arg(document_.currentPhase() + 1);
        const QString path =
            prompts_.saveFileName(&window_, SuggestedPath(document_, name),
                                  tr("PNG pictures (*.png)"), QStringLiteral("png"));
        if (path.isEmpty()) {
            return;
        }
        // What the level view shows: its zoom, and grid lines if they show.
        WritePngFile(path, document_.levelPicture(gridlinesShown(), settings_.gridlineColour()),
                     zoom_.scale());
    });
}

} // namespace brickyard
