/*
 * Routes every change of zoom through the settings: setScale only stores the value, and the
 * settings' signal then brings showScale to resize both views and announce the result. The step,
 * fit and wheel methods all end in setScale, which compares the stored value before and after to
 * tell whether anything changed. Zooming around the mouse also moves the level's scroll bars once
 * the new scale is in place.
 */
#include "app/views/Zoomable.h"

#include <QLayout>
#include <QPointF>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "app/views/ImageView.h"
#include "core/graphics/LevelRenderer.h"
#include "core/settings/Settings.h"

namespace brickyard {

Zoomable::Zoomable(Settings& settings, ImageView& levelView, ImageView& picker,
                   QScrollArea& levelArea, QWidget& viewArea, QObject* parent)
    : QObject(parent), settings_(settings), levelView_(levelView), picker_(picker),
      levelArea_(levelArea), viewArea_(viewArea) {
    connect(&settings_, &Settings::zoomChanged, this, &Zoomable::showScale);
    connect(&levelView_, &ImageView::zoomWheeled, this,
            [this](int steps, QPoint at) { zoomAround(steps, at); });
    // The picker is never scrolled sideways: nothing to keep in place.
    connect(&picker_, &ImageView::zoomWheeled, this,
            [this](int steps, QPoint) { setScaleInPlace(scale() + steps); });
    // The signal tells only of later changes, so the views take the present value here.
    levelView_.setScale(scale());
    picker_.setScale(scale());
}

int Zoomable::scale() const {
    return settings_.zoom();
}

bool Zoomable::canZoomIn() const {
    return scale() < Settings::kMaxZoom;
}

bool Zoomable::canZoomOut() const {
    return scale() > Settings::kMinZoom;
}

bool Zoomable::setScale(int scale) {
    const int before = this->scale();
    // The views follow the settings' signal.
    settings_.setZoom(scale);
    return this->scale() != before;
}

bool Zoomable::zoomIn() {
    return setScale(scale() + 1);
}

bool Zoomable::zoomOut() {
    return setScale(scale() - 1);
}

bool Zoomable::actualSize() {
    return setScale(1);
}

bool Zoomable::setScaleInPlace(int scale) {
    if (!setScale(scale)) {
        return false;
    }
    viewArea_.layout()->activate();
    return true;
}

bool Zoomable::fitToRoom() {
    const QLayout* views = viewArea_.layout();
    const QMargins margins = views->contentsMargins();
    const QSize room = viewArea_.size() - QSize(margins.left() + margins.right() + views->spacing(),
                                                margins.top() + margins.bottom());
    return setScaleInPlace(FittingScale(room));
}

// Tries one scale more at a time, so if both views fit at 2 but not at 3, the result is 2. A room
// too small even for kMinZoom still gives kMinZoom.
int Zoomable::FittingScale(QSize room) {
    int scale = Settings::kMinZoom;
    while (scale < Settings::kMaxZoom &&
           (kLevelWidth + kPickerWidth) * (scale + 1) <= room.width() &&
           kLevelHeight * (scale + 1) <= room.height()) {
        ++scale;
    }
    return scale;
}

bool Zoomable::zoomAround(int steps, QPoint viewPosition) {
    const int before = scale();
    // Where the mouse is in the scroll area, and which picture point is there.
    const QPoint inArea = levelView_.mapTo(levelArea_.viewport(), viewPosition);
    // Kept as a fraction: view pixel 100 at scale 3 is picture point 33.33, which at scale 4 lands
    // on 133, where whole numbers would give 132.
    const QPointF picturePoint = QPointF(viewPosition) / before;
    if (!setScaleInPlace(before + steps)) {
        return false;
    }
    // The scale is read again because the settings may have stopped short of before + steps.
    const QPointF now = picturePoint * scale();
    // A bar's value is the view pixel at the edge of the area. With the mouse 40 into the area
    // over view pixel 100, going from scale 2 to 3 moves that point to 150, so the bar goes to
    // 110.
    levelArea_.horizontalScrollBar()->setValue(qRound(now.x()) - inArea.x());
    levelArea_.verticalScrollBar()->setValue(qRound(now.y()) - inArea.y());
    return true;
}

void Zoomable::showScale(int scale) {
    levelView_.setScale(scale);
    picker_.setScale(scale);
    emit scaleChanged(scale);
}

} // namespace brickyard
