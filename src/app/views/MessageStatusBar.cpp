#include "app/views/MessageStatusBar.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

namespace brickyard {
namespace {

// QStatusBar's own margins around its message.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;
constexpr int kWidgetGap = 2;

} // namespace

MessageStatusBar::MessageStatusBar(QWidget* parent) : QStatusBar(parent) {
    // As QMainWindow makes its own: the texts in the bar never widen the
    // window, nor does a change of them lay out the views again.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QRect MessageStatusBar::messageArea() const {
    int right = width() - kRightMargin;
    for (const QWidget* shown : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (shown->isVisible()) {
            right = std::min(right, shown->x() - kWidgetGap);
        }
    }
    return {kLeftMargin, 0, std::max(right - kLeftMargin, 0), height()};
}

bool MessageStatusBar::messageElided() const {
    const QString message = currentMessage();
    return !message.isEmpty() && fontMetrics().horizontalAdvance(message) > messageArea().width();
}

void MessageStatusBar::paintEvent(QPaintEvent* event) {
    QStatusBar::paintEvent(event);
    if (!messageElided()) {
        return;
    }
    // Written again over the cut one, with an ellipsis.
    const QRect area = messageArea();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.fillRect(area, palette().brush(backgroundRole()));
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().windowText().color());
    painter.drawText(area, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(currentMessage(), Qt::ElideRight, area.width()));
}

bool MessageStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && messageElided()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (messageArea().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), currentMessage(), this, messageArea());
            return true;
        }
    }
    return QStatusBar::event(event);
}

} // namespace brickyard
