#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "app/controls/NumberEdit.h"

using brickyard::NumberEdit;

namespace {

// A shown, focused edit that counts its input errors.
struct EditUnderTest {
    NumberEdit edit;
    int errors = 0;

    EditUnderTest() {
        QObject::connect(&edit, &NumberEdit::inputRejected, [this](QObject* sender) {
            EXPECT_EQ(sender, &edit);
            ++errors;
        });
        edit.show();
        edit.activateWindow();
        edit.setFocus();
    }
};

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Some desktops send Ctrl+letter without text; QTest would send the letter.
    bool withoutText = false;
};

struct FilterCase {
    const char* name;
    QString start;
    bool selectAll;
    std::vector<Stroke> keys;
    QString expected;
    int errors;
};

const QString clipboardText = QStringLiteral("99");

// clang-format off
const FilterCase filterCases[] = {
    {"DigitsAroundALetter", "", false, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_A}, {Qt::Key_3}}, "123", 1},
    {"Minus", "5", false, {{Qt::Key_Minus}}, "5", 1},
    {"Blank", "5", false, {{Qt::Key_Space}}, "5", 1},
    {"Dot", "5", false, {{Qt::Key_Period}}, "5", 1},
    {"CtrlC", "12", true, {{Qt::Key_C, Qt::ControlModifier}}, "12", 1},
    {"CtrlV", "5", false, {{Qt::Key_V, Qt::ControlModifier}}, "5", 1},
    {"CtrlX", "12", true, {{Qt::Key_X, Qt::ControlModifier}}, "12", 1},
    {"CtrlZ", "", false, {{Qt::Key_4}, {Qt::Key_Z, Qt::ControlModifier}}, "4", 1},
    {"CtrlVWithoutText", "5", false, {{Qt::Key_V, Qt::ControlModifier, true}}, "5", 1},
    {"CtrlZWithoutText", "", false, {{Qt::Key_4}, {Qt::Key_Z, Qt::ControlModifier, true}}, "4", 1},
    {"CtrlA", "12", false, {{Qt::Key_Home}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_3}}, "312", 1},
    {"Backspace", "12", false, {{Qt::Key_Backspace}}, "1", 0},
    {"ArrowLeft", "12", false, {{Qt::Key_Left}, {Qt::Key_3}}, "132", 0},
    {"Home", "12", false, {{Qt::Key_Home}, {Qt::Key_3}}, "312", 0},
    {"End", "12", false, {{Qt::Key_Home}, {Qt::Key_End}, {Qt::Key_3}}, "123", 0},
    {"Delete", "12", false, {{Qt::Key_Home}, {Qt::Key_Delete}}, "2", 0},
    {"Tab", "12", false, {{Qt::Key_Tab}}, "12", 0},
    {"Enter", "12", false, {{Qt::Key_Return}}, "12", 0},
    {"Escape", "12", false, {{Qt::Key_Escape}}, "12", 0},
    {"FunctionKey", "12", false, {{Qt::Key_F2}}, "12", 0},
};
// clang-format on

TEST(NumberEditTest, TypingFilter) {
    for (const FilterCase& row : filterCases) {
        SCOPED_TRACE(row.name);
        QGuiApplication::clipboard()->setText(clipboardText);
        EditUnderTest t;
        t.edit.setText(row.start);
        if (row.selectAll) {
            t.edit.selectAll();
        }
        for (const Stroke& stroke : row.keys) {
            if (stroke.withoutText) {
                QTest::sendKeyEvent(QTest::Click, &t.edit, stroke.key, QString(), stroke.modifiers);
            } else {
                QTest::keyClick(&t.edit, stroke.key, stroke.modifiers);
            }
        }
        EXPECT_EQ(t.edit.text(), row.expected);
        EXPECT_EQ(t.errors, row.errors);
        // Neither copy nor cut reached the clipboard.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboardText);
    }
}

TEST(NumberEditTest, ValueReadsDecimalOrZero) {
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
    NumberEdit edit;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        edit.setText(row.text);
        EXPECT_EQ(edit.value(), row.value);
    }
}

TEST(NumberEditTest, NewEditShowsZeroAndSetValueWritesDecimal) {
    NumberEdit edit;
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.value(), 0);
    edit.setValue(-5);
    EXPECT_EQ(edit.text(), "-5");
}

TEST(NumberEditTest, LengthLimitAppliesToTypingOnly) {
    EditUnderTest t;
    t.edit.setMaxLength(1);
    t.edit.setValue(5);
    QTest::keyClick(&t.edit, Qt::Key_6);
    EXPECT_EQ(t.edit.text(), "5");
    EXPECT_EQ(t.errors, 0) << "a digit refused by the length limit is not an input error";

    // Set through the property system, as a form would.
    t.edit.setProperty("maxLength", 1);
    t.edit.setValue(12);
    EXPECT_EQ(t.edit.text(), "12");
    EXPECT_EQ(t.edit.value(), 12);

    // A digit typed over a selection replaces it and so fits the limit.
    t.edit.selectAll();
    QTest::keyClick(&t.edit, Qt::Key_7);
    EXPECT_EQ(t.edit.text(), "7");
}

} // namespace
