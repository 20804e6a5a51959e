#include "app/window/ImageView.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "core/graphics/LevelRenderer.h"

namespace brickyard {

ImageView::ImageView(QSize pictureSize, int scale, QWidget* parent)
    : QWidget(parent), pictureSize_(pictureSize), scale_(std::max(scale, 1)) {
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held report the cell under the mouse.
    setMouseTracking(true);
}

QSize ImageView::sizeHint() const {
    return pictureSize_ * scale_;
}

void ImageView::setScale(int scale) {
    scale = std::max(scale, 1);
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    setFixedSize(sizeHint());
    if (!picture_.isNull()) {
        ScaleOpaqueInto(picture_, scale_, scaled_);
    }
    update();
}

void ImageView::setPicture(const QImage& picture) {
    picture_ = picture;
    ScaleOpaqueInto(picture, scale_, scaled_);
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    if (scaled_.isNull()) {
        painter.fillRect(area, palette().window());
    } else {
        painter.drawImage(area.topLeft(), scaled_, area);
    }
}

QPoint ImageView::picturePosition(const QMouseEvent& event) const {
    // Whole view pixels first, then divided toward zero: a position a little
    // left of or above the view maps as it always did at every scale.
    const QPointF at = event.position();
    return {static_cast<int>(std::floor(at.x())) / scale_,
            static_cast<int>(std::floor(at.y())) / scale_};
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), picturePosition(*event));
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), picturePosition(*event));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), picturePosition(*event));
}

void ImageView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

} // namespace brickyard
