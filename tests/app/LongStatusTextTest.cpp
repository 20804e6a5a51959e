// A status text longer than its room is never cut off silently: it ends in
// an ellipsis and shows whole as the tooltip.

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include "app/views/MessageStatusBar.h"
#include "app/views/StatusTextLabel.h"

namespace brickyard::fixtures {
namespace {

const QString kLong = QStringLiteral("Apply Patch changed phases 1\u20133, 7, 9\u201310, starting "
                                     "lives 5 \u2192 9 and 4,096 other bytes.");
const QString kShort = QStringLiteral("Saved.");

// The tooltip the widget shows when asked at the point, or nothing.
QString TipAt(QWidget& widget, QPoint at) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(LongStatusTextTest, APassingMessageTooLongShowsWholeAsTheTooltip) {
    const struct {
        const char* name;
        QString message;
        bool elided;
    } cases[] = {
        {"Short", kShort, false},
        {"Long", kLong, true},
    };
    MessageStatusBar bar;
    // The message's room is all of the bar's but the margins.
    bar.setSizeGripEnabled(false);
    bar.resize(200, 24);
    bar.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar.showMessage(c.message);
        EXPECT_EQ(bar.messageElided(), c.elided);
        EXPECT_EQ(TipAt(bar, QPoint(20, 12)), c.elided ? c.message : QString());
        EXPECT_EQ(bar.currentMessage(), c.message);
    }
}

TEST(LongStatusTextTest, ALabelTooNarrowShowsItsTextWholeAsTheTooltip) {
    const struct {
        const char* name;
        QString text;
        QString tip;
    } cases[] = {
        {"Short", kShort, {}},
        {"Long", kLong, kLong},
    };
    StatusTextLabel label;
    label.setFixedSize(120, 20);
    label.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        label.setText(c.text);
        EXPECT_EQ(TipAt(label, QPoint(10, 10)), c.tip);
    }
}

} // namespace
} // namespace brickyard::fixtures
