/*
 * Paints the label through two caches keyed by the text as shown, after any ellipsis: laid-out
 * texts, and finished pictures of the whole label. A repaint shortens the text to the room, then
 * copies a kept picture or, on a miss, makes one from the layout. Where the background is not
 * solid or the target is no image, only the layouts serve. The keys hold neither font, colours nor
 * size, so the event handlers must empty whichever cache a change makes stale.
 */
#include "app/views/StatusTextLabel.h"

#include <memory>

#include <QEvent>
#include <QHelpEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>

namespace brickyard {
namespace {

// Texts kept at most; a cell text is one of 96 cells times 16 types.
constexpr qsizetype kMaxKeptTexts = 2048;
// Bytes of drawn labels kept at most: some hundred texts at a usual size.
constexpr qsizetype kMaxDrawnBytes = 4 * 1024 * 1024;

} // namespace

StatusTextLabel::StatusTextLabel(QWidget* parent) : QLabel(parent), drawn_(kMaxDrawnBytes) {
    setTextFormat(Qt::PlainText);
}

const QStaticText& StatusTextLabel::laidOut(const QString& text) {
    auto kept = laidOut_.find(text);
    if (kept == laidOut_.end()) {
        // At the limit the whole table goes, not one entry, so a returned reference is good only
        // until the next call.
        if (laidOut_.size() >= kMaxKeptTexts) {
            laidOut_.clear();
        }
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font());
        kept = laidOut_.insert(text, laid);
    }
    return *kept;
}

QString StatusTextLabel::shownText() const {
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().horizontalAdvance(text()) <= room
               ? text()
               : fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

// Centres the text in height, on half a pixel if need be: an area 20 high and a text 15 high put
// it 2.5 below the top.
QPointF StatusTextLabel::textPosition(const QStaticText& laid) const {
    const QRect area =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    return {static_cast<qreal>(area.left()),
            area.top() + (area.height() - laid.size().height()) / 2};
}

void StatusTextLabel::drawText(QPainter& painter, const QStaticText& laid) const {
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawStaticText(textPosition(laid), laid);
}

void StatusTextLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    const QString shown = shownText();
    QPainter painter(this);
    const QBrush background = palette().brush(backgroundRole());
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (!autoFillBackground() || background.style() != Qt::SolidPattern || device == nullptr ||
        device->devType() != QInternal::Image) {
        drawText(painter, laidOut(shown));
        return;
    }
    // Drawn in the format of the picture the label is painted into, the
    // copy shows the very pixels the text drawn there would.
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    const qreal ratio = devicePixelRatioF();
    if (format != drawnFormat_ || ratio != drawnRatio_) {
        drawn_.clear();
        drawnFormat_ = format;
        drawnRatio_ = ratio;
    }
    QImage* drawn = drawn_.object(shown);
    if (drawn == nullptr) {
        // The picture holds device pixels: a 200 by 20 label at ratio 1.5 needs 300 by 30. With
        // the ratio set on it, drawing still uses label coordinates.
        auto picture = std::make_unique<QImage>(size() * ratio, format);
        picture->setDevicePixelRatio(ratio);
        QPainter into(picture.get());
        into.fillRect(rect(), background);
        drawText(into, laidOut(shown));
        into.end();
        // The plain pointer is taken before release, since the call below also reads the size and
        // its arguments are evaluated in no fixed order.
        drawn = picture.get();
        drawn_.insert(shown, picture.release(), drawn->sizeInBytes());
    }
    // The picture already holds the background, so its pixels replace those below instead of
    // blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), *drawn);
}

bool StatusTextLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void StatusTextLabel::changeEvent(QEvent* event) {
    // Laid out in another font, or in other colours, the kept texts no
    // longer fit.
    switch (event->type()) {
    case QEvent::FontChange:
        laidOut_.clear();
        drawn_.clear();
        break;
    // Only the pictures hold colours: drawText sets the pen anew each time, so the layouts can
    // stay.
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        drawn_.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void StatusTextLabel::resizeEvent(QResizeEvent* event) {
    drawn_.clear();
    QLabel::resizeEvent(event);
}

} // namespace brickyard
