#pragma once

#include <QStatusBar>

namespace brickyard {

// A status bar whose passing message, when longer than the room left of the
// permanent widgets, ends in an ellipsis rather than being cut off, and
// shows whole as the tooltip.
class MessageStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MessageStatusBar(QWidget* parent = nullptr);

    // Whether the message shown is cut to fit.
    bool messageElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where QStatusBar writes its message: from its left margin to the first
    // widget shown beside it (while a message shows, only the permanent ones
    // and the size grip are).
    QRect messageArea() const;
};

} // namespace brickyard
