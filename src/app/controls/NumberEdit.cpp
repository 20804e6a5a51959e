#include "app/controls/NumberEdit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QKeySequence>

#include "core/IntegerText.h"

namespace brickyard {

namespace {

// Edit shortcuts that would change or copy the text. On Windows they mostly
// arrive as control characters (Ctrl+C is 3, Ctrl+V 22, Ctrl+Backspace 127),
// refused like any other non-digit; other desktops may send them without text,
// so they are recognised by their key sequence.
bool isRefusedShortcut(const QKeyEvent& event) {
    static constexpr QKeySequence::StandardKey refused[] = {
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
    };
    for (const auto key : refused) {
        if (event.matches(key)) {
            return true;
        }
    }
    return false;
}

// Keys that move, delete or leave the field. Qt gives some of them a text
// ("\r", "\t", "\x1b", "\x7f"), but they type no character on any desktop.
bool typesNoCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return event.text().isEmpty();
    }
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
    setValue(0);
}

int NumberEdit::value() const {
    return IntegerOr(text(), 0);
}

void NumberEdit::setValue(int value) {
    setText(QString::number(value));
}

bool NumberEdit::fitsTypingLimit(qsizetype typedLength) const {
    if (typingLimit_ <= 0) {
        return true;
    }
    // Typing replaces the selection, as in any edit.
    return text().size() - selectedText().size() + typedLength <= typingLimit_;
}

QVariant NumberEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Text committed by an input method would bypass the key filter. Refusing
    // input methods (QLineEdit turns its attribute back on with setReadOnly)
    // makes every character arrive as a key press.
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

bool NumberEdit::event(QEvent* event) {
    // Claim the edit shortcuts even where the base would not (read-only), so
    // that a window shortcut on the same keys cannot act in the edit's place.
    if (event->type() == QEvent::ShortcutOverride &&
        isRefusedShortcut(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    if (isRefusedShortcut(*event)) {
        event->accept();
        emit inputRejected(this);
        return;
    }
    if (typesNoCharacter(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    const QString typed = event->text();
    if (std::all_of(typed.begin(), typed.end(), isDigit)) {
        if (fitsTypingLimit(typed.size())) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();
        }
        return;
    }

    // Each character that is not a digit is refused and reported once. A key
    // that yields several characters (a compose sequence) keeps its digits.
    event->accept();
    for (const QChar c : typed) {
        if (!isDigit(c)) {
            emit inputRejected(this);
        } else if (fitsTypingLimit(1)) {
            insert(QString(c));
        }
    }
}

} // namespace brickyard
