#include "app/commands/ShortcutScheme.h"

#include <QAction>
#include <QMenu>

#include "core/settings/Settings.h"

namespace brickyard {

ShortcutScheme::ShortcutScheme(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
    connect(&settings_, &Settings::shortcutsChanged, this, &ShortcutScheme::apply);
}

void ShortcutScheme::takeActions(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (!action->objectName().isEmpty() && action->menu() == nullptr &&
            !action->isSeparator()) {
            actions_.append(action);
            bindings_.addCommand(action->objectName(), action->shortcuts());
        }
    }
    apply();
}

CommandKeys ShortcutScheme::commandKeys() const {
    CommandKeys keys{bindings_, {}};
    for (const QAction* action : actions_) {
        // The menu text without its mnemonic marks and trailing dots; Undo
        // and Redo keep theirs there while the stack names the step.
        const QString text = action->iconText().isEmpty() ? action->toolTip() : action->iconText();
        keys.commands.append({action->objectName(), text});
    }
    return keys;
}

void ShortcutScheme::apply() {
    bindings_.setChangedKeys(settings_.shortcuts());
    for (QAction* action : std::as_const(actions_)) {
        action->setShortcuts(bindings_.keys(action->objectName()));
    }
}

} // namespace brickyard
