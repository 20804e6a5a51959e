#pragma once

#include <functional>

#include <QColor>
#include <QLabel>
#include <QStringList>

namespace brickyard {

// The source with every occurrence of find replaced. Matching ignores the case
// of A-Z only; text put in as a replacement is not searched again. An empty
// find text matches nothing.
QString ReplaceAllText(const QString& find, const QString& replacement, const QString& source);

// A label standing for an address (web page, file, mail, ...): navy text with a
// hand cursor, highlighted while the mouse is over it, its tooltip kept equal
// to the full address, and opening that address on the desktop when clicked.
class TLinkUrlLabel : public QLabel {
    Q_OBJECT

public:
    // The stored values are fixed: forms and settings keep them as numbers.
    enum TUrlType {
        utCustom = 0, // CustomURLType, then URL
        utFile = 1,
        utFtp = 2,
        utGopher = 3,
        utHttp = 4,
        utHttps = 5,
        utMail = 6, // "mailto:", URL, then the mail fields
        utNews = 7,
        utTelnet = 8,
        utWais = 9,
    };
    Q_ENUM(TUrlType)

    using UrlOpener = std::function<void(const QString& address)>;

    explicit TLinkUrlLabel(QWidget* parent = nullptr);

    // The full address, built from the properties on every call.
    QString ComposeURL() const;

    // Hands the address to the desktop's "open"; failures are not reported.
    void OpenURL(const QString& address) const;

    // Replaces how every label opens an address, returning the previous
    // opener; an empty function restores the desktop's (QDesktopServices).
    static UrlOpener setUrlOpener(UrlOpener opener);

    // Writing any of these refreshes the tooltip when ShowUrlHint is on.
    QString URL() const { return url; }
    void setURL(const QString& value);
    TUrlType URLType() const { return urlType; }
    void setURLType(TUrlType value);
    QString MailSubject() const { return mailSubject; }
    void setMailSubject(const QString& value);
    QStringList MailBody() const { return mailBody; }
    void setMailBody(const QStringList& lines);
    QString Bcc() const { return bcc; }
    void setBcc(const QString& value);
    QString Cc() const { return cc; }
    void setCc(const QString& value);

    // These only store; they take effect when next used (the tooltip and the
    // next click, or the next time the mouse enters or leaves).
    QString CustomURLType() const { return customUrlType; }
    void setCustomURLType(const QString& value) { customUrlType = value; }
    QColor ActiveColor() const { return activeColor; }
    void setActiveColor(const QColor& value) { activeColor = value; }
    QColor InactiveColor() const { return inactiveColor; }
    void setInactiveColor(const QColor& value) { inactiveColor = value; }
    bool UnderlineOnEnter() const { return underlineOnEnter; }
    void setUnderlineOnEnter(bool value) { underlineOnEnter = value; }

    // On: the tooltip becomes the full address. Off: a tooltip equal to the
    // full address is cleared; one set by hand stays.
    bool ShowUrlHint() const { return showUrlHint; }
    void setShowUrlHint(bool value);

    // Whether entering and leaving change colour and underline. Off leaves the
    // text underlined all the time; only the underline flag is touched.
    bool DetectMouse() const { return detectMouse; }
    void setDetectMouse(bool value);

signals:
    // Raised once per entering and leaving, whatever DetectMouse says.
    void OnMouseEnter(QObject* sender);
    void OnMouseLeave(QObject* sender);

protected:
    // Opens ComposeURL().
    virtual void Click();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateHint();
    void setTextColor(const QColor& color);
    // Drops bold, italic and strike-out; underline as given.
    void setFontStyle(bool underline);

    QColor activeColor{0x00, 0x00, 0xFF};   // blue
    QColor inactiveColor{0x00, 0x00, 0x80}; // navy
    QString bcc;
    QString cc;
    QString customUrlType;
    bool detectMouse = true;
    QStringList mailBody;
    QString mailSubject;
    bool showUrlHint = false; // the constructor turns it on
    bool underlineOnEnter = true;
    TUrlType urlType = utHttp;
    QString url;
    bool leftPressed = false;
};

} // namespace brickyard
