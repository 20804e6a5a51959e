/*
 * Keeps the parts of an address and joins them in ComposeURL whenever the tooltip or a click needs
 * the result, so no composed address is stored apart from the tooltip text. A click is a left
 * press remembered in leftPressed and a release inside the label; Click then passes the address to
 * the opener shared by the labels. Hover changes go through setTextColor and setFontStyle, and
 * depend on detectMouse.
 */
#include "app/controls/LinkUrlLabel.h"

#include <utility>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QUrl>

namespace brickyard {

namespace {

// Lower-cases A-Z only, so the copy keeps the length and indices of the text.
QString lowerAscii(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= u'A' && c <= u'Z') {
            // Adds the fixed distance of 32 between the cases: 'A' (65) becomes 'a' (97).
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return lowered;
}

void openOnDesktop(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

TLinkUrlLabel::UrlOpener& urlOpener() {
    // Created on the first call and kept for the life of the program, so a replacement affects
    // existing labels too.
    static TLinkUrlLabel::UrlOpener opener = openOnDesktop;
    return opener;
}

QString prefixOf(TLinkUrlLabel::TUrlType type) {
    switch (type) {
    case TLinkUrlLabel::utFile:
        return QStringLiteral("file://");
    case TLinkUrlLabel::utFtp:
        return QStringLiteral("ftp://");
    case TLinkUrlLabel::utGopher:
        return QStringLiteral("gopher://");
    case TLinkUrlLabel::utHttp:
        return QStringLiteral("http://");
    case TLinkUrlLabel::utHttps:
        return QStringLiteral("https://");
    case TLinkUrlLabel::utMail:
        return QStringLiteral("mailto:");
    case TLinkUrlLabel::utNews:
        return QStringLiteral("news:");
    case TLinkUrlLabel::utTelnet:
        return QStringLiteral("telnet:");
    case TLinkUrlLabel::utWais:
        return QStringLiteral("wais:");
    case TLinkUrlLabel::utCustom:
        break;
    }
    // utCustom ends here with no prefix, as does a number outside the enum.
    return {};
}

} // namespace

QString ReplaceAllText(const QString& find, const QString& replacement, const QString& source) {
    if (find.isEmpty()) {
        return source;
    }
    const QString lowerFind = lowerAscii(find);
    // Lower-casing keeps every index, so a position found in this copy can be used to cut the
    // original source.
    const QString lowerSource = lowerAscii(source);
    QString result;
    qsizetype rest = 0;
    for (;;) {
        const qsizetype at = lowerSource.indexOf(lowerFind, rest);
        if (at < 0) {
            return result + source.mid(rest);
        }
        result += source.mid(rest, at - rest) + replacement;
        // Continues behind the match in the source: in "aaa", the text "aa" is found once, at 0,
        // and the last "a" is copied unchanged.
        rest = at + find.size();
    }
}

TLinkUrlLabel::TLinkUrlLabel(QWidget* parent) : QLabel(parent) {
    setTextColor(inactiveColor);
    QFont labelFont = font();
    // The installed families are looked up once, at construction; Arial is requested without
    // checking that it is there.
    labelFont.setFamily(QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                            ? QStringLiteral("Tahoma")
                            : QStringLiteral("Arial"));
    setFont(labelFont);
    setCursor(Qt::PointingHandCursor);
    setShowUrlHint(true);
}

QString TLinkUrlLabel::ComposeURL() const {
    if (urlType == utCustom) {
        return customUrlType + url;
    }
    QString address = prefixOf(urlType) + url;
    if (urlType != utMail) {
        return address;
    }

    QString body;
    if (!mailBody.isEmpty()) {
        const QString crlf = QStringLiteral("\r\n");
        // The breaks are encoded because the body becomes part of the address; a single line "Hi"
        // gives "Hi%0D%0A".
        body = ReplaceAllText(crlf, QStringLiteral("%0D%0A"), mailBody.join(crlf) + crlf);
    }
    // Values go in as they stand: the mail program gets exactly what the user
    // wrote, blanks and reserved characters included.
    const std::pair<const char*, const QString*> fields[] = {
        {"Subject", &mailSubject}, {"Body", &body}, {"Bcc", &bcc}, {"Cc", &cc}};
    // Tracks whether a field has been written, not the position in the list: with only Bcc and Cc
    // set, Bcc gets the '?' and Cc the '&'.
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (value->isEmpty()) {
            continue;
        }
        address += first ? u'?' : u'&';
        address += QLatin1String(name) + u'=' + *value;
        first = false;
    }
    return address;
}

void TLinkUrlLabel::OpenURL(const QString& address) const {
    urlOpener()(address);
}

TLinkUrlLabel::UrlOpener TLinkUrlLabel::setUrlOpener(UrlOpener opener) {
    // Taken out before the assignment overwrites it, so that the caller can later hand it back to
    // restore the old behaviour.
    UrlOpener previous = std::move(urlOpener());
    urlOpener() = opener ? std::move(opener) : UrlOpener(openOnDesktop);
    return previous;
}

void TLinkUrlLabel::setURL(const QString& value) {
    url = value;
    updateHint();
}

void TLinkUrlLabel::setURLType(TUrlType value) {
    urlType = value;
    updateHint();
}

void TLinkUrlLabel::setMailSubject(const QString& value) {
    mailSubject = value;
    updateHint();
}

void TLinkUrlLabel::setMailBody(const QStringList& lines) {
    mailBody = lines;
    updateHint();
}

void TLinkUrlLabel::setBcc(const QString& value) {
    bcc = value;
    updateHint();
}

void TLinkUrlLabel::setCc(const QString& value) {
    cc = value;
    updateHint();
}

void TLinkUrlLabel::setShowUrlHint(bool value) {
    showUrlHint = value;
    if (showUrlHint) {
        setToolTip(ComposeURL());
    } else if (toolTip() == ComposeURL()) {
        setToolTip(QString());
    }
}

void TLinkUrlLabel::setDetectMouse(bool value) {
    detectMouse = value;
    QFont labelFont = font();
    labelFont.setUnderline(!detectMouse);
    setFont(labelFont);
}

// While the hint is on, this also replaces a tooltip set by hand.
void TLinkUrlLabel::updateHint() {
    if (showUrlHint) {
        setToolTip(ComposeURL());
    }
}

// Edits a copy of the palette and sets it back; WindowText is the role a QLabel draws plain text
// with.
void TLinkUrlLabel::setTextColor(const QColor& color) {
    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, color);
    setPalette(labelPalette);
}

