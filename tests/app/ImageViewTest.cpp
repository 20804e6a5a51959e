// The view's pixels: its picture enlarged whole, opaque, and after an edit of
// a few areas the same as a view that showed the edited picture from the
// start, however the repainted region lies against the picture's pixels.

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

#include "app/views/ImageView.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {
namespace {

constexpr QSize kPictureSize(24, 20);

// Every pixel differs; the left half is transparent, which the view shows
// opaque.
QImage Picture(Colour seed) {
    QImage picture(kPictureSize, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<Colour*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const Colour alpha = x < picture.width() / 2 ? 0u : 0xFF000000u;
            line[x] = alpha | ((seed + static_cast<Colour>(y * 256 + x)) & 0xFFFFFFu);
        }
    }
    return picture;
}

// What the view paints over a region, on top of what `shown` holds (render
// puts the region's top-left at the offset it is given).
QImage Painted(ImageView& view, QImage shown, const QRegion& region) {
    view.render(&shown, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return shown.convertToFormat(QImage::Format_RGB32);
}

TEST(ImageViewTest, RepaintsEditedAreasAsTheWholeEditedPictureShows) {
    const QImage before = Picture(0x100000);
    const QImage after = Picture(0x400000);
    const struct {
        const char* what;
        int scale;
        QRect area;   // picture pixels taken over
        int overhang; // view pixels the repainted region reaches past the area
    } cases[] = {
        {"one pixel, unscaled", 1, QRect(3, 4, 1, 1), 0},
        {"a block at zoom 2, frames around it", 2, QRect(8, 0, 8, 10), 3},
        {"odd zoom, the region off the pixels' edges", 3, QRect(5, 7, 6, 5), 1},
        {"the largest zoom, at the bottom-right corner", 6, QRect(20, 16, 4, 4), 0},
        {"the whole picture", 5, QRect(QPoint(0, 0), kPictureSize), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImageView view(kPictureSize, c.scale);
        view.setPicture(before);
        const QImage whole = Painted(view, QImage(view.size(), QImage::Format_RGB32), view.rect());
        EXPECT_EQ(whole, ScaleOpaque(before, c.scale));
        EXPECT_EQ(view.scaledPicture(), whole);

        QImage edited = before;
        for (int y = c.area.top(); y <= c.area.bottom(); ++y) {
            for (int x = c.area.left(); x <= c.area.right(); ++x) {
                edited.setPixel(x, y, after.pixel(x, y));
            }
        }
        view.updatePicture(edited, {c.area});
        const QRect region = QRect(c.area.topLeft() * c.scale, c.area.size() * c.scale)
                                 .adjusted(-c.overhang, -c.overhang, c.overhang, c.overhang);
        EXPECT_EQ(Painted(view, whole, region & view.rect()), ScaleOpaque(edited, c.scale));
        EXPECT_EQ(view.picture(), edited);
    }
}

} // namespace
} // namespace brickyard
