#pragma once

#include <QLineEdit>

namespace brickyard {

// One-line edit for whole numbers. The user can type only the digits 0-9 and
// Backspace; every other typed character (control characters and the clipboard
// and undo shortcuts included) is dropped and reported once through
// OnInputError. Keys that type nothing (arrows, Home, End, Delete, Tab, Enter,
// Escape, function keys) work as in any edit and are not reported. Text that
// arrives other than by typing (context-menu paste, drops) is not filtered.
class TMdNumEdit : public QLineEdit {
    Q_OBJECT
    // Shadows QLineEdit's property so that forms and setProperty() reach our
    // limit rather than the base one, which would truncate setValue's text.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit TMdNumEdit(QWidget* parent = nullptr);

    // The text read as a 32-bit integer, 0 when it is not one.
    int Value() const;
    // Replaces the whole text with the number in decimal, shown in full even
    // when it is longer than maxLength.
    void setValue(int value);

    // The most characters the user may type; 0 or less means no limit. Unlike
    // QLineEdit's limit it never cuts text written by setValue or setText, and
    // a digit it refuses is not reported as an input error.
    int maxLength() const { return typingLimit; }
    void setMaxLength(int limit) { typingLimit = limit; }

signals:
    // Raised once per refused character, after it was refused.
    void OnInputError(QObject* sender);

protected:
    bool event(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fitsTypingLimit(qsizetype typedLength) const;

    int typingLimit = 32767; // QLineEdit's own default
};

} // namespace brickyard
