#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStaticText>

namespace brickyard {

// A one-line label for a text that changes often among a few hundred
// values (the cell under the mouse): each text is laid out once, and on a
// solid background drawn once into a picture of the label, so that a
// repaint is a copy of pixels rather than a blend of every glyph. A text
// longer than the label ends in an ellipsis and shows whole as the tooltip.
class StatusTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusTextLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The text, or as much of it as fits before an ellipsis.
    QString shownText() const;
    const QStaticText& laidOut(const QString& text);
    QPointF textPosition(const QStaticText& laid) const;
    void drawText(QPainter& painter, const QStaticText& laid) const;

    QHash<QString, QStaticText> laidOut_;
    // The label as each text shows on its background, in the pixel format
    // and ratio they were drawn for.
    QCache<QString, QImage> drawn_;
    QImage::Format drawnFormat_ = QImage::Format_Invalid;
    qreal drawnRatio_ = 0;
};

} // namespace brickyard
