/*
 * Checks a label that opens a composed address, along with the text replacement helper, mostly
 * through tables of cases run in a loop. Each address row sets the label's fields and compares
 * both the composed address and the tooltip with one expected text, since the tooltip shows the
 * address as a hint. The pointer and click tests send events to the widget and read back its
 * palette and font, the signal counts and the addresses it opened. Labels are built afresh in each
 * test or table row, so no row depends on the one before.
 */
#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "OpenedAddresses.h"
#include "app/controls/LinkLabel.h"

using brickyard::LinkLabel;
using brickyard::ReplaceAllText;
using brickyard::fixtures::OpenedAddresses;

namespace {

// The colors a new label starts with: blue for the pointer being on it, navy otherwise. The
// IgnoresMouse row below also relies on navy staying in place.
const QColor blue(0x00, 0x00, 0xFF);
const QColor navy(0x00, 0x00, 0x80);

QColor textColor(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

// Replacing goes from left to right and never looks again at what it has inserted: "a" to "aa"
// turns "xax" into "xaax", and "aa" to "b" takes the first pair of "aaa" and leaves the last "a".
// Case is ignored for ASCII letters only, so "é" does not match "É". An empty search text returns
// the source unchanged.
TEST(LinkLabelTest, ReplaceAllText) {
    const struct {
        const char* name;
        QString find, replacement, source, expected;
    } cases[] = {
        {"EveryOccurrence", "ab", "X", "ab-ab-ab", "X-X-X"},
        {"IgnoresCaseOfAsciiLetters", "aB", "X", "Ab-AB-ab", "X-X-X"},
        {"KeepsCaseOfOtherLetters", QString::fromUtf8("é"), "e", QString::fromUtf8("É"),
         QString::fromUtf8("É")},
        {"ReplacementNotSearchedAgain", "a", "aa", "xax", "xaax"},
        {"LeftToRightWithoutOverlap", "aa", "b", "aaa", "ba"},
        {"NoOccurrence", "zz", "X", "abc", "abc"},
        {"EmptyFindMatchesNothing", "", "X", "abc", "abc"},
        {"CrLfPairs", "\r\n", "%0D%0A", "L\r\n\r\n", "L%0D%0A%0D%0A"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReplaceAllText(row.find, row.replacement, row.source), row.expected);
    }
}

// A custom prefix is put before the address as it stands, with no separator added. In a mail
// address the first field present follows "?" and the later ones "&", in the order Subject, Body,
// Bcc, Cc; empty fields are left out. Each body line, the last included, ends in "%0D%0A", and
// nothing else is encoded.
TEST(LinkLabelTest, composeUrl) {
    // Empty braces leave a field empty. For the body, an empty list gives no Body field at all,
    // while a list with one empty line counts as a body and gives "?Body=%0D%0A".
    const struct {
        const char* name;
        LinkLabel::UrlType type;
        QString url;
        QString customType;
        QString subject;
        QStringList body;
        QString bcc, cc;
        QString expected;
    } cases[] = {
        {"File", LinkLabel::utFile, "c:/x", {}, {}, {}, {}, {}, "file://c:/x"},
        {"Ftp", LinkLabel::utFtp, "host", {}, {}, {}, {}, {}, "ftp://host"},
        {"Gopher", LinkLabel::utGopher, "host", {}, {}, {}, {}, {}, "gopher://host"},
        {"Http", LinkLabel::utHttp, "host", {}, {}, {}, {}, {}, "http://host"},
        {"Https", LinkLabel::utHttps, "host", {}, {}, {}, {}, {}, "https://host"},
        {"News", LinkLabel::utNews, "group", {}, {}, {}, {}, {}, "news:group"},
        {"Telnet", LinkLabel::utTelnet, "host", {}, {}, {}, {}, {}, "telnet:host"},
        {"Wais", LinkLabel::utWais, "host", {}, {}, {}, {}, {}, "wais:host"},
        {"Custom", LinkLabel::utCustom, "x/y", "my:", {}, {}, {}, {}, "my:x/y"},
        {"CustomEmpty", LinkLabel::utCustom, "", "", {}, {}, {}, {}, ""},
        {"MailPlain", LinkLabel::utMail, "a@b", {}, {}, {}, {}, {}, "mailto:a@b"},
        {"MailSubjectAndBcc",
         LinkLabel::utMail,
         "a",
         {},
         "s",
         {},
         "b",
         {},
         "mailto:a?Subject=s&Bcc=b"},
        {"MailBodyTakesQuestionMark",
         LinkLabel::utMail,
         "a",
         {},
         {},
         {"L"},
         {},
         {},
         "mailto:a?Body=L%0D%0A"},
        {"MailTwoBodyLines",
         LinkLabel::utMail,
         "a",
         {},
         {},
         {"one", "two"},
         {},
         {},
         "mailto:a?Body=one%0D%0Atwo%0D%0A"},
        {"MailOneEmptyBodyLine",
         LinkLabel::utMail,
         "a",
         {},
         {},
         {""},
         {},
         {},
         "mailto:a?Body=%0D%0A"},
        {"MailAllFieldsInOrder",
         LinkLabel::utMail,
         "a",
         {},
         "s",
         {"x"},
         "b",
         "c",
         "mailto:a?Subject=s&Body=x%0D%0A&Bcc=b&Cc=c"},
        {"MailNothingElseEncoded",
         LinkLabel::utMail,
         "a b",
         {},
         "hi there & 100% =?",
         {},
         {},
         {},
         "mailto:a b?Subject=hi there & 100% =?"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        LinkLabel label;
        label.setUrlType(row.type);
        // Has to come before one of the setters that rebuild the tooltip, because setting the
        // custom prefix does not do so itself. Set last, it would leave the tooltip of the Custom
        // row at "x/y" instead of "my:x/y".
        label.setCustomUrlType(row.customType);
        label.setUrl(row.url);
        label.setMailSubject(row.subject);
        label.setMailBody(row.body);
        label.setBcc(row.bcc);
        label.setCc(row.cc);
        EXPECT_EQ(label.composeUrl(), row.expected);
        EXPECT_EQ(label.toolTip(), row.expected);
    }
}

// The hint is there before any setter has run. With no address yet, it consists of the http prefix
// alone.
TEST(LinkLabelTest, NewLabel) {
    LinkLabel label;
    EXPECT_EQ(label.urlType(), LinkLabel::utHttp);
    EXPECT_EQ(label.toolTip(), "http://");
    EXPECT_EQ(textColor(label), navy);
    EXPECT_EQ(label.activeColor(), blue);
    EXPECT_EQ(label.inactiveColor(), navy);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(label.font().underline());
}

// A new custom prefix shows in composeUrl at once, but the tooltip still reads "x" from the setUrl
// call before it. The next setter that rebuilds the hint brings it up to date, and setCc does so
// even though a custom address has no use for a Cc.
TEST(LinkLabelTest, CustomURLTypeWaitsForTheNextHintUpdate) {
    LinkLabel label;
    label.setUrlType(LinkLabel::utCustom);
    label.setUrl("x");
    label.setCustomUrlType("my:");
    EXPECT_EQ(label.toolTip(), "x");
    EXPECT_EQ(label.composeUrl(), "my:x");
    label.setCc("ignored outside mail");
    EXPECT_EQ(label.toolTip(), "my:x");
}

// Switching the hint off removes the address but leaves a tooltip set by hand. Switching it on
// writes the address over that text, which does not come back afterwards: the second switch-off
// leaves the tooltip empty.
TEST(LinkLabelTest, HintOffClearsOnlyTheAddress) {
    LinkLabel label;
    label.setUrl("host");
    label.setToolTip("set by hand");
    label.setShowUrlHint(false);
    EXPECT_EQ(label.toolTip(), "set by hand");

    label.setShowUrlHint(true);
    EXPECT_EQ(label.toolTip(), "http://host");
    label.setShowUrlHint(false);
    EXPECT_EQ(label.toolTip(), "");
    label.setUrl("other");
    EXPECT_EQ(label.toolTip(), "") << "a label without the hint keeps its tooltip";
}

TEST(LinkLabelTest, MouseEnterAndLeave) {
    const QColor active(Qt::red);
    const QColor inactive(Qt::green);
    struct Look {
        QColor color;
        bool underline;
        bool bold;
    };
    // Labels start out bold to show what the highlight does to the font. Entering with the
    // underline drops the bold, entering without it keeps the bold, and leaving drops it in both
    // cases. A label that ignores the mouse keeps its bold and its underline throughout, and stays
    // navy although its inactive color is green by then.
    const struct {
        const char* name;
        bool detectMouse;
        bool underlineOnEnter;
        Look entered, left;
    } cases[] = {
        {"Highlights", true, true, {active, true, false}, {inactive, false, false}},
        {"ColourOnly", true, false, {active, false, true}, {inactive, false, false}},
        {"IgnoresMouse", false, true, {navy, true, true}, {navy, true, true}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        LinkLabel label;
        QFont bold = label.font();
        bold.setBold(true);
        label.setFont(bold);
        label.setActiveColor(active);
        label.setInactiveColor(inactive);
        label.setUnderlineOnEnter(row.underlineOnEnter);
        // Comes after setFont because switching detection off underlines the label's font, and a
        // font set later would replace that one.
        label.setDetectMouse(row.detectMouse);
        int entered = 0;
        int left = 0;
        // Both signals pass the label itself. They are expected in the IgnoresMouse row too:
        // detection governs the look, not the signals.
        QObject::connect(&label, &LinkLabel::mouseEntered, [&](QObject* sender) {
            EXPECT_EQ(sender, &label);
            ++entered;
        });
        QObject::connect(&label, &LinkLabel::mouseLeft, [&](QObject* sender) {
            EXPECT_EQ(sender, &label);
            ++left;
        });

        // Sent straight to the label, so the result does not depend on where the real pointer is.
        // sendEvent returns after the event is handled, so the new look can be read right away.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&label, &enter);
        EXPECT_EQ(textColor(label), row.entered.color);
        EXPECT_EQ(label.font().underline(), row.entered.underline);
        EXPECT_EQ(label.font().bold(), row.entered.bold);
        EXPECT_EQ(entered, 1);
        EXPECT_EQ(left, 0);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &leave);
        EXPECT_EQ(textColor(label), row.left.color);
        EXPECT_EQ(label.font().underline(), row.left.underline);
        EXPECT_EQ(label.font().bold(), row.left.bold);
        EXPECT_EQ(entered, 1);
        EXPECT_EQ(left, 1);
    }
}

// Without mouse detection the label is underlined all the time, and switching detection on takes
// the underline away. Other font styles must survive both switches, which the italic stands for
// here.
TEST(LinkLabelTest, DetectMouseTogglesOnlyTheUnderline) {
    LinkLabel label;
    QFont styled = label.font();
    styled.setItalic(true);
    label.setFont(styled);
    label.setDetectMouse(false);
    EXPECT_TRUE(label.font().underline());
    EXPECT_TRUE(label.font().italic());
    label.setDetectMouse(true);
    EXPECT_FALSE(label.font().underline());
    EXPECT_TRUE(label.font().italic());
}

TEST(LinkLabelTest, LeftClickOpensTheComposedAddress) {
    OpenedAddresses opened;
    LinkLabel label;
    label.setText("Write to us");
    label.setUrlType(LinkLabel::utMail);
    label.setUrl("someone@example.org");
    label.setMailSubject("Hello there");
    label.setMailBody({"line"});
    label.show();

    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_TRUE(opened.addresses.isEmpty());
    QTest::mousePress(&label, Qt::LeftButton);
    // The point (-5, -5) lies above and to the left of the label. A click counts only when press
    // and release are both on it.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(opened.addresses.isEmpty()) << "released outside the label";

    QTest::mouseClick(&label, Qt::LeftButton);
    // Comparing the whole list also proves that the earlier attempts opened nothing and that one
    // click opens one address. The space in the subject stays a space.
    EXPECT_EQ(opened.addresses,
              QStringList{"mailto:someone@example.org?Subject=Hello there&Body=line%0D%0A"});
}

} // namespace
