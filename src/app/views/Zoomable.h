#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollArea;
class QWidget;

namespace brickyard {

class ImageView;
class Settings;

// The views' zoom in one place (as Tiled's Zoomable): one whole scale for
// the level view and the block picker, from Settings::kMinZoom to kMaxZoom,
// stepped one at a time, fitted to a room, or turned with Ctrl+wheel. The
// settings only store the value: however it changes (a step, Preferences,
// the file read at start-up), both views take it from here.
class Zoomable : public QObject {
    Q_OBJECT
public:
    // levelArea: the scroll area that holds the level view; viewArea: the
    // widget whose layout holds the views, and whose room Fit to Window fills.
    Zoomable(Settings& settings, ImageView& levelView, ImageView& picker, QScrollArea& levelArea,
             QWidget& viewArea, QObject* parent = nullptr);

    int scale() const;
    bool canZoomIn() const;
    bool canZoomOut() const;

    // Each says whether the scale changed. A scale past the range is the
    // nearest end of it.
    bool setScale(int scale);
    bool zoomIn();
    bool zoomOut();
    // 1x: one screen pixel for each picture pixel.
    bool actualSize();
    // The largest scale at which both views show whole in the room the view
    // area gives them now, scroll bars gone; the window keeps its size.
    bool fitToRoom();
    // The largest scale at which both views, side by side, show whole in
    // room.
    static int FittingScale(QSize room);
    // Ctrl+wheel over the level view: steps up (positive) or down, keeping
    // the picture pixel under the mouse (viewPosition, in view pixels) where
    // it is, as far as the view can scroll there; the window keeps its size.
    bool zoomAround(int steps, QPoint viewPosition);

signals:
    // Both views show the new scale.
    void scaleChanged(int scale);

private:
    void showScale(int scale);
    // A scale the window keeps its size for: the scroll areas learn the
    // views' new size before anyone scrolls.
    bool setScaleInPlace(int scale);

    Settings& settings_;
    ImageView& levelView_;
    ImageView& picker_;
    QScrollArea& levelArea_;
    QWidget& viewArea_;
};

} // namespace brickyard
