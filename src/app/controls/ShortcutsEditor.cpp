/*
 * Edits the command key bindings held in keys_: a tree lists the commands with their keys, and one
 * field sets the key of the current row. A typed key goes through takeTypedKey(), which offers it
 * to the bindings and reports a refusal; showKeys() then redraws the tree and the field from the
 * bindings. A key may still wait in the field when the user moves on, so a change of row and
 * chosenBindings() both take it first.
 */
#include "app/controls/ShortcutsEditor.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/Prompts.h"

namespace brickyard {
namespace {

constexpr int kListHeight = 180;

QString KeysText(const QList<QKeySequence>& keys) {
    return QKeySequence::listToString(keys, QKeySequence::NativeText);
}

} // namespace

ShortcutsEditor::ShortcutsEditor(CommandKeys keys, Prompts& prompts, QWidget* parent)
    : QWidget(parent), keys_(std::move(keys)), prompts_(prompts) {
    auto* lblShortcuts = new QLabel(tr("Keyboard shortcuts:"), this);
    treShortcuts_ = new QTreeWidget(this);
    treShortcuts_->setObjectName(QStringLiteral("treShortcuts"));
    treShortcuts_->setHeaderLabels({tr("Command"), tr("Keys")});
    treShortcuts_->setRootIsDecorated(false);
    treShortcuts_->setFixedHeight(kListHeight);
    lblShortcuts->setBuddy(treShortcuts_);
    for (const auto& [name, text] : keys_.commands) {
        auto* item = new QTreeWidgetItem(treShortcuts_, {text, QString()});
        // The row carries its command's name here, so the handlers can find the command without
        // relying on the text shown.
        item->setData(0, Qt::UserRole, name);
    }
    treShortcuts_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* lblKey = new QLabel(tr("&Key:"), this);
    kseShortcut_ = new QKeySequenceEdit(this);
    kseShortcut_->setObjectName(QStringLiteral("kseShortcut"));
    lblKey->setBuddy(kseShortcut_);
    // The key field empties itself as it starts to take a key: removing a
    // command's keys is a button of its own.
    auto* cmdClear = new QPushButton(tr("&No Key"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClearShortcut"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then change
    // keys instead of reaching the dialog's own default button.
    cmdClear->setAutoDefault(false);
    auto* cmdRestore = new QPushButton(tr("Restore &Defaults"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestoreShortcuts"));
    cmdRestore->setAutoDefault(false);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(lblKey);
    keyRow->addWidget(kseShortcut_, 1);
    keyRow->addWidget(cmdClear);
    keyRow->addWidget(cmdRestore);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblShortcuts);
    layout->addWidget(treShortcuts_);
    layout->addLayout(keyRow);

    // A typed key is taken when the field says it is complete (a moment
    // after the last key is let go), or before another command is chosen or
    // the dialog is accepted.
    connect(treShortcuts_, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem*, const QTreeWidgetItem* previous) {
                // The new row is already current, but the field still holds what was typed for the
                // old one, so the key goes to the previous command. There is no previous row when
                // the constructor chooses the first.
                if (previous != nullptr) {
                    takeTypedKey(previous->data(0, Qt::UserRole).toString());
                }
                showKeys();
            });
    connect(kseShortcut_, &QKeySequenceEdit::editingFinished, this,
            [this] { takeTypedKey(currentCommand()); });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        // A typed key not yet taken is dropped as well, because showKeys() rewrites the field from
        // the bindings.
        keys_.bindings.setKeys(currentCommand(), {});
        showKeys();
    });
    connect(cmdRestore, &QPushButton::clicked, this, &ShortcutsEditor::restoreDefaults);
    // The connections above are live by now, so choosing the first row already runs showKeys();
    // the key field must exist before this.
    if (treShortcuts_->topLevelItemCount() > 0) {
        treShortcuts_->setCurrentItem(treShortcuts_->topLevelItem(0));
    }
    // With an empty command list no row change has happened, and this call is what disables the
    // field.
    showKeys();
}

QString ShortcutsEditor::currentCommand() const {
    const QTreeWidgetItem* item = treShortcuts_->currentItem();
    return item != nullptr ? item->data(0, Qt::UserRole).toString() : QString();
}

void ShortcutsEditor::showKeys() {
    for (int row = 0; row < treShortcuts_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = treShortcuts_->topLevelItem(row);
        item->setText(1, KeysText(keys_.bindings.keys(item->data(0, Qt::UserRole).toString())));
    }
    // Showing a command's key is no change of it.
    const QSignalBlocker blocker(kseShortcut_);
    const QList<QKeySequence> keys = keys_.bindings.keys(currentCommand());
    // The field has room for the first key alone, while the list shows them all. With no keys,
    // value(0) is an empty sequence, which clears the field.
    kseShortcut_->setKeySequence(keys.value(0));
    kseShortcut_->setEnabled(!currentCommand().isEmpty());
}

// Not const, since the waiting key is taken first; that can open the refusal message and leave the
// command's old key in place. The reference points into this widget and must not outlive it.
const KeyBindings& ShortcutsEditor::chosenBindings() {
    takeTypedKey(currentCommand());
    return keys_.bindings;
}

void ShortcutsEditor::takeTypedKey(const QString& command) {
    const QKeySequence key = kseShortcut_->keySequence();
    // These checks make a repeated call harmless: once a key is taken, a second signal for the
    // same command finds it already first and stops here.
    if (command.isEmpty() || key.isEmpty() || keys_.bindings.keys(command).value(0) == key) {
        return;
    }
    // The new key is passed as a list of one, without the command's further keys. The answer names
    // the holder of a refused key and is empty when the key was taken.
    const QString other = keys_.bindings.setKeys(command, {key});
    if (!other.isEmpty()) {
        const QString keyText = key.toString(QKeySequence::NativeText);
        const auto listed =
            std::ranges::find(keys_.commands, other, &std::pair<QString, QString>::first);
        // The field must drop the refused key before the message opens; left there, it would be
        // tried again at the next row change or by chosenBindings(), and the message would come
        // back.
        showKeys();
        // An owner that is no listed command holds keys no command may take.
        prompts_.showError(window(),
                           listed == keys_.commands.end()
                               ? tr("%1 belongs to the level view (block types, paging and the "
                                    "cell cursor); no command can take it.")
                                     .arg(keyText)
                               : tr("%1 is already the key of %2. Give that command another "
                                    "key first.")
                                     .arg(keyText, listed->second));
        return;
    }
    showKeys();
}

void ShortcutsEditor::restoreDefaults() {
    keys_.bindings.restoreDefaults();
    showKeys();
}

} // namespace brickyard
