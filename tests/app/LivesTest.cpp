/*
 * Works the starting lives dialog as a user would, with typed keys, pasted text and button clicks,
 * and then looks at the byte it edits. The fixture writes an image to a file and opens it before
 * each test, so a test begins with the byte at its standard value. A number reaches the image in
 * memory on OK or Enter, and the file on a later save.
 */
#include <cstdint>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "EditorFixture.h"
#include "app/dialogs/StartingLivesDialog.h"

namespace brickyard::fixtures {
namespace {

class LivesTest : public EditorFixture {
protected:
    // The image file is written while path is initialized, and the body then opens it. An error is
    // reported here because the tests would otherwise fail for reasons that have nothing to do
    // with the dialog.
    LivesTest() : path(writeRom(rom)) {
        openRom(path);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    static QSpinBox* edit(QDialog& dialog) { return ChildOf<QSpinBox>(dialog, "txtLives"); }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return ChildOf<QPushButton>(dialog, name);
    }
    // Reads the image in memory, not the file, so a change shows without a save.
    std::uint8_t livesByte() {
        return document().bytes().at(static_cast<std::size_t>(standard::kStartingLives));
    }

    const QString path;
};

TEST_F(LivesTest, OkWritesTheNumberIntoTheLivesByte) {
    enum class Press { OkButton, Enter };
    const struct {
        const char* name;
        std::uint8_t byte;
        QString shown;
        QString typed; // "\b" deletes
        Press press;
        std::uint8_t written;
    } cases[] = {
        {"TypedDigitReplacesTheNumber", 3, "3", "5", Press::OkButton, 5},
        {"EnterPressesOk", 3, "3", "7", Press::Enter, 7},
        {"TwoDigitsTyped", 3, "3", "12", Press::OkButton, 12},
        {"WholeByteTyped", 3, "3", "255", Press::Enter, 255},
        {"PastAByteIsRefused", 3, "3", "256", Press::OkButton, 25},
        {"LettersAreRefused", 3, "3", "x", Press::OkButton, 3},
        {"TwoDigitsShownInFullAndKept", 12, "12", "", Press::OkButton, 12},
        {"WholeByteShownInFull", 255, "255", "", Press::Enter, 255},
        {"DeletedNumberKeepsTheByte", 3, "3", "\b", Press::OkButton, 3},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Set before the dialog is built, since the dialog shows the number it finds in the
        // document.
        document().setStartingLives(row.byte);
        StartingLivesDialog dialog(document(), prompts, &window());
        dialog.show();
        EXPECT_EQ(edit(dialog)->text(), row.shown);
        // Keys arrive one at a time, so the box judges the number after each. For "256" the 2
        // replaces the 3, the 5 makes 25, and the 6 is refused because 256 is over 255; OK then
        // writes 25.
        for (const QChar c : row.typed) {
            if (c == u'\b') {
                // One Backspace empties the box, as the number shown is replaced or deleted as a
                // whole. OK still closes the dialog then, and the byte stays 3.
                QTest::keyClick(edit(dialog), Qt::Key_Backspace);
            } else {
                QTest::keyClicks(edit(dialog), QString(c));
            }
        }
        if (row.press == Press::Enter) {
            // The key goes to the edit, not to the button. It accepts the dialog because OK is the
            // default button.
            QTest::keyClick(edit(dialog), Qt::Key_Return);
        } else {
            QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(livesByte(), row.written);
    }
}

TEST_F(LivesTest, OpensOnTheNumberWithTheEditFocused) {
    StartingLivesDialog dialog(document(), prompts, &window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Starting Lives"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblLives"))->text(),
              QStringLiteral("Lives:"));
    EXPECT_EQ(edit(dialog)->text(), QString::number(standard::kStartingLivesValue));
    EXPECT_EQ(dialog.focusWidget(), edit(dialog));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isDefault());
}

// Paste works as in any edit, within the byte the box takes.
TEST_F(LivesTest, PasteTakesANumberUpTo255) {
    // A paste that does not fit is refused whole: "256" leaves the 5 the dialog opened with,
    // whereas typing it would leave 25. A leading plus sign is taken and stays in the text.
    const struct {
        const char* name;
        QString clipboard;
        QString shown;
    } cases[] = {
        {"Digit", "8", "8"},       {"TwoDigits", "42", "42"}, {"WholeByte", "255", "255"},
        {"PastAByte", "256", "5"}, {"Letter", "x", "5"},      {"Sign", "+4", "+4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartingLivesDialog dialog(document(), prompts, &window());
        dialog.show();
        QGuiApplication::clipboard()->setText(c.clipboard);
        QTest::keyClick(edit(dialog), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit(dialog)->text(), c.shown);
    }
}

TEST_F(LivesTest, CancelLeavesTheByteEvenAfterTyping) {
    // The whole image is kept for comparison, so a stray change to another byte would show as
    // well.
    const ByteArray before = document().bytes();
    StartingLivesDialog dialog(document(), prompts, &window());
    dialog.show();
    QTest::keyClicks(edit(dialog), QStringLiteral("9"));
    QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(document().bytes(), before);
}

// The command shows the dialog modally; the next showing reads the byte
// afresh, and Save ROM takes it to the file.
TEST_F(LivesTest, CommandShowsTheByteAsLastWritten) {
    QStringList shown;
    // Records the text the dialog opens with before typing into it. The first showing has 5 and OK
    // writes 9; the second has 9, and its typed 2 is cancelled; so the third has 9 again.
    const auto answer = [&](const QString& keys, bool ok) {
        EXPECT_TRUE(
            triggerWithDialog<StartingLivesDialog>("actCreateStartingLives", [&](QDialog& dialog) {
                shown.append(edit(dialog)->text());
                QTest::keyClicks(edit(dialog), keys);
                QTest::mouseClick(button(dialog, ok ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
            }));
    };
    answer(QStringLiteral("9"), true);
    answer(QStringLiteral("2"), false);
    answer({}, false);
    EXPECT_EQ(shown, QStringList({"5", "9", "9"}));

    trigger("actSaveROM");
    EXPECT_EQ(fileBytes(path).at(static_cast<std::size_t>(standard::kStartingLives)), 9);
}

} // namespace
} // namespace brickyard::fixtures
