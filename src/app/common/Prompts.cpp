/*
 * Puts the program's questions to the user through modal Qt boxes and file dialogs. The box
 * methods go through showBox, which shortens long texts, and answerOf turns the pressed button
 * into the interface's answer. The file methods share lastFolder_: an accepted dialog updates it,
 * a cancelled one leaves it, and a later call without a folder starts there.
 */
#include "app/common/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/common/WindowTitles.h"

namespace brickyard {
namespace {

// NoButton as the default or escape button leaves that choice to QMessageBox.
QMessageBox::StandardButton
showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton) {
    const BoxText shown = ShortenedForBox(text);
    QMessageBox box(icon, kApplicationTitle, shown.text, buttons, owner);
    if (!shown.details.isEmpty()) {
        box.setDetailedText(shown.details);
    }
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    if (escapeButton != QMessageBox::NoButton) {
        box.setEscapeButton(escapeButton);
    }
    // The box is given only standard buttons, so the int from exec is one of their values and the
    // cast holds.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

Prompts::Answer answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return Prompts::Answer::Yes;
    case QMessageBox::No:
        return Prompts::Answer::No;
    // Whatever is neither Yes nor No counts as Cancel, so an unexpected result never passes for
    // consent.
    default:
        return Prompts::Answer::Cancel;
    }
}

} // namespace

void QtPrompts::showMessage(QWidget* owner, const QString& text) {
    showBox(owner, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtPrompts::showError(QWidget* owner, const QString& text) {
    showBox(owner, QMessageBox::Critical, text, QMessageBox::Ok);
}

Prompts::Answer QtPrompts::askYesNoCancel(QWidget* owner, const QString& text) {
    return answerOf(showBox(owner, QMessageBox::NoIcon, text,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

Prompts::Answer QtPrompts::askToSaveChanges(QWidget* owner, const QString& text) {
    return answerOf(showBox(owner, QMessageBox::Warning, text,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            QMessageBox::Yes, QMessageBox::Cancel));
}

// Only a press of Yes confirms; Enter on the untouched box and Escape both give false.
bool QtPrompts::confirm(QWidget* owner, const QString& text) {
    return showBox(owner, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString QtPrompts::openFileName(QWidget* owner, const QString& caption, const QString& folder,
                                const QString& filter, OpenMode mode) {
    // Before the first accepted dialog of a run lastFolder_ is empty too, and Qt then picks the
    // starting folder.
    QFileDialog dialog(owner, caption, folder.isEmpty() ? lastFolder_ : folder, filter);
    dialog.setFileMode(mode == OpenMode::ExistingFile ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    QString path = dialog.selectedFiles().value(0);
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString QtPrompts::saveFileName(QWidget* owner, const QString& suggestedPath, const QString& filter,
                                const QString& defaultSuffix) {
    const QFileInfo suggested(suggestedPath);
    // A bare name must be told apart here, because absolutePath would place it in the program's
    // working directory. So "level.png" starts in lastFolder_, while "/roms/level.png" starts in
    // /roms.
    const bool hasFolder = suggestedPath.contains(u'/') || suggestedPath.contains(u'\\');
    const QString folder = hasFolder ? suggested.absolutePath() : lastFolder_;
    QFileDialog dialog(owner, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog itself adds this suffix to a typed name that has no extension.
    dialog.setDefaultSuffix(defaultSuffix);
    // Without a suggestion the name field is left empty.
    if (!suggested.fileName().isEmpty()) {
        dialog.selectFile(suggested.fileName());
    }
    // Replacing an existing file is not asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    QString path = dialog.selectedFiles().value(0);
    // Keeps the folder of the file, not the file's own path, since a later dialog takes this value
    // as its starting folder.
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

QString QtPrompts::folderName(QWidget* owner, const QString& caption, const QString& folder) {
    QFileDialog dialog(owner, caption, folder.isEmpty() ? lastFolder_ : folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    QString path = dialog.selectedFiles().value(0);
    // The folder chosen is where the next dialog looks first: its files are
    // what comes next.
    lastFolder_ = path;
    return path;
}

BoxText ShortenedForBox(const QString& message, int maxLines) {
    const QStringList lines = message.split(u'\n');
    // A message of exactly maxLines lines still passes whole. A newline at the end counts as one
    // more, empty line.
    if (lines.size() <= maxLines) {
        return {message, {}};
    }
    // Keep a few lines fewer than the limit, so the count line fits too.
    const int shown = std::max(1, maxLines - 2);
    // With 20 lines and the limit of 12, shown is 10 and hidden is 10, so the box gets 11 lines
    // with the count line. At least one line is shown, however small the limit.
    const auto hidden = static_cast<int>(lines.size()) - shown;
    QString text = lines.mid(0, shown).join(u'\n');
    // The number is passed as the count argument so that a translation can choose its plural form.
    text +=
        u'\n' + QCoreApplication::translate("brickyard::Prompts", "… and %n more", nullptr, hidden);
    return {text, message};
}

} // namespace brickyard
