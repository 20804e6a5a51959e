#include "app/controls/ThemeOwnerGuard.h"

#include <QWidget>

#include "core/Error.h"

namespace brickyard {

ThemeOwnerGuard::ThemeOwnerGuard(QObject* owner) : QObject(checkedOwner(owner)) {}

QObject* ThemeOwnerGuard::checkedOwner(QObject* owner) {
    const auto* window = qobject_cast<QWidget*>(owner);
    if (window == nullptr || !window->isWindow()) {
        throw Error(QStringLiteral("Control parent must be a form!"));
    }
    // The one being built is not a child yet, so any existing one is too many.
    if (!owner->findChildren<ThemeOwnerGuard*>(Qt::FindDirectChildrenOnly).isEmpty()) {
        throw Error(QStringLiteral("Only one instance of TWinXPTheme allowed on form"));
    }
    return owner;
}

} // namespace brickyard
