/*
 * Builds the zoom menu once, each scale an entry that carries its number as data, and marks the
 * current one by comparing that number. Choosing an entry only emits scaleChosen; the button's
 * text changes when showScale is called.
 */
#include "app/views/ZoomButton.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace brickyard {

ZoomButton::ZoomButton(int minScale, int maxScale, QAction& fitToWindow, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(QStringLiteral("btnStatusZoom"));
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setToolTip(tr("Zoom"));
    auto* menu = new QMenu(this);
    auto* scales = new QActionGroup(menu);
    for (int scale = minScale; scale <= maxScale; ++scale) {
        QAction* entry = menu->addAction(tr("%1×").arg(scale));
        entry->setData(scale);
        entry->setCheckable(true);
        entry->setActionGroup(scales);
        connect(entry, &QAction::triggered, this, [this, scale] { emit scaleChosen(scale); });
    }
    menu->addSeparator();
    menu->addAction(&fitToWindow);
    setMenu(menu);
}

void ZoomButton::showScale(int scale) {
    setText(tr("%1×").arg(scale));
    for (QAction* entry : menu()->actions()) {
        if (entry->isCheckable()) {
            // setChecked emits no triggered signal, so showing a scale does not come back as a
            // choice.
            entry->setChecked(entry->data().toInt() == scale);
        }
    }
}

} // namespace brickyard
