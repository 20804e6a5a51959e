/*
 * Holds the commands with their default and current keys and refuses changes that would make two
 * of them clash. addCommand and reserveKeys fill the list, setKeys is the gate for a single change
 * and asks owner about each key, and changedKeys and setChangedKeys turn the differences from the
 * defaults into text and back. Commands have to be registered before setChangedKeys is called,
 * because names it does not find are dropped.
 */
#include "core/settings/KeyBindings.h"

#include <algorithm>
#include <optional>

namespace brickyard {
namespace {

bool Clash(const QKeySequence& a, const QKeySequence& b) {
    // An empty sequence is no key, though it matches the start of every one.
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    // matches only reports a sequence that equals or begins the other, so both directions are
    // asked: Ctrl+K clashes with Ctrl+K, Ctrl+C whichever comes first.
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}

// The keys a text names; nothing when any part of it is no key.
std::optional<QList<QKeySequence>> KeysFromText(const QString& text) {
    // Blank text is a valid answer, a command without keys, and differs from nullopt, which
    // rejects the text.
    if (text.trimmed().isEmpty()) {
        return QList<QKeySequence>{};
    }
    QList<QKeySequence> keys = QKeySequence::listFromString(text, QKeySequence::PortableText);
    for (const QKeySequence& key : keys) {
        // A sequence can have several strokes, and one unknown stroke rejects the whole text, not
        // just its own sequence.
        for (uint stroke = 0; stroke < static_cast<uint>(key.count()); ++stroke) {
            if (key[stroke].key() == Qt::Key_unknown) {
                return std::nullopt;
            }
        }
        // An empty sequence clashes with nothing, so it would slip past owner and be stored as a
        // key.
        if (key.isEmpty()) {
            return std::nullopt;
        }
    }
    return keys;
}

} // namespace

void KeyBindings::addCommand(const QString& name, const QList<QKeySequence>& defaults) {
    // The keys are stored without asking owner, so it is up to the caller that the defaults do not
    // clash.
    commands_.push_back({name, defaults, defaults});
}

void KeyBindings::reserveKeys(const QString& name, const QList<QKeySequence>& keys) {
    // Reserved keys sit in the same list as the commands, so owner finds them with no extra case.
    commands_.push_back({name, keys, keys, true});
}

KeyBindings::Command* KeyBindings::find(const QString& name) {
    const auto found = std::ranges::find(commands_, name, &Command::name);
    // The pointer leads into the vector and holds only until the next command is added.
    return found == commands_.end() ? nullptr : &*found;
}

const KeyBindings::Command* KeyBindings::find(const QString& name) const {
    const auto found = std::ranges::find(commands_, name, &Command::name);
    return found == commands_.end() ? nullptr : &*found;
}

QList<QKeySequence> KeyBindings::keys(const QString& name) const {
    const Command* command = find(name);
    return command != nullptr ? command->keys : QList<QKeySequence>{};
}

QList<QKeySequence> KeyBindings::defaultKeys(const QString& name) const {
    const Command* command = find(name);
    return command != nullptr ? command->defaults : QList<QKeySequence>{};
}

QString KeyBindings::owner(const QKeySequence& key, const QString& except) const {
    for (const Command& command : commands_) {
        // Leaving out `except` lets a command keep or reorder its own keys without clashing with
        // itself.
        if (command.name != except &&
            std::ranges::any_of(command.keys,
                                [&](const QKeySequence& held) { return Clash(held, key); })) {
            return command.name;
        }
    }
    return {};
}

QString KeyBindings::setKeys(const QString& name, const QList<QKeySequence>& keys) {
    Command* command = find(name);
    if (command == nullptr) {
        return {};
    }
    if (command->reserved) {
        return name;
    }
    // All the keys are checked before any is stored, so a refusal leaves the command as it was.
    for (const QKeySequence& key : keys) {
        if (QString other = owner(key, name); !other.isEmpty()) {
            return other;
        }
    }
    command->keys = keys;
    return {};
}

void KeyBindings::restoreDefaults() {
    for (Command& command : commands_) {
        command.keys = command.defaults;
    }
}

QMap<QString, QString> KeyBindings::changedKeys() const {
    QMap<QString, QString> changed;
    for (const Command& command : commands_) {
        // Order counts in this comparison: the same keys in another order are a change. Reserved
        // entries do not show up, as their keys stay equal to their defaults.
        if (command.keys != command.defaults) {
            changed.insert(command.name,
                           QKeySequence::listToString(command.keys, QKeySequence::PortableText));
        }
    }
    return changed;
}

void KeyBindings::setChangedKeys(const QMap<QString, QString>& changed) {
    // Starting from the defaults means a command absent from the map loses any earlier change.
    restoreDefaults();
    // A key moved from one command to another is free only once the first
    // took its new keys, whatever the order of the names: another round
    // takes what the last one freed.
    QMap<QString, QList<QKeySequence>> waiting;
    for (auto entry = changed.cbegin(); entry != changed.cend(); ++entry) {
        // Unknown names must be dropped here, as setKeys returns an empty text for them too, which
        // the loop below would take for success.
        if (const auto keys = KeysFromText(entry.value()); keys && find(entry.key()) != nullptr) {
            waiting.insert(entry.key(), *keys);
        }
    }
    bool progress = true;
    // Suppose A has Ctrl+A and B has Ctrl+B, and the map gives A Ctrl+B and B Ctrl+C. Round one
    // refuses A and moves B, and round two gives A its key. Each further round needs at least one
    // entry taken, so the loop ends, and whatever is still waiting stays on its defaults.
    while (progress) {
        progress = false;
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            if (setKeys(entry.key(), entry.value()).isEmpty()) {
                entry = waiting.erase(entry);
                progress = true;
            } else {
                ++entry;
            }
        }
    }
}

} // namespace brickyard
