#pragma once

#include <QString>

class QWidget;

namespace brickyard {

// Every message box and file dialog the program shows goes through this
// interface, so tests can answer them. The application owns one and lends it
// to the main window and the dialogs.
class Prompts {
public:
    enum class Answer { Yes, No, Cancel };
    // Whether the open dialog accepts a typed name of a file that does not
    // exist (the command then reports that it cannot open it).
    enum class OpenMode { AnyName, ExistingFile };

    virtual ~Prompts() = default;

    // A plain OK box captioned with the application title, no icon.
    virtual void showMessage(QWidget* owner, const QString& text) = 0;
    // The stop-icon box for an error that ended a command.
    virtual void showError(QWidget* owner, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* owner, const QString& text) = 0;
    // Whether to save unsaved changes first: Yes (the default button), No,
    // Cancel (also Escape).
    virtual Answer askToSaveChanges(QWidget* owner, const QString& text) = 0;
    // A Yes/No question; No is the default and answers Escape.
    virtual bool confirm(QWidget* owner, const QString& text) = 0;
    // The chosen path, or an empty text when the user cancelled. The filter
    // is in Qt's form, e.g. "NES ROMs (*.nes)". Without a folder the dialog
    // starts in the folder last used; without a caption it has the
    // desktop's own.
    virtual QString openFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter, OpenMode mode) = 0;
    QString openFileName(QWidget* owner, const QString& folder, const QString& filter,
                         OpenMode mode) {
        return openFileName(owner, QString(), folder, filter, mode);
    }
    // suggestedPath: the folder to start in and the name offered (see
    // SuggestedPath); a bare name starts in the folder last used.
    virtual QString saveFileName(QWidget* owner, const QString& suggestedPath,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    QString saveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) {
        return saveFileName(owner, QString(), filter, defaultSuffix);
    }
    // A folder, existing or typed (a command creates it when needed), or an
    // empty text when the user cancelled. The dialog starts in `folder`, or
    // without one in the folder last used.
    virtual QString folderName(QWidget* owner, const QString& caption, const QString& folder) = 0;
};

// The real boxes and dialogs (QMessageBox, QFileDialog).
class QtPrompts final : public Prompts {
public:
    void showMessage(QWidget* owner, const QString& text) override;
    void showError(QWidget* owner, const QString& text) override;
    Answer askYesNoCancel(QWidget* owner, const QString& text) override;
    Answer askToSaveChanges(QWidget* owner, const QString& text) override;
    bool confirm(QWidget* owner, const QString& text) override;
    using Prompts::openFileName;
    QString openFileName(QWidget* owner, const QString& caption, const QString& folder,
                         const QString& filter, OpenMode mode) override;
    using Prompts::saveFileName;
    QString saveFileName(QWidget* owner, const QString& suggestedPath, const QString& filter,
                         const QString& defaultSuffix) override;
    QString folderName(QWidget* owner, const QString& caption, const QString& folder) override;

private:
    // Where the last confirmed file dialog of this run ended.
    QString lastFolder_;
};

// A message too long for a box: its first lines, "… and N more" lines, and
// the whole text for the box's details. Short messages pass whole, without
// details.
struct BoxText {
    QString text;
    QString details;
};
BoxText ShortenedForBox(const QString& message, int maxLines = 12);

} // namespace brickyard
