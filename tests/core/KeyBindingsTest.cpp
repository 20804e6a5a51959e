// Each command's keys: its defaults, or what the user gave it, never a key
// that another command holds.
#include "core/settings/KeyBindings.h"

#include <gtest/gtest.h>

namespace brickyard {
namespace {

QKeySequence Key(const char* text) {
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

KeyBindings Sample() {
    KeyBindings bindings;
    bindings.addCommand(QStringLiteral("actCut"), {Key("Ctrl+X"), Key("Shift+Del")});
    bindings.addCommand(QStringLiteral("actExit"), {Key("Ctrl+Q")});
    bindings.addCommand(QStringLiteral("actSwap"), {});
    // An action may hold an empty sequence: no key, clashing with none.
    bindings.addCommand(QStringLiteral("actEmpty"), {QKeySequence()});
    // Keys the level view reads itself: no command may take them.
    bindings.reserveKeys(QStringLiteral("levelView"), {Key("A"), Key("PgUp"), Key("Shift+Left")});
    return bindings;
}

TEST(KeyBindingsTest, AKeyOfAnotherCommandIsRefusedWithItsName) {
    const struct {
        const char* name;
        const char* command;
        QList<QKeySequence> keys;
        // The command that holds a key; empty: the change is made.
        const char* refusedFor;
    } cases[] = {
        {"a free key", "actSwap", {Key("Ctrl+Shift+W")}, ""},
        {"the command's own key again", "actCut", {Key("Shift+Del")}, ""},
        {"no key at all", "actExit", {}, ""},
        {"another's first key", "actSwap", {Key("Ctrl+X")}, "actCut"},
        {"another's second key", "actExit", {Key("Ctrl+E"), Key("Shift+Del")}, "actCut"},
        // Qt could not tell the two apart after the first stroke.
        {"a chord that begins with another's key", "actSwap", {Key("Ctrl+Q, W")}, "actExit"},
        {"a key the level view reads", "actSwap", {Key("A")}, "levelView"},
        {"a chord that begins with one", "actExit", {Key("PgUp, W")}, "levelView"},
        {"the same key with another modifier", "actSwap", {Key("Ctrl+A")}, ""},
        {"the view's own keys", "levelView", {Key("Ctrl+W")}, "levelView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyBindings bindings = Sample();
        const QString command = QString::fromLatin1(c.command);
        const QList<QKeySequence> before = bindings.keys(command);
        EXPECT_EQ(bindings.setKeys(command, c.keys), QString::fromLatin1(c.refusedFor));
        EXPECT_EQ(bindings.keys(command), *c.refusedFor == 0 ? c.keys : before);
    }
}

TEST(KeyBindingsTest, OnlyChangedKeysAreKeptAndTakenBackWithoutConflicts) {
    KeyBindings bindings = Sample();
    EXPECT_TRUE(bindings.changedKeys().isEmpty());
    // The key moves from one command to another: freed first, then taken.
    EXPECT_EQ(bindings.setKeys(QStringLiteral("actExit"), {Key("Ctrl+E")}), QString());
    EXPECT_EQ(bindings.setKeys(QStringLiteral("actSwap"), {Key("Ctrl+Q")}), QString());
    EXPECT_EQ(bindings.setKeys(QStringLiteral("actCut"), {}), QString());
    const QMap<QString, QString> changed = {
        {"actCut", ""}, {"actExit", "Ctrl+E"}, {"actSwap", "Ctrl+Q"}};
    EXPECT_EQ(bindings.changedKeys(), changed);

    // Read back in any order, whatever the order of the file.
    KeyBindings reread = Sample();
    reread.setChangedKeys(changed);
    EXPECT_EQ(reread.changedKeys(), changed);

    // A file edited by hand: unknown commands, keys that are not keys and a
    // key that would be a second command's are left out.
    KeyBindings edited = Sample();
    edited.setChangedKeys({{"actNone", "Ctrl+E"},
                           {"actExit", "Ctrl+Nonsense"},
                           {"actSwap", "Shift+Del"},
                           {"actCut", "Ctrl+Shift+X; Shift+Del"},
                           {"levelView", "Ctrl+W"}});
    EXPECT_EQ(edited.changedKeys(),
              (QMap<QString, QString>{{"actCut", "Ctrl+Shift+X; Shift+Del"}}));

    edited.restoreDefaults();
    EXPECT_TRUE(edited.changedKeys().isEmpty());
    EXPECT_EQ(edited.keys(QStringLiteral("actCut")), (QList{Key("Ctrl+X"), Key("Shift+Del")}));
}

} // namespace
} // namespace brickyard
