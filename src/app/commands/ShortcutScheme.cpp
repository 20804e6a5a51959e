#include "app/commands/ShortcutScheme.h"

#include <QAction>
#include <QMenu>

#include "core/settings/Settings.h"

namespace brickyard {
namespace {

// The keys the window and the level view read themselves: the block types,
// paging, the cell cursor, placing a paste.
QList<QKeySequence> LevelViewKeys() {
    QList<QKeySequence> keys;
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key) {
        keys.append(QKeySequence(key));
    }
    for (int key = Qt::Key_A; key <= Qt::Key_F; ++key) {
        keys.append(QKeySequence(key));
    }
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        keys.append(QKeySequence(key));
        keys.append(QKeySequence(Qt::SHIFT | key));
    }
    for (const Qt::Key key :
         {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        keys.append(QKeySequence(key));
    }
    return keys;
}

} // namespace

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
    // Only those no command has by default, so that defaults never clash.
    QList<QKeySequence> reserved;
    for (const QKeySequence& key : LevelViewKeys()) {
        if (bindings_.owner(key, QString()).isEmpty()) {
            reserved.append(key);
        }
    }
    bindings_.reserveKeys(QStringLiteral("levelView"), reserved);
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
