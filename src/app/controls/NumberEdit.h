#pragma once

#include <QLineEdit>

namespace brickyard {

// One-line edit for whole numbers. The user can type only the digits 0-9 and
// Backspace; every other typed character (control characters and the clipboard
// and undo shortcuts included) is dropped and reported once through
// inputRejected. Keys that type nothing (arrows, Home, End, Delete, Tab, Enter,
// Escape, function keys) work as in any edit and are not reported. Text that
// arrives other than by typing (context-menu paste, drops) is not filtered.
class NumberEdit : public QLineEdit {
    Q_OBJECT
    // Shadows QLineEdit's property so that forms and setProperty() reach our
    // limit rather than the base one, which would truncate setValue's text.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit NumberEdit(QWidget* parent = nullptr);

    // The text read as a 32-bit integer, 0 when it is not one.
    int value() const;
    // Replaces the whole text with the number in decimal, shown in full even
    // when it is longer than maxLength.
    void setValue(int value);

    // The most characters the user may type; 0 or less means no limit. Unlike
    // QLineEdit's limit it never cuts text written by setValue or setText, and
    // a digit it refuses is not reported as an input error.
    int maxLength() const { return typingLimit_; }
    void setMaxLength(int limit) { typingLimit_ = limit; }

signals:
    // Raised once per refused character, after it was refused.
    void inputRejected(QObject* sender);

protected:
    bool event(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fitsTypingLimit(qsizetype typedLength) const;

    int typingLimit_ = 32767; // QLineEdit's own default
};

} // namespace brickyard
