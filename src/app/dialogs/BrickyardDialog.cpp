/*
 * Gives the program's modal dialogs their shared window flags, font, closing buttons and fixed
 * size. A derived dialog builds its widgets, ties its buttons to closeAfter() and calls fixSize()
 * once its layout is complete.
 */
#include "app/dialogs/BrickyardDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include "app/editor/CommandGuard.h"

namespace brickyard {

BrickyardDialog::BrickyardDialog(QWidget* owner, Prompts& prompts, const QString& caption)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts) {
    setWindowTitle(caption);
    setModal(true);
    ApplyDialogFont(*this);
}

// A button without an action simply accepts. Cancel buttons wired this way also end in accept(),
// so the dialog's result does not tell whether the action ran.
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
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    adjustSize();
    setFixedSize(size());
}

void BrickyardDialog::keyPressEvent(QKeyEvent* event) {
    // No button answers Escape.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Escape by rejecting the dialog, so the key must not reach it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Goes by the selection, not the current row; -1 means that nothing is selected.
int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void ApplyDialogFont(QWidget& widget) {
    const QString tahoma = QStringLiteral("Tahoma");
    // Without Tahoma the widget keeps the font it has, rather than a substitute at 8 points.
    if (QFontDatabase::families().contains(tahoma, Qt::CaseInsensitive)) {
        QFont font(tahoma);
        font.setPointSize(8);
        widget.setFont(font);
    }
}

} // namespace brickyard
