/*
 * Paints a plain text label through a hash from each text to its QStaticText, so that showing a
 * text again skips the layout. paintEvent fills the hash and draws from it, and changeEvent
 * empties it.
 */
#include "app/window/StatusTextLabel.h"

#include <QEvent>
#include <QPainter>

namespace brickyard {
namespace {

// Texts kept at most; a cell text is one of 96 cells times 16 types.
constexpr qsizetype kMaxKeptTexts = 2048;

} // namespace

StatusTextLabel::StatusTextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void StatusTextLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    auto kept = laidOut_.find(text());
    if (kept == laidOut_.end()) {
        // The hash is emptied whole, so the 2049th distinct text starts it afresh; doing so before
        // the insert keeps the iterator valid.
        if (laidOut_.size() >= kMaxKeptTexts) {
            laidOut_.clear();
        }
        QStaticText laid(text());
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font());
        kept = laidOut_.insert(text(), laid);
    }
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QSizeF size = kept->size();
    // Centred vertically: a text 14 high in an area 20 high starts 3 below its top.
    painter.drawStaticText(QPointF(area.left(), area.top() + (area.height() - size.height()) / 2),
                           *kept);
}

void StatusTextLabel::changeEvent(QEvent* event) {
    // Laid out in another font, the kept texts no longer fit.
    if (event->type() == QEvent::FontChange) {
        laidOut_.clear();
    }
    QLabel::changeEvent(event);
}

} // namespace brickyard
