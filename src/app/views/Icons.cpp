/*
 * Paints the command icons and the program's icon in code. CommandIcon() and ProgramIcon() each
 * open a painter on a transparent canvas, let a helper draw on it, and wrap the pixmap in an icon.
 * The command helpers use fixed coordinates within 16 pixels, while drawBricks() works from the
 * size it is given. Within a helper, later shapes cover earlier ones, so the order of the calls
 * matters.
 */
#include "app/views/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace brickyard {
namespace {

constexpr int kIconSize = 16;

void drawOpen(QPainter& p) {
    p.setPen(QColor(0x80, 0x60, 0x00));
    p.setBrush(QColor(0xF0, 0xC8, 0x40));
    p.drawRect(1, 4, 12, 9);
    p.setBrush(QColor(0xFF, 0xE0, 0x70));
    p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
}

void drawSave(QPainter& p) {
    p.setPen(QColor(0x10, 0x20, 0x60));
    p.setBrush(QColor(0x30, 0x50, 0xB0));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(3, 9, 9, 5);
}

void drawClose(QPainter& p) {
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
}

void drawJumpTo(QPainter& p) {
    p.setPen(QPen(QColor(0x20, 0x80, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends at 11, under the head that spans 9 to 14, so its round cap does not show past
    // the tip.
    p.drawLine(2, 8, 11, 8);
    p.setBrush(QColor(0x20, 0x80, 0x20));
    p.drawPolygon(QPolygon({{9, 4}, {14, 8}, {9, 12}}));
}

void drawStartingLives(QPainter& p) {
    QPainterPath heart;
    // The four curves run from the bottom point up the left side, into the notch at (8, 5) and
    // down the right, ending where they began.
    heart.moveTo(8, 14);
    heart.cubicTo(1, 9, 0, 4, 4, 2);
    heart.cubicTo(6, 1, 8, 3, 8, 5);
    heart.cubicTo(8, 3, 10, 1, 12, 2);
    heart.cubicTo(16, 4, 15, 9, 8, 14);
    p.setPen(QColor(0x90, 0x00, 0x10));
    p.setBrush(QColor(0xE0, 0x20, 0x30));
    p.drawPath(heart);
}

void drawGridlines(QPainter& p) {
    p.setPen(QColor(0x30, 0x30, 0x30));
    // Gives lines at 1, 5, 9 and 13, four each way.
    for (int i = 1; i <= 14; i += 4) {
        p.drawLine(i, 1, i, 14);
        p.drawLine(1, i, 14, i);
    }
}

// A play button over a brick: the phase, played.
void drawTestInEmulator(QPainter& p) {
    p.setPen(QColor(0x70, 0x20, 0x10));
    p.setBrush(QColor(0xB0, 0x40, 0x20));
    p.drawRect(1, 9, 13, 5);
    p.setPen(QColor(0x10, 0x50, 0x10));
    p.setBrush(QColor(0x30, 0xA0, 0x30));
    p.drawPolygon(QPolygon({{4, 1}, {12, 5}, {4, 9}}));
}

void drawBricks(QPainter& p, int size) {
    const int rowHeight = size / 4;
    p.setPen(QPen(QColor(0xE8, 0xD8, 0xC0), 1));
    p.setBrush(QColor(0xB0, 0x40, 0x20));
    for (int row = 0; row < 4; ++row) {
        // Odd rows start half a brick to the left. At size 32 bricks are 16 apart: even rows start
        // at 0 and 16, odd ones at -8, 8 and 24, with the canvas edge cutting the outer two.
        const int offset = row % 2 == 0 ? 0 : -size / 4;
        for (int x = offset; x < size; x += size / 2) {
            // The 1-wide outline adds a pixel to each side length, so the -1 makes neighbouring
            // bricks meet without overlapping.
            p.drawRect(x, row * rowHeight, size / 2 - 1, rowHeight - 1);
        }
    }
}

QPixmap canvas(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon CommandIcon(IconKind kind) {
    QPixmap pixmap = canvas(kIconSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no default case, so a compiler can warn of a kind without a drawing; such a kind
    // would give a blank icon.
    switch (kind) {
    case IconKind::Open:
        drawOpen(painter);
        break;
    case IconKind::Save:
        drawSave(painter);
        break;
    case IconKind::Close:
        drawClose(painter);
        break;
    case IconKind::JumpTo:
        drawJumpTo(painter);
        break;
    case IconKind::StartingLives:
        drawStartingLives(painter);
        break;
    case IconKind::Gridlines:
        drawGridlines(painter);
        break;
    case IconKind::TestInEmulator:
        drawTestInEmulator(painter);
        break;
    }
    painter.end();
    return QIcon(pixmap);
}

QIcon ProgramIcon() {
    QPixmap pixmap = canvas(32);
    QPainter painter(&pixmap);
    // Drawn without antialiasing, which would smear the 1-pixel joints over two pixels.
    drawBricks(painter, 32);
    painter.end();
    return QIcon(pixmap);
}

} // namespace brickyard
