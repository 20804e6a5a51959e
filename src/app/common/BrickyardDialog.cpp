/*
 * Gives dialogs a common frame and font, and ties their buttons to guarded actions that decide
 * when the dialog closes. Enter on a focused button goes through click(), so it ends in the same
 * handlers as the mouse.
 */
#include "app/common/BrickyardDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include "app/common/CommandGuard.h"

namespace brickyard {

BrickyardDialog::BrickyardDialog(QWidget* owner, Prompts& prompts, const QString& caption)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts) {
    setWindowTitle(caption);
    setModal(true);
    ApplyDialogFont(*this);
}

// The result of RunCommand is ignored, so the dialog closes even after a failed action, once the
// error box has been answered. Without an action the button only closes.
void BrickyardDialog::closeAfter(QPushButton* button, std::function<void()> action) {
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        if (action) {
            RunCommand(prompts_, this, action);
        }
        accept();
    });
}

void BrickyardDialog::fixSize() {
    if (layout() != nullptr) {
        // The layout would otherwise be free to let the dialog grow or shrink when its contents
        // change.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    adjustSize();
    setFixedSize(size());
}

void BrickyardDialog::closeWhenDone(QPushButton* button, std::function<bool()> action) {
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // Stays false when the action throws, so an error keeps the dialog open just as a refusal
        // does.
        bool done = false;
        RunCommand(prompts_, this, [&] { done = action(); });
        if (done) {
            accept();
        }
    });
}

void BrickyardDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused button presses that button, as on every desktop;
    // QDialog would press the default button instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With no focused widget, or one that is not a button, the cast gives null and QDialog
        // handles the key.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button != nullptr && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

QString DialogFontFamily(const QString& fallback) {
    const QString tahoma = QStringLiteral("Tahoma");
    return QFontDatabase::families().contains(tahoma, Qt::CaseInsensitive) ? tahoma : fallback;
}

void ApplyDialogFont(QWidget& widget) {
    // The empty fallback marks a missing Tahoma, and the widget's font is then left alone.
    const QString family = DialogFontFamily(QString());
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPointSize(8);
        widget.setFont(font);
    }
}

} // namespace brickyard
