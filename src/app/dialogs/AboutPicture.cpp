/*
 * Paints the About picture from filled rectangles at fixed pixel positions. The parts keep to rows
 * of their own, the helmet in 2 to 14, the hammer in 17 to 35 and the wall from 36 down, so moving
 * one means checking its neighbours. Outlines come from filling a shape dark and then filling a
 * smaller one in colour over it.
 */
#include "app/dialogs/AboutPicture.h"

#include <QPainter>

namespace brickyard {

namespace {

const QColor kOutline(0x30, 0x20, 0x18);
const QColor kHelmet(0xF0, 0xC0, 0x20);
const QColor kHelmetShine(0xFF, 0xE8, 0x80);
const QColor kSteel(0x90, 0x98, 0xA8);
const QColor kSteelShine(0xD0, 0xD8, 0xE0);
const QColor kHandle(0x98, 0x60, 0x30);
const QColor kMortar(0xC8, 0xC0, 0xB0);
const QColor kBrick(0xB0, 0x40, 0x28);
const QColor kBrickShine(0xD8, 0x68, 0x48);

// A filled rectangle with a one-pixel outline around it.
void outlinedRect(QPainter& painter, const QRect& outer, const QColor& fill) {
    painter.fillRect(outer, kOutline);
    // Each side moves in by one pixel: a 5 by 14 rectangle keeps a 3 by 12 middle.
    painter.fillRect(outer.adjusted(1, 1, -1, -1), fill);
}

void drawHelmet(QPainter& painter) {
    // Dome, drawn as rows so that it stays crisp at scale 1.
    const int halfWidths[] = {4, 6, 7, 8, 8, 9, 9, 9, 9};
    // The middle column of the 33. A half width of 4 covers columns 12 to 20, with the two end
    // pixels left as outline.
    const int centre = 16;
    int y = 2;
    for (const int half : halfWidths) {
        painter.fillRect(centre - half, y, 2 * half + 1, 1, kOutline);
        painter.fillRect(centre - half + 1, y, 2 * half - 1, 1, kHelmet);
        ++y;
    }
    // Closes the outline across the top of the dome; it must follow the loop, which filled columns
    // 13 to 19 of this row with yellow.
    painter.fillRect(centre - 4 + 1, 2, 7, 1, kOutline);
    painter.fillRect(centre - 1, 3, 3, 8, kHelmetShine); // ridge
    outlinedRect(painter, QRect(3, 11, 27, 4), kHelmet); // brim
}

void drawHammer(QPainter& painter) {
    outlinedRect(painter, QRect(14, 22, 5, 14), kHandle);
    // Drawn after the handle, so that the head covers the handle's top two rows.
    outlinedRect(painter, QRect(7, 17, 19, 7), kSteel);
    painter.fillRect(8, 18, 17, 1, kSteelShine);
}

void drawWall(QPainter& painter) {
    const QRect wall(0, 36, kAboutPictureWidth, kAboutPictureHeight - 36);
    painter.fillRect(wall, kMortar);
    constexpr int brickWidth = 10;
    constexpr int brickHeight = 5;
    int row = 0;
    // bottom() is the last row inside, 53, so courses start at rows 37, 43 and 49, each with one
    // row of mortar above it.
    for (int y = wall.top() + 1; y < wall.bottom(); y += brickHeight + 1, ++row) {
        // Every other course is laid half a brick along.
        for (int x = (row % 2 == 0) ? 0 : -brickWidth / 2 - 1; x < wall.right();
             x += brickWidth + 1) {
            // Shifted courses start at column -6; clipping leaves columns 0 to 3 of their first
            // brick.
            const QRect brick = QRect(x, y, brickWidth, brickHeight).intersected(wall);
            painter.fillRect(brick, kBrick);
            painter.fillRect(brick.left(), brick.top(), brick.width(), 1, kBrickShine);
        }
    }
}

} // namespace

QImage AboutPicture() {
    QImage picture(kAboutPictureWidth, kAboutPictureHeight, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawWall(painter);
    drawHammer(painter);
    drawHelmet(painter);
    return picture;
}

} // namespace brickyard
