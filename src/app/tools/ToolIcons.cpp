/*
 * Paints the editing tools' icons in code. ToolIcon() opens an antialiased painter on a
 * transparent pixmap, picks one helper by comparing the id, and wraps the result in an icon. The
 * helpers use fixed coordinates within 16 pixels, so a new kIconSize alone would not scale them.
 */
#include "app/tools/ToolIcons.h"

#include <cstring>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace brickyard {

namespace {

constexpr int kIconSize = 16;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kBrick(0xC0, 0x50, 0x30);

void drawBrush(QPainter& p) {
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(13, 2, 7, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrick);
    QPainterPath tip;
    tip.moveTo(7, 8);
    tip.cubicTo(3, 8, 4, 13, 1, 14);
    // The path ends at (8, 9), not where it began; filling closes the short gap.
    tip.cubicTo(6, 15, 9, 13, 8, 9);
    p.drawPath(tip);
}

void drawLine(QPainter& p) {
    p.setPen(QPen(kBrick, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(2, 13, 13, 2);
}

void drawRectangle(QPainter& p, bool filled) {
    p.setPen(QPen(kBrick, 2));
    p.setBrush(filled ? QBrush(QColor(0xE8, 0x90, 0x60)) : QBrush(Qt::NoBrush));
    // Half of the 2-wide pen falls outside the rectangle, so its columns 2 to 13 paint 1 to 14,
    // still within the icon.
    p.drawRect(2, 3, 11, 9);
}

void drawFill(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(0xD0, 0xD0, 0xD0));
    p.drawPolygon(QPolygon({{2, 6}, {8, 1}, {13, 7}, {7, 13}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kBrick);
    p.drawEllipse(11, 9, 4, 6);
}

// Sets no brush and relies on a new painter having none, which keeps the frame hollow.
void drawSelect(QPainter& p) {
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.drawRect(1, 2, 13, 11);
}

} // namespace

QIcon ToolIcon(const char* id) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // An id that matches no branch gives a blank, transparent icon.
    if (std::strcmp(id, "Brush") == 0) {
        drawBrush(painter);
    } else if (std::strcmp(id, "Line") == 0) {
        drawLine(painter);
    } else if (std::strcmp(id, "Rectangle") == 0) {
        drawRectangle(painter, false);
    } else if (std::strcmp(id, "FilledRectangle") == 0) {
        drawRectangle(painter, true);
    } else if (std::strcmp(id, "Fill") == 0) {
        drawFill(painter);
    } else if (std::strcmp(id, "Select") == 0) {
        drawSelect(painter);
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace brickyard
