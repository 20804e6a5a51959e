#pragma once

#include <optional>

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace brickyard {

// Shows a picture enlarged by a whole factor, top-left aligned, without
// smoothing or blending, and reports the mouse in picture pixels. It keeps
// the picture at its own size and enlarges only what it repaints. Its size
// follows from its picture size and scale. Qt's implicit grab keeps moves
// and the release coming while a button pressed here is held.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // pictureSize: the size of the pictures it will show, at scale 1.
    ImageView(QSize pictureSize, int scale, QWidget* parent = nullptr);

    int scale() const { return scale_; }
    void setScale(int scale);
    QSize pictureSize() const { return pictureSize_; }

    // Takes a copy of the picture.
    void setPicture(const QImage& picture);
    // Takes over only the areas (picture pixels) of a picture of the same
    // size and repaints only their rectangles: what an edit of a few cells
    // costs. Any other picture is taken whole.
    void updatePicture(const QImage& picture, const QList<QRect>& areas);
    // The picture as last set, at its own size.
    const QImage& picture() const { return picture_; }
    // What the view paints of its picture, over all of it; null without a
    // picture.
    QImage scaledPicture() const;

    QSize sizeHint() const override;

    // Tooltips for the cells of a grid over the picture (cells of cellSize
    // picture pixels, row by row): a view of entries names each.
    void setCellToolTips(QSize cellSize, const QStringList& tips);
    // The tooltip of the cell at a position in picture pixels; empty where
    // there is none.
    QString toolTipAt(QPoint picturePosition) const;

    // Where the mouse is over the view, in picture pixels as the mouse
    // signals give it; nothing once it left.
    std::optional<QPoint> mousePosition() const { return mousePosition_; }

signals:
    // The view took another scale, and with it another size.
    void scaleChanged(int scale);
    // button: the button pressed or released (NoButton for moves); buttons:
    // those held after the event; position: picture pixels from the
    // top-left: whole view pixels divided by the scale toward zero.
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(Qt::MouseButtons buttons, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void mouseLeft();
    // The wheel turned with Ctrl held: steps up (positive) or down, at a
    // position in view pixels.
    void zoomWheeled(int steps, QPoint viewPosition);

protected:
    // Paints the picture, enlarged, over the region (view pixels); the
    // painter is left in the Source composition mode.
    void paintPicture(QPainter& painter, const QRegion& region) const;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint picturePosition(const QMouseEvent& event) const;
    QPoint trackedPosition(const QMouseEvent& event);

    QSize pictureSize_;
    int scale_;
    QImage picture_;
    // Where a band of the picture is enlarged on its way to the screen.
    mutable QImage band_;
    std::optional<QPoint> mousePosition_;
    QSize tipCellSize_;
    QStringList cellTips_;
    // Wheel turns below one step (fine-grained wheels and touchpads).
    int wheelRemainder_ = 0;
};

} // namespace brickyard
