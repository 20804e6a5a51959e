#pragma once

#include <QList>
#include <QObject>

#include "app/controls/ShortcutsEditor.h"
#include "core/settings/KeyBindings.h"

class QAction;

namespace brickyard {

class Settings;

// The window's commands with the keys the user gave them in Preferences
// ([Shortcuts] in the settings file) in place of their own, which are kept
// as the defaults. The keys follow the settings as they change: at start-up
// and when Preferences are accepted.
class ShortcutScheme : public QObject {
    Q_OBJECT
public:
    ShortcutScheme(Settings& settings, QObject* parent);

    // Takes on the actions that have an object name (in the menus' order):
    // their keys now are their defaults; then the user's keys apply.
    void takeActions(const QList<QAction*>& actions);
    // The commands and their keys, for Preferences to edit.
    CommandKeys commandKeys() const;

private:
    void apply();

    Settings& settings_;
    QList<QAction*> actions_;
    KeyBindings bindings_;
};

} // namespace brickyard
