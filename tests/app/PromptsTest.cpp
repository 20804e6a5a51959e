// The real message boxes: long texts shortened with the whole in the
// details, and which button answers Enter and Escape.

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "app/common/Prompts.h"
#include "app/common/WindowTitles.h"

namespace brickyard {
namespace {

// "Line 1" to "Line <last>", one a line.
QString Lines(int first, int last) {
    QStringList lines;
    for (int n = first; n <= last; ++n) {
        lines.append(QStringLiteral("Line %1").arg(n));
    }
    return lines.join(u'\n');
}

// The line that counts what was left out.
QString More(int hidden) {
    // Begins with a line break so that it can be added straight to the result of Lines().
    return QStringLiteral("\n\u2026 and %1 more").arg(hidden);
}

// A message that fits is shown whole and has no details. A longer one shows two lines fewer than
// the limit, then the count: 13 lines in 12 give 10 lines and 3 more. At least one line is shown,
// so 3 lines in 2 give 1 line and 2 more.
TEST(ShortenedForBoxTest, LongMessagesShowTheirFirstLinesAndKeepTheWholeInTheDetails) {
    const struct {
        const char* name;
        QString message;
        int maxLines;
        QString text;
        QString details;
    } cases[] = {
        {"Empty", "", 12, "", ""},
        {"OneLine", "Cannot open file x.nes", 12, "Cannot open file x.nes", ""},
        {"TwelveLines", Lines(1, 12), 12, Lines(1, 12), ""},
        {"ThirteenLines", Lines(1, 13), 12, Lines(1, 10) + More(3), Lines(1, 13)},
        {"FortyLines", Lines(1, 40), 12, Lines(1, 10) + More(30), Lines(1, 40)},
        {"FortyLinesInFive", Lines(1, 40), 5, Lines(1, 3) + More(37), Lines(1, 40)},
        {"ThreeLinesInTwo", Lines(1, 3), 2, Lines(1, 1) + More(2), Lines(1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxText shown = ShortenedForBox(c.message, c.maxLines);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.details, c.details);
    }
}

// Runs `ask` while a timer finds the box it shows, checks it with `check`
// and presses `key` on it.
void AnswerBox(const std::function<void()>& ask, const std::function<void(QMessageBox&)>& check,
               Qt::Key key) {
    // Stays false if no box appears, in which case none of the checks inside the timer would have
    // run.
    bool seen = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Leaves only this lambda. The check at the end of the function then fails as well.
        ASSERT_NE(box, nullptr);
        seen = true;
        check(*box);
        QTest::keyClick(box, key);
        // A box left open would keep ask() from returning and hang the test run, so it is closed
        // by hand after the failure is recorded.
        if (box->isVisible()) {
            ADD_FAILURE() << "the key did not close the box";
            box->reject();
        }
    });
    // Started before ask(), which blocks until the box closes. The timeout is delivered by the
    // event loop that the box runs meanwhile.
    timer.start(0);
    ask();
    EXPECT_TRUE(seen);
}

TEST(QtPromptsTest, SaveChangesQuestionAnswersYesOnEnterAndCancelOnEscape) {
    QtPrompts prompts;
    const struct {
        const char* name;
        Qt::Key key;
        Prompts::Answer answer;
    } cases[] = {
        {"Enter", Qt::Key_Return, Prompts::Answer::Yes},
        {"Escape", Qt::Key_Escape, Prompts::Answer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with the one answer that neither case expects, so an answer that was never set
        // fails.
        Prompts::Answer answer = Prompts::Answer::No;
        AnswerBox(
            [&] { answer = prompts.askToSaveChanges(nullptr, QStringLiteral("Save changes?")); },
            [](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), kApplicationTitle);
                EXPECT_EQ(box.text(), QStringLiteral("Save changes?"));
                EXPECT_EQ(box.standardButtons(),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
            },
            c.key);
        EXPECT_EQ(answer, c.answer);
    }
}

// The question defaults to No, so that a hasty Enter does not confirm.
TEST(QtPromptsTest, ConfirmAnswersNoOnEnterAndEscape) {
    QtPrompts prompts;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // Starts as true, so the false at the end has to come from the box.
        bool answer = true;
        AnswerBox([&] { answer = prompts.confirm(nullptr, QStringLiteral("Replace it?")); },
                  [](QMessageBox& box) {
                      EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
                      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
                  },
                  key);
        EXPECT_FALSE(answer);
    }
}

TEST(QtPromptsTest, LongErrorShowsItsFirstLinesAndTheWholeInTheDetails) {
    QtPrompts prompts;
    const QString message = Lines(1, 40);
    AnswerBox([&] { prompts.showError(nullptr, message); },
              [&](QMessageBox& box) {
                  EXPECT_EQ(box.icon(), QMessageBox::Critical);
                  // Uses the default line limit, as no second argument is given. The details hold
                  // all 40 lines.
                  EXPECT_EQ(box.text(), ShortenedForBox(message).text);
                  EXPECT_EQ(box.detailedText(), message);
              },
              Qt::Key_Return);
}

} // namespace
} // namespace brickyard
