#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>

namespace brickyard {

// The commands' keyboard shortcuts: the keys each command has by default and
// those the user gave it instead. No key belongs to two commands, since Qt
// runs neither of two commands that share one: a change that would give a
// command another's key is refused.
class KeyBindings {
public:
    // A command, by its name (the action's object name), with its default
    // keys; it starts with them.
    void addCommand(const QString& name, const QList<QKeySequence>& defaults);
    // Keys read by something other than a command (the level view's block,
    // cursor and paging keys): no command may take them, and they never
    // change. setKeys for `name` is refused with `name`.
    void reserveKeys(const QString& name, const QList<QKeySequence>& keys);

    QList<QKeySequence> keys(const QString& name) const;
    QList<QKeySequence> defaultKeys(const QString& name) const;
    // The command other than `except` whose keys clash with the key (the
    // same, or one the start of the other); empty when none.
    QString owner(const QKeySequence& key, const QString& except) const;
    // Gives the command these keys (none: no key). When another command
    // holds one of them nothing changes and that command's name comes back;
    // empty when done.
    QString setKeys(const QString& name, const QList<QKeySequence>& keys);
    void restoreDefaults();

    // The commands whose keys differ from their defaults, with their keys as
    // portable text ("Ctrl+Y; Ctrl+Shift+Z"; empty for none): what the
    // settings file keeps.
    QMap<QString, QString> changedKeys() const;
    // The defaults, then such a map taken on. Unknown commands, texts that
    // are no keys and keys another command keeps are left out.
    void setChangedKeys(const QMap<QString, QString>& changed);

private:
    struct Command {
        QString name;
        QList<QKeySequence> defaults;
        QList<QKeySequence> keys;
        bool reserved = false;
    };
    Command* find(const QString& name);
    const Command* find(const QString& name) const;

    std::vector<Command> commands_;
};

} // namespace brickyard
