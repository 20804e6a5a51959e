/*
 * Paints an enlarged picture and turns mouse events into signals. The scaling is done when a
 * picture is set, which also asks for a repaint; painting then copies just the exposed part. Mouse
 * positions are rounded down to whole view pixels and sent on without being limited to the view.
 */
#include "app/editor/ImageView.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "core/graphics/LevelRenderer.h"

namespace brickyard {
namespace {

int viewPixel(qreal coordinate) {
    // A drag can leave the view, so coordinates may be negative: -0.5 becomes -1 here, where a
    // plain cast would give 0.
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

ImageView::ImageView(QSize viewSize, QWidget* parent) : QWidget(parent) {
    setFixedSize(viewSize);
    // Qt no longer clears the background, so paintEvent has to fill the area itself while there is
    // no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setPicture(const QImage& picture) {
    picture_ = picture;
    ScaleOpaqueInto(picture, kScale, scaled_);
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    if (scaled_.isNull()) {
        painter.fillRect(area, palette().window());
    } else {
        // The scaled image starts at the view's corner, so one rectangle serves as both source and
        // target.
        painter.drawImage(area.topLeft(), scaled_, area);
    }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->buttons(), viewPixel(event->position().x()),
                      viewPixel(event->position().y()));
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), viewPixel(event->position().x()),
                    viewPixel(event->position().y()));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->buttons(), viewPixel(event->position().x()),
                       viewPixel(event->position().y()));
}

} // namespace brickyard
