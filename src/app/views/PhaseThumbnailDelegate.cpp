#include "app/views/PhaseThumbnailDelegate.h"

#include <algorithm>

#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPolygonF>

namespace brickyard {
namespace {

constexpr int kFrameWidth = 2;
constexpr int kPadding = 2;
// The side of the corner mark of a phase that differs from a compared image.
constexpr int kMarkSize = 12;
// The side of the warning sign of a phase that breaks a rule.
constexpr int kWarningSize = 14;

// A magenta triangle in the picture's top right corner, edged in black so
// that it shows on any picture; the same colour marks the cells in the view.
void drawDifferenceMark(QPainter& painter, QRect picture) {
    const int side = std::min({kMarkSize, picture.width(), picture.height()});
    const QPointF corner(picture.right() + 1, picture.top());
    const QPolygonF mark{corner, corner - QPointF(side, 0), corner + QPointF(0, side)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 0, 255));
    painter.drawPolygon(mark);
    painter.restore();
}

// A yellow warning triangle with a "!" in the picture's top left corner,
// edged in black, unlike the magenta corner of a difference.
void drawBrokenMark(QPainter& painter, QRect picture) {
    const qreal side = std::min({kWarningSize, picture.width(), picture.height()});
    const QPointF top(picture.left() + 1 + side / 2, picture.top() + 1);
    const QPolygonF mark{top, QPointF(picture.left() + 1, picture.top() + side),
                         QPointF(picture.left() + 1 + side, picture.top() + side)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 210, 0));
    painter.drawPolygon(mark);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(top.x(), top.y() + side * 0.3),
                     QPointF(top.x(), top.y() + side * 0.62));
    painter.drawPoint(QPointF(top.x(), top.y() + side * 0.8));
    painter.restore();
}

} // namespace

void PhaseThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    painter->save();
    const QRect place = option.rect;
    const QPalette& palette = option.palette;
    const int textHeight = option.fontMetrics.height();

    // The picture keeps its proportions, centred above the number.
    const QRect room = place.adjusted(kFrameWidth + kPadding, kFrameWidth + kPadding,
                                      -kFrameWidth - kPadding, -textHeight - kPadding);
    const auto picture = index.data(kPictureRole).value<QImage>();
    if (!picture.isNull() && room.isValid()) {
        const QSize shown = picture.size().scaled(room.size(), Qt::KeepAspectRatio);
        const QRect target(room.left() + (room.width() - shown.width()) / 2, room.top(),
                           shown.width(), shown.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, picture);
        if (index.data(kDiffersRole).toBool()) {
            drawDifferenceMark(*painter, target);
        }
        if (index.data(kBrokenRole).toBool()) {
            drawBrokenMark(*painter, target);
        }
    }

    const bool current = (option.state & QStyle::State_Selected) != 0;
    if (current) {
        QPen pen(palette.color(QPalette::Highlight), kFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->drawRect(QRectF(place).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0,
                                                 -kFrameWidth / 2.0, -kFrameWidth / 2.0));
    }

    if (const int drop = index.data(kDropRole).toInt(); drop != 0) {
        // Black under a dashed highlight: readable on any picture and theme.
        const QRectF frame = QRectF(place).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::black, 3));
        painter->drawRect(frame);
        painter->setPen(QPen(palette.color(QPalette::Highlight), 3,
                             drop == kDropCopy ? Qt::DotLine : Qt::DashLine));
        painter->drawRect(frame);
    }

    QString number = QString::number(index.row() + 1);
    if (index.data(kChangedRole).toBool()) {
        number += QStringLiteral(" *");
    }
    painter->setPen(palette.color(current ? QPalette::Highlight : QPalette::Text));
    QFont font = option.font;
    font.setBold(current);
    painter->setFont(font);
    painter->drawText(
        QRect(place.left(), place.bottom() - textHeight - kPadding + 1, place.width(), textHeight),
        Qt::AlignHCenter | Qt::AlignVCenter, number);
    painter->restore();
}

QSize PhaseThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    // Every entry fills its place of the view's grid.
    if (const auto* view = qobject_cast<const QListView*>(option.widget);
        view != nullptr && view->gridSize().isValid()) {
        return view->gridSize();
    }
    return QStyledItemDelegate::sizeHint(option, index);
}

} // namespace brickyard
