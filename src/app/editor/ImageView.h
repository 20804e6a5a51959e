#pragma once

#include <QImage>
#include <QWidget>

namespace brickyard {

// Shows a picture at twice its size, top-left aligned, without smoothing or
// blending, and reports the mouse in view pixels. Qt's implicit grab keeps
// moves and the release coming while a button pressed here is held.
class ImageView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScale = 2;

    // viewSize: the view's fixed size in view pixels.
    ImageView(QSize viewSize, QWidget* parent = nullptr);

    // Takes a copy of the picture, enlarged once here so that painting is a
    // plain copy.
    void setPicture(const QImage& picture);
    // The picture as last set, at its own size.
    const QImage& picture() const { return picture_; }

signals:
    // button: the button pressed or released (NoButton for moves); buttons:
    // those held after the event; x, y: view pixels from the view's top-left.
    void mousePressed(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage scaled_;
};

} // namespace brickyard
