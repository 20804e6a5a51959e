#pragma once

#include <QScrollArea>

namespace brickyard {

class ImageView;

// Holds an image view at its own size, scrolling it where the window is
// smaller. Unlike a plain scroll area it asks for the whole view, so that a
// window fitted to its contents shows every view whole when the screen has
// room. A view scrolled only up and down keeps its whole width visible: the
// area keeps room for the vertical bar beside it, shown or not, so that the
// window's width never depends on it.
class ViewScrollArea : public QScrollArea {
    Q_OBJECT
public:
    ViewScrollArea(ImageView* view, Qt::Orientations scrolling, QWidget* parent = nullptr);

    // Room asked for beside the view for the scroll bars that show when the
    // window cuts it: its owner knows when it does.
    void setScrollBarRoom(Qt::Orientations bars);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Orientations scrolling_;
    Qt::Orientations barRoom_;
};

} // namespace brickyard
