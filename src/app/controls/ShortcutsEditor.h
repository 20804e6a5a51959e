#pragma once

#include <utility>

#include <QList>
#include <QString>
#include <QWidget>

#include "core/settings/KeyBindings.h"

class QKeySequenceEdit;
class QTreeWidget;

namespace brickyard {

class Prompts;

// The commands whose keys can be changed: their keys now, and each
// command's name (the action's object name) with the text lists show for it.
struct CommandKeys {
    KeyBindings bindings;
    QList<std::pair<QString, QString>> commands;
};

// Every command with its keys; the chosen command takes the key typed into
// the key field. A key another command holds is refused with a message
// that names that command. Restore Defaults gives every command its own
// keys back. Nothing is stored here: the owner reads chosenBindings() when
// the user accepts.
class ShortcutsEditor : public QWidget {
    Q_OBJECT
public:
    ShortcutsEditor(CommandKeys keys, Prompts& prompts, QWidget* parent = nullptr);

    // The keys as chosen, a key still in the field included.
    const KeyBindings& chosenBindings();

private:
    QString currentCommand() const;
    // The command's keys in the list and, for the chosen one, the key field.
    void showKeys();
    // The key in the field given to the command, unless another holds it.
    void takeTypedKey(const QString& command);
    void restoreDefaults();

    CommandKeys keys_;
    Prompts& prompts_;
    QTreeWidget* treShortcuts_ = nullptr;
    QKeySequenceEdit* kseShortcut_ = nullptr;
};

} // namespace brickyard
