#pragma once

#include <functional>

#include <QDialog>

class QListWidget;
class QPushButton;

namespace brickyard {

class Prompts;

// What every dialog of the program shares: modal, fixed size, shown over its
// owner and destroyed when closed (callers create it on the stack per use).
// Enter on a focused button presses that button, elsewhere the default
// button; Escape closes the dialog as Cancel does.
class BrickyardDialog : public QDialog {
    Q_OBJECT
public:
    BrickyardDialog(QWidget* owner, Prompts& prompts, const QString& caption);

    Prompts& prompts() { return prompts_; }

protected:
    // Connects the button so that a press runs the action through the
    // command guard (errors shown in the error box) and then closes.
    void closeAfter(QPushButton* button, std::function<void()> action = {});
    // Connects the button so that a press runs the action through the
    // command guard and closes only when it returns true: after an error or
    // a refusal the dialog stays open with everything chosen still there.
    void closeWhenDone(QPushButton* button, std::function<bool()> action);
    // Call once the layout is built: the dialog takes its natural size and
    // keeps it.
    void fixSize();

    void keyPressEvent(QKeyEvent* event) override;

private:
    Prompts& prompts_;
};

// The row the user selected, or -1. Not the current row: a list makes a row
// current when it merely takes the focus.
int SelectedRow(const QListWidget& list);

// The family the dialogs and the link label are set in: Tahoma where
// installed, else `fallback`.
QString DialogFontFamily(const QString& fallback);
// Tahoma 8 pt where installed, else the desktop's own font.
void ApplyDialogFont(QWidget& widget);

} // namespace brickyard
