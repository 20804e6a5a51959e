#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>

namespace brickyard {

// A one-line label for a text that changes often among a few hundred
// values (the cell under the mouse): each text is laid out once and drawn
// from its kept layout after that, so a repaint only draws glyphs.
class StatusTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusTextLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QHash<QString, QStaticText> laidOut_;
};

} // namespace brickyard
