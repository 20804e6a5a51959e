// How the level view draws a selection and a floating paste over the
// level: tinted and translucent, so that the blocks under them still show,
// with an edge that stands out on black and on brick alike.

#include <algorithm>

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include "app/views/LevelView.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard::fixtures {
namespace {

const QColor kBrick(200, 76, 12);

QImage Filled(const QColor& colour) {
    QImage picture(kLevelWidth, kLevelHeight, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Whether each channel of `mixed` lies strictly between those of `a` and
// `b` where they differ: a blend of both, neither one alone.
bool Between(const QColor& mixed, const QColor& a, const QColor& b) {
    const auto inside = [](int value, int x, int y) {
        return x == y ? value == x : value > std::min(x, y) && value < std::max(x, y);
    };
    return mixed != a && mixed != b && inside(mixed.red(), a.red(), b.red()) &&
           inside(mixed.green(), a.green(), b.green()) && inside(mixed.blue(), a.blue(), b.blue());
}

// The colours along the top edge of a rectangle of view pixels, one pixel in.
QList<QRgb> EdgeColours(const QImage& shown, const QRect& area) {
    QList<QRgb> colours;
    for (int x = area.left() + 4; x < area.right() - 4; ++x) {
        colours.append(shown.pixel(x, area.top() + 1));
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

TEST(OverlayLooksTest, ASelectionIsTintedWithASolidEdgeOnAnyBlock) {
    for (const QColor& background : {QColor(Qt::black), kBrick}) {
        SCOPED_TRACE(background.name().toStdString());
        LevelView view(1);
        view.setPicture(Filled(background));
        const QRect cells(2, 3, 3, 2);
        view.setSelection(cells);
        const QImage shown = view.grab().toImage();
        const QRect area(cells.left() * kCellWidth, cells.top() * kCellHeight,
                         cells.width() * kCellWidth, cells.height() * kCellHeight);
        const QColor highlight = view.palette().color(QPalette::Highlight);
        EXPECT_TRUE(Between(shown.pixelColor(area.center()), background, highlight))
            << shown.pixelColor(area.center()).name().toStdString();
        EXPECT_EQ(EdgeColours(shown, area).size(), 1) << "a solid edge, not dashes";
        EXPECT_EQ(shown.pixelColor(area.center() + QPoint(0, area.height())), background)
            << "nothing below the selection";
    }
}

TEST(OverlayLooksTest, AFloatingPasteIsTranslucentWithADashedEdge) {
    LevelView view(1);
    view.setPicture(Filled(Qt::black));
    const QRect cells(1, 1, 4, 2);
    view.setFloating(Filled(kBrick), cells, cells);
    const QImage shown = view.grab().toImage();
    const QRect area(cells.left() * kCellWidth, cells.top() * kCellHeight,
                     cells.width() * kCellWidth, cells.height() * kCellHeight);
    EXPECT_TRUE(Between(shown.pixelColor(area.center()), Qt::black, kBrick))
        << shown.pixelColor(area.center()).name().toStdString();
    EXPECT_GT(EdgeColours(shown, area).size(), 1) << "a dashed edge";
}

} // namespace
} // namespace brickyard::fixtures