void TLinkUrlLabel::setFontStyle(bool underline) {
    QFont labelFont = font();
    labelFont.setBold(false);
    labelFont.setItalic(false);
    labelFont.setStrikeOut(false);
    labelFont.setUnderline(underline);
    setFont(labelFont);
}

void TLinkUrlLabel::Click() {
    OpenURL(ComposeURL());
}

void TLinkUrlLabel::enterEvent(QEnterEvent* event) {
    if (detectMouse) {
        setTextColor(activeColor);
        if (underlineOnEnter) {
            setFontStyle(true);
        }
    }
    QLabel::enterEvent(event);
    // Emitted last, so a listener sees the label with its new colour and font.
    emit OnMouseEnter(this);
}

void TLinkUrlLabel::leaveEvent(QEvent* event) {
    if (detectMouse) {
        setTextColor(inactiveColor);
        setFontStyle(false);
    }
    QLabel::leaveEvent(event);
    emit OnMouseLeave(this);
}

void TLinkUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLinkUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftPressed) {
        // Cleared wherever the release happens, so a press that was dragged off the label does not
        // count towards a later release.
        leftPressed = false;
        event->accept();
        // Letting go outside the label cancels the click.
        if (rect().contains(event->position().toPoint())) {
            Click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace brickyard
