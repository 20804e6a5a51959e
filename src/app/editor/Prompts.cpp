/*
 * Puts the program's messages, questions and file choices to the user through modal Qt dialogs.
 * The message functions share one helper and differ in icon and buttons. The file functions return
 * the chosen path, or an empty string when the user cancels, so callers test for empty before they
 * go on.
 */
#include "app/editor/Prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "core/document/RomDocument.h"

namespace brickyard {
namespace {

QMessageBox::StandardButton showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, kApplicationTitle, text, buttons, owner);
    // exec returns the pressed standard button as an int, so the cast only restores its type.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtPrompts::showMessage(QWidget* owner, const QString& text) {
    showBox(owner, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtPrompts::showError(QWidget* owner, const QString& text) {
    showBox(owner, QMessageBox::Critical, text, QMessageBox::Ok);
}

Prompts::Answer QtPrompts::askYesNoCancel(QWidget* owner, const QString& text) {
    switch (showBox(owner, QMessageBox::NoIcon, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Escape and the box's close button count as Cancel as well, so whatever is not a clear Yes or
    // No leaves things as they are.
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::openFileName(QWidget* owner, const QString& folder, const QString& filter,
                                OpenMode mode) {
    QFileDialog dialog(owner, QString(), folder, filter);
    // AnyFile also accepts a typed name that does not exist, so a caller using the other mode must
    // be ready for a missing file.
    dialog.setFileMode(mode == OpenMode::ExistingFile ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // value(0) gives an empty string if the list is empty, where first() would require an entry.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtPrompts::saveFileName(QWidget* owner, const QString& filter,
                                const QString& defaultSuffix) {
    QFileDialog dialog(owner, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added only to a name typed without a suffix: with "lvl", "phase3" becomes "phase3.lvl" and
    // "phase3.bin" stays.
    dialog.setDefaultSuffix(defaultSuffix);
    // Replacing an existing file is not asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace brickyard
