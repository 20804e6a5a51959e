#pragma once

#include <QObject>

namespace brickyard {

// Stands for the desktop-themed look of the program's windows; the look itself
// comes from Qt's style (and, on Windows, the manifest built into the
// executable). All it does is guard where it is placed: its owner must be a
// window, and a window may own only one.
class ThemeOwnerGuard : public QObject {
    Q_OBJECT

public:
    // Throws brickyard::Error "Control parent must be a form!" when the owner
    // is missing or not a window, and "Only one instance of TWinXPTheme
    // allowed on form" when the owner already has one. The checks run before
    // the object joins the owner, so a failure leaves the owner unchanged.
    explicit ThemeOwnerGuard(QObject* owner);

private:
    static QObject* checkedOwner(QObject* owner);
};

} // namespace brickyard
