/*
 * Turns a label's properties into an address, shows it as the tooltip and opens it on a click. The
 * setters for the URL, its type and the mail fields refresh the tooltip through updateHint, which
 * composes the address anew. A left press and a release inside the label lead through click and
 * openUrl to one opener function that the labels share. Entering and leaving with the mouse change
 * the label's palette and font.
 */
#include "app/controls/LinkLabel.h"

#include <utility>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QUrl>

#include "app/common/BrickyardDialog.h"

namespace brickyard {

namespace {

// Lower-cases A-Z only, so the copy keeps the length and indices of the text.
QString lowerAscii(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return lowered;
}

void openOnDesktop(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

// Returned by reference so that setUrlOpener can replace the function that openUrl calls for every
// label.
LinkLabel::UrlOpener& urlOpener() {
    static LinkLabel::UrlOpener opener = openOnDesktop;
    return opener;
}

QString prefixOf(LinkLabel::UrlType type) {
    switch (type) {
    case LinkLabel::utFile:
        return QStringLiteral("file://");
    case LinkLabel::utFtp:
        return QStringLiteral("ftp://");
    case LinkLabel::utGopher:
        return QStringLiteral("gopher://");
    case LinkLabel::utHttp:
        return QStringLiteral("http://");
    case LinkLabel::utHttps:
        return QStringLiteral("https://");
    case LinkLabel::utMail:
        return QStringLiteral("mailto:");
    case LinkLabel::utNews:
        return QStringLiteral("news:");
    case LinkLabel::utTelnet:
        return QStringLiteral("telnet:");
    case LinkLabel::utWais:
        return QStringLiteral("wais:");
    case LinkLabel::utCustom:
        break;
    }
    return {};
}

} // namespace

// Searches lower-cased copies but cuts the pieces from the original, so text outside a match keeps
// its case. Replacing "ab" with "x" in "1AB2ab" finds matches at 1 and 4 and gives "1x2x".
QString ReplaceAllText(const QString& find, const QString& replacement, const QString& source) {
    // An empty text would be found at every position without moving rest forward, and the loop
    // would not end.
    if (find.isEmpty()) {
        return source;
    }
    const QString lowerFind = lowerAscii(find);
    const QString lowerSource = lowerAscii(source);
    QString result;
    qsizetype rest = 0;
    for (;;) {
        const qsizetype at = lowerSource.indexOf(lowerFind, rest);
        if (at < 0) {
            return result + source.mid(rest);
        }
        result += source.mid(rest, at - rest) + replacement;
        rest = at + find.size();
    }
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextColor(inactiveColor_);
    QFont labelFont = font();
    labelFont.setFamily(DialogFontFamily(QStringLiteral("Arial")));
    setFont(labelFont);
    setCursor(Qt::PointingHandCursor);
    setShowUrlHint(true);
}

QString LinkLabel::composeUrl() const {
    if (urlType_ == utCustom) {
        return customUrlType_ + url_;
    }
    QString address = prefixOf(urlType_) + url_;
    if (urlType_ != utMail) {
        return address;
    }

    QString body;
    if (!mailBody_.isEmpty()) {
        const QString crlf = QStringLiteral("\r\n");
        // The last line gets a break too: the lines "a" and "b" become "a%0D%0Ab%0D%0A". An empty
        // list leaves body empty, so the field is skipped below.
        body = ReplaceAllText(crlf, QStringLiteral("%0D%0A"), mailBody_.join(crlf) + crlf);
    }
    // Values go in as they stand: the mail program gets exactly what the user
    // wrote, blanks and reserved characters included.
    const std::pair<const char*, const QString*> fields[] = {
        {"Subject", &mailSubject_}, {"Body", &body}, {"Bcc", &bcc_}, {"Cc", &cc_}};
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (value->isEmpty()) {
            continue;
        }
        // The first field that has a value starts the query, later ones are joined on: URL "x"
        // with subject "Hi" and Cc "y" gives "mailto:x?Subject=Hi&Cc=y".
        address += first ? u'?' : u'&';
        address += QLatin1String(name) + u'=' + *value;
        first = false;
    }
    return address;
}

void LinkLabel::openUrl(const QString& address) const {
    urlOpener()(address);
}

LinkLabel::UrlOpener LinkLabel::setUrlOpener(UrlOpener opener) {
    // Moving leaves the shared function in an unspecified state, so the next line has to assign it
    // whatever opener holds.
    UrlOpener previous = std::move(urlOpener());
    urlOpener() = opener ? std::move(opener) : UrlOpener(openOnDesktop);
    return previous;
}

void LinkLabel::setUrl(const QString& value) {
    url_ = value;
    updateHint();
}

void LinkLabel::setUrlType(UrlType value) {
    urlType_ = value;
    updateHint();
}

void LinkLabel::setMailSubject(const QString& value) {
    mailSubject_ = value;
    updateHint();
}

void LinkLabel::setMailBody(const QStringList& lines) {
    mailBody_ = lines;
    updateHint();
}

void LinkLabel::setBcc(const QString& value) {
    bcc_ = value;
    updateHint();
}

void LinkLabel::setCc(const QString& value) {
    cc_ = value;
    updateHint();
}

// When turned off, the tooltip is compared with the address composed at that moment, so the flag
// alone does not decide whether it is cleared.
void LinkLabel::setShowUrlHint(bool value) {
    showUrlHint_ = value;
    if (showUrlHint_) {
        setToolTip(composeUrl());
    } else if (toolTip() == composeUrl()) {
        setToolTip(QString());
    }
}

// Turning detection on removes the underline at once; turning it off sets an underline that stays,
// because entering and leaving then skip the font. The text colour is left as it is at the time of
// the call.
void LinkLabel::setDetectMouse(bool value) {
    detectMouse_ = value;
    QFont labelFont = font();
    labelFont.setUnderline(!detectMouse_);
    setFont(labelFont);
}

void LinkLabel::updateHint() {
    if (showUrlHint_) {
        setToolTip(composeUrl());
    }
}

void LinkLabel::setTextColor(const QColor& color) {
    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, color);
    setPalette(labelPalette);
}

void LinkLabel::setFontStyle(bool underline) {
    QFont labelFont = font();
    labelFont.setBold(false);
    labelFont.setItalic(false);
    labelFont.setStrikeOut(false);
    labelFont.setUnderline(underline);
    setFont(labelFont);
}

void LinkLabel::click() {
    openUrl(composeUrl());
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (detectMouse_) {
        setTextColor(activeColor_);
        // With this off only the colour changes on entering; bold, italic and strike-out are then
        // dropped when the mouse leaves.
        if (underlineOnEnter_) {
            setFontStyle(true);
        }
    }
    QLabel::enterEvent(event);
    emit mouseEntered(this);
}

void LinkLabel::leaveEvent(QEvent* event) {
    if (detectMouse_) {
        setTextColor(inactiveColor_);
        setFontStyle(false);
    }
    QLabel::leaveEvent(event);
    emit mouseLeft(this);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        // The widget that accepts a press also receives the release, even when the pointer has
        // moved outside it by then.
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace brickyard
