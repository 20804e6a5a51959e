#pragma once

#include "app/commands/CommandGroup.h"

namespace brickyard {

class PhasesDock;
class ZoomButton;
class Settings;
class Zoomable;

// How the views look: grid lines, the zoom (steps, Actual Size, Fit to
// Window), the Phases panel, and Export Picture, which writes the level view
// as it looks. A zoom step or the panel shown or hidden asks the window to
// take the size of its views.
class ViewCommands : public CommandGroup {
    Q_OBJECT
public:
    ViewCommands(RomDocument& document, Settings& settings, Prompts& prompts, Zoomable& zoom,
                 PhasesDock& phases, QWidget& window);

    struct Actions {
        QAction* gridlines = nullptr;
        QAction* exportPicture = nullptr;
        QAction* showPhases = nullptr;
        QAction* zoomIn = nullptr;
        QAction* zoomOut = nullptr;
        QAction* actualSize = nullptr;
        QAction* fitToWindow = nullptr;
    };
    const Actions& actions() const { return actions_; }
    // The zoom for the status bar: shows it, and chooses one.
    QWidget* zoomButton() const;

    bool gridlinesShown() const;
    // As the settings start the editor: the level view redraws when it next
    // draws.
    void setGridlinesShown(bool shown);

signals:
    // The user turned the grid lines on or off.
    void gridlinesToggled(bool shown);
    // The window takes the size its views need, as far as the screen has
    // room.
    void windowFitRequested();

private:
    void zoomAndFitWindow(bool changed);
    // The zoom steps enabled as far as the range goes on.
    void showZoom();
    void showPhasesPanel(bool shown);
    void exportPicture();

    Settings& settings_;
    Zoomable& zoom_;
    PhasesDock& phases_;
    Actions actions_;
    ZoomButton* zoomButton_ = nullptr;
};

} // namespace brickyard
