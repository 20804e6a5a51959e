/*
 * Draws a phase as an image, optionally with changed cells outlined, and joins two such images,
 * scaled down, into a before and after pixmap.
 */
#include "app/views/PhaseChangePicture.h"

#include <QPainter>

#include "core/graphics/LevelRenderer.h"

namespace brickyard {

QImage PhasePicture(const LevelGrid& grid, const QImage* sheet, const PhaseChange* outlined) {
    QImage picture = DrawLevel(grid, sheet, false, 0);
    if (outlined != nullptr) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::red, 2));
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (outlined->changed(cell)) {
                // The 2-pixel pen straddles the rectangle's edge, so starting 1 pixel in and
                // taking 2 off each side keeps the outline within its own cell.
                painter.drawRect(cell % kGridColumns * kCellWidth + 1,
                                 cell / kGridColumns * kCellHeight + 1, kCellWidth - 2,
                                 kCellHeight - 2);
            }
        }
    }
    return picture;
}

QPixmap BeforeAndAfterPicture(const PhaseChange& change, const QImage* sheet) {
    const auto small = [](const QImage& picture) {
        return picture.scaled(kChangeThumbWidth, kChangeThumbHeight, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    };
    QImage both(2 * kChangeThumbWidth + kChangeThumbGap, kChangeThumbHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; this also leaves the gap transparent.
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, small(PhasePicture(change.before, sheet)));
    painter.drawImage(kChangeThumbWidth + kChangeThumbGap, 0,
                      small(PhasePicture(change.after, sheet, &change)));
    // Painting has to end before the image is converted.
    painter.end();
    return QPixmap::fromImage(both);
}

} // namespace brickyard
