#pragma once

#include <QToolButton>

class QAction;

namespace brickyard {

// The zoom in the status bar: it shows the scale ("2×"), and a click on it
// opens a small menu of every scale and Fit to Window.
class ZoomButton : public QToolButton {
    Q_OBJECT
public:
    ZoomButton(int minScale, int maxScale, QAction& fitToWindow, QWidget* parent = nullptr);

    void showScale(int scale);

signals:
    // A scale chosen in the menu.
    void scaleChosen(int scale);
};

} // namespace brickyard
