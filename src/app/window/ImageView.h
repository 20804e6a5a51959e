#pragma once

#include <QImage>
#include <QWidget>

namespace brickyard {

// Shows a picture enlarged by a whole factor, top-left aligned, without
// smoothing or blending, and reports the mouse in picture pixels. Its size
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

    // Takes a copy of the picture, enlarged once here so that painting is a
    // plain copy.
    void setPicture(const QImage& picture);
    // The picture as last set, at its own size.
    const QImage& picture() const { return picture_; }
    // What the view shows: the picture at the view's scale.
    const QImage& scaledPicture() const { return scaled_; }

    QSize sizeHint() const override;

signals:
    // button: the button pressed or released (NoButton for moves); buttons:
    // those held after the event; position: picture pixels from the
    // top-left: whole view pixels divided by the scale toward zero.
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(Qt::MouseButtons buttons, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint picturePosition(const QMouseEvent& event) const;

    QSize pictureSize_;
    int scale_;
    QImage picture_;
    QImage scaled_;
};

} // namespace brickyard
