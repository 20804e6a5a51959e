#include "app/views/ImageView.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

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
    update();
    emit scaleChanged(scale_);
}

void ImageView::setPicture(const QImage& picture) {
    // Kept in a format the view enlarges straight from.
    picture_ = picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    update();
}

void ImageView::updatePicture(const QImage& picture, const QList<QRect>& areas) {
    if (picture_.isNull() || picture.size() != picture_.size() ||
        picture.format() != picture_.format() || picture.depth() != 32) {
        setPicture(picture);
        return;
    }
    // Many areas that cover most of what they span are taken as one: a
    // region of a hundred cells costs more to build than the copy it spares.
    QRect bounds;
    qint64 covered = 0;
    for (const QRect& area : areas) {
        bounds |= area;
        covered += qint64{area.width()} * area.height();
    }
    QRegion changed;
    if (areas.size() > 4 && 2 * covered >= qint64{bounds.width()} * bounds.height()) {
        changed = bounds & picture.rect();
    } else {
        for (const QRect& area : areas) {
            changed += area & picture.rect();
        }
    }
    // Rows copied into the view's own picture: it never shares the caller's,
    // so neither side copies the whole picture when it next writes.
    const auto bytesPerPixel = static_cast<qsizetype>(sizeof(std::uint32_t));
    for (const QRect& area : changed) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::memcpy(picture_.scanLine(y) + area.left() * bytesPerPixel,
                        picture.constScanLine(y) + area.left() * bytesPerPixel,
                        static_cast<std::size_t>(area.width() * bytesPerPixel));
        }
        update(QRect(area.topLeft() * scale_, area.size() * scale_));
    }
}

void ImageView::setCellToolTips(QSize cellSize, const QStringList& tips) {
    tipCellSize_ = cellSize;
    cellTips_ = tips;
}

QString ImageView::toolTipAt(QPoint picturePosition) const {
    if (tipCellSize_.isEmpty() || picturePosition.x() < 0 || picturePosition.y() < 0 ||
        picturePosition.x() >= pictureSize_.width() ||
        picturePosition.y() >= pictureSize_.height()) {
        return {};
    }
    const int columns = pictureSize_.width() / tipCellSize_.width();
    const int index = picturePosition.y() / tipCellSize_.height() * columns +
                      picturePosition.x() / tipCellSize_.width();
    return cellTips_.value(index);
}

bool ImageView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at(help->pos().x() / scale_, help->pos().y() / scale_);
    const QString tip = toolTipAt(at);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip goes when the mouse leaves the cell it names.
    const QPoint cell(at.x() / tipCellSize_.width() * tipCellSize_.width(),
                      at.y() / tipCellSize_.height() * tipCellSize_.height());
    QToolTip::showText(help->globalPos(), tip, this, QRect(cell * scale_, tipCellSize_ * scale_));
    return true;
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintPicture(painter, event->region());
}

QImage ImageView::scaledPicture() const {
    if (picture_.isNull()) {
        return {};
    }
    QImage painted(sizeHint(), QImage::Format_RGB32);
    QPainter painter(&painted);
    paintPicture(painter, QRegion(painted.rect()));
    return painted;
}

void ImageView::paintPicture(QPainter& painter, const QRegion& region) const {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (picture_.isNull()) {
        painter.fillRect(region.boundingRect(), palette().window());
        return;
    }
    // The picture pixels under each area, enlarged a band at a time into a
    // buffer that stays in the processor's cache, then copied: Qt's own
    // enlarging draws a pixel at a time and costs several times more. Bands
    // of at most 64 lines: Qt hands a taller copy to its thread pool, whose
    // wake-up costs more than the copy of a few cells.
    constexpr int kBand = 64;
    const int bandRows = std::max(1, kBand / scale_);
    const QSize bandSize(picture_.width() * scale_, bandRows * scale_);
    if (band_.size() != bandSize) {
        band_ = QImage(bandSize, QImage::Format_RGB32);
    }
    for (const QRect& area : region) {
        const QRect pixels = QRect(QPoint(area.left() / scale_, area.top() / scale_),
                                   QPoint(area.right() / scale_, area.bottom() / scale_)) &
                             picture_.rect();
        for (int top = pixels.top(); top <= pixels.bottom(); top += bandRows) {
            const QRect band(pixels.left(), top, pixels.width(),
                             std::min(bandRows, pixels.bottom() + 1 - top));
            ScaleOpaqueAreaAt(picture_, band, scale_, band_, QPoint(0, 0));
            painter.drawImage(band.topLeft() * scale_, band_,
                              QRect(QPoint(0, 0), band.size() * scale_));
        }
    }
}

QPoint ImageView::picturePosition(const QMouseEvent& event) const {
    // Whole view pixels first, then divided toward zero: a position a little
    // left of or above the view maps as it always did at every scale.
    const QPointF at = event.position();
    return {static_cast<int>(std::floor(at.x())) / scale_,
            static_cast<int>(std::floor(at.y())) / scale_};
}

QPoint ImageView::trackedPosition(const QMouseEvent& event) {
    const QPoint position = picturePosition(event);
    // While a button is held, moves keep coming from outside the view.
    if (rect().contains(event.position().toPoint())) {
        mousePosition_ = position;
    } else {
        mousePosition_.reset();
    }
    return position;
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), trackedPosition(*event));
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), trackedPosition(*event));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), trackedPosition(*event));
}

void ImageView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    mousePosition_.reset();
    emit mouseLeft();
}

void ImageView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Plain turns scroll whatever holds the view.
        wheelRemainder_ = 0;
        event->ignore();
        return;
    }
    event->accept();
    constexpr int kStep = QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / kStep;
    wheelRemainder_ -= steps * kStep;
    if (steps != 0) {
        emit zoomWheeled(steps, event->position().toPoint());
    }
}

} // namespace brickyard
