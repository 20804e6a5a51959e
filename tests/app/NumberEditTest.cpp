/*
 * Sends key presses and pastes to a number box from MakeNumberEdit and checks the text left in it,
 * the count of refused inputs and the clipboard. EditUnderTest supplies the box, and tables supply
 * most of the cases. Text given with setText stands for what the program shows and gets past the
 * limits, while QTest key clicks stand for the user and are subject to them. The clipboard
 * outlives each box, so the tests that paste set it first.
 */
#include <limits>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "app/controls/NumberEdit.h"

using brickyard::MakeNumberEdit;
using brickyard::NumberIn;

namespace {

// A shown, focused number box that counts the input it refused.
struct EditUnderTest {
    // Must stay above the edit, which is created with this dialog and so needs it constructed
    // first.
    QDialog dialog;
    QLineEdit& edit;
    int refused = 0;

    // Without an argument the only upper limit is that of an int.
    explicit EditUnderTest(int largest = std::numeric_limits<int>::max())
        : edit(*MakeNumberEdit(dialog, QStringLiteral("txtNumber"), largest)) {
        // The lambda keeps the address of this object, which therefore has to stay in place while
        // the box can send signals.
        QObject::connect(&edit, &QLineEdit::inputRejected, [this] { ++refused; });
        dialog.show();
        dialog.activateWindow();
        edit.setFocus();
    }
};

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct FilterCase {
    const char* name;
    // Set with setText, which leaves the cursor at the end: Left and then 3 turn "12" into "132".
    QString start;
    bool selectAll;
    std::vector<Stroke> keys;
    QString expected;
    // How many inputs the box must turn down. Editing keys, shortcuts and keys such as Tab count
    // as 0, since they are not refused text.
    int refused;
    QString clipboard; // after the keys
};

// Has to stay above filterCases, whose rows copy it: objects in one source file are initialised
// from top to bottom.
const QString clipboardText = QStringLiteral("99");

// clang-format off
const FilterCase filterCases[] = {
    {"DigitsAroundALetter", "", false, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_A}, {Qt::Key_3}}, "123", 1, clipboardText},
    {"Minus", "5", false, {{Qt::Key_Minus}}, "5", 1, clipboardText},
    {"Plus", "5", false, {{Qt::Key_Home}, {Qt::Key_Plus}}, "5", 1, clipboardText},
    {"Blank", "5", false, {{Qt::Key_Space}}, "5", 1, clipboardText},
    {"Dot", "5", false, {{Qt::Key_Period}}, "5", 1, clipboardText},
    {"Comma", "5", false, {{Qt::Key_Comma}}, "5", 1, clipboardText},
    {"CtrlASelectsAll", "12", false, {{Qt::Key_Home}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_3}}, "3", 0, clipboardText},
    {"CtrlCCopies", "12", true, {{Qt::Key_C, Qt::ControlModifier}}, "12", 0, "12"},
    {"CtrlVPastes", "5", false, {{Qt::Key_V, Qt::ControlModifier}}, "599", 0, clipboardText},
    {"CtrlXCuts", "12", true, {{Qt::Key_X, Qt::ControlModifier}}, "", 0, "12"},
    {"CtrlZUndoes", "", false, {{Qt::Key_4}, {Qt::Key_Z, Qt::ControlModifier}}, "", 0, clipboardText},
    {"Backspace", "12", false, {{Qt::Key_Backspace}}, "1", 0, clipboardText},
    {"ArrowLeft", "12", false, {{Qt::Key_Left}, {Qt::Key_3}}, "132", 0, clipboardText},
    {"Home", "12", false, {{Qt::Key_Home}, {Qt::Key_3}}, "312", 0, clipboardText},
    {"End", "12", false, {{Qt::Key_Home}, {Qt::Key_End}, {Qt::Key_3}}, "123", 0, clipboardText},
    {"Delete", "12", false, {{Qt::Key_Home}, {Qt::Key_Delete}}, "2", 0, clipboardText},
    {"Tab", "12", false, {{Qt::Key_Tab}}, "12", 0, clipboardText},
    {"Enter", "12", false, {{Qt::Key_Return}}, "12", 0, clipboardText},
    {"Escape", "12", false, {{Qt::Key_Escape}}, "12", 0, clipboardText},
    {"FunctionKey", "12", false, {{Qt::Key_F2}}, "12", 0, clipboardText},
};
// clang-format on

