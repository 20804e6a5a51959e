#include "app/views/ViewScrollArea.h"

#include <QEvent>
#include <QScrollBar>

#include "app/views/ImageView.h"

namespace brickyard {

ViewScrollArea::ViewScrollArea(ImageView* view, Qt::Orientations scrolling, QWidget* parent)
    : QScrollArea(parent), scrolling_(scrolling) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);
    if (!scrolling.testFlag(Qt::Horizontal)) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    } else {
        // Never larger than the view: no empty scroll area beside it.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    }
    setWidget(view);
    // The view paints every pixel itself.
    view->setAutoFillBackground(false);
    // A hidden view is resized without a resize event: its new scale says it.
    connect(view, &ImageView::scaleChanged, this, [this] { updateGeometry(); });
}

void ViewScrollArea::setScrollBarRoom(Qt::Orientations bars) {
    if (bars != barRoom_) {
        barRoom_ = bars;
        updateGeometry();
    }
}

QSize ViewScrollArea::sizeHint() const {
    const QWidget* view = widget();
    if (view == nullptr) {
        return QScrollArea::sizeHint();
    }
    QSize size = view->size();
    if (barRoom_.testFlag(Qt::Vertical)) {
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    if (barRoom_.testFlag(Qt::Horizontal)) {
        size.rheight() += horizontalScrollBar()->sizeHint().height();
    }
    return minimumSizeHint().expandedTo(size);
}

QSize ViewScrollArea::minimumSizeHint() const {
    const QSize least = QScrollArea::minimumSizeHint();
    if (scrolling_.testFlag(Qt::Horizontal) || widget() == nullptr) {
        return least;
    }
    return {widget()->width() + verticalScrollBar()->sizeHint().width(), least.height()};
}

bool ViewScrollArea::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = QScrollArea::eventFilter(watched, event);
    // A view at another scale asks for another size.
    if (watched == widget() && event->type() == QEvent::Resize) {
        updateGeometry();
    }
    return handled;
}

} // namespace brickyard