TEST(NumberEditTest, TypingAndTheClipboard) {
    for (const FilterCase& row : filterCases) {
        SCOPED_TRACE(row.name);
        // The copy and cut rows leave "12" on the clipboard, so it is set anew for each row.
        QGuiApplication::clipboard()->setText(clipboardText);
        // A new box for each row starts with a count of 0 and an empty undo history.
        EditUnderTest t;
        t.edit.setText(row.start);
        if (row.selectAll) {
            t.edit.selectAll();
        }
        for (const Stroke& stroke : row.keys) {
            QTest::keyClick(&t.edit, stroke.key, stroke.modifiers);
        }
        EXPECT_EQ(t.edit.text(), row.expected);
        EXPECT_EQ(t.refused, row.refused);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.clipboard);
    }
}

// Pasted text goes in whole or not at all.
TEST(NumberEditTest, PasteTakesOnlyANumber) {
    const struct {
        const char* name;
        QString pasted;
        // The box starts empty, so a refused paste leaves "" and an accepted one the pasted text
        // unchanged, leading zeros included.
        QString expected;
    } cases[] = {
        {"Digits", "42", "42"},
        {"LeadingZeros", "007", "007"},
        {"TrailingLetter", "42a", ""},
        {"Negative", "-5", ""},
        {"Signed", "+5", ""},
        {"Grouped", "1,000", ""},
        {"Blank", " 5", ""},
        {"TooLargeForAnInt", "99999999999", ""},
        {"ArabicIndicDigit", QString(QChar(0x0663)), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QGuiApplication::clipboard()->setText(row.pasted);
        EditUnderTest t;
        QTest::keyClick(&t.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(t.edit.text(), row.expected);
    }
}

TEST(NumberEditTest, NumberInReadsDecimalOrZero) {
    // setText puts in even text a user could not type, so NumberIn has to cope with it. 2147483648
    // is one more than an int holds and gives 0, as does "12a", while "-5" keeps its sign.
    const struct {
        const char* name;
        QString text;
        int value;
    } cases[] = {
        {"Empty", "", 0},
        {"LeadingZeros", "007", 7},
        {"Largest", "2147483647", 2147483647},
        {"TooLarge", "2147483648", 0},
        {"Negative", "-5", -5},
        {"TrailingLetter", "12a", 0},
    };
    EditUnderTest t;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        t.edit.setText(row.text);
        EXPECT_EQ(NumberIn(t.edit), row.value);
    }
}

// The largest number limits what is typed or pasted, never what the program
// shows.
TEST(NumberEditTest, LargestLimitsTheUserOnly) {
    EditUnderTest t(9);
    t.edit.setText(QStringLiteral("5"));
    // The limit applies to the number that would result: 6 after 5 makes 56, which is over 9, so
    // the key is refused.
    QTest::keyClick(&t.edit, Qt::Key_6);
    EXPECT_EQ(t.edit.text(), "5");

    t.edit.setText(QStringLiteral("255"));
    EXPECT_EQ(t.edit.text(), "255");
    EXPECT_EQ(NumberIn(t.edit), 255);

    // A digit typed over a selection replaces it and so fits.
    t.edit.selectAll();
    // With 255 selected the result is 7, not 2557, and 7 is within the limit of 9.
    QTest::keyClick(&t.edit, Qt::Key_7);
    EXPECT_EQ(t.edit.text(), "7");
}

} // namespace
