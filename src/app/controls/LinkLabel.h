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
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    // The stored values are fixed: forms and settings keep them as numbers.
    enum UrlType {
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
    Q_ENUM(UrlType)

    using UrlOpener = std::function<void(const QString& address)>;

    explicit LinkLabel(QWidget* parent = nullptr);

    // The full address, built from the properties on every call.
    QString composeUrl() const;

    // Hands the address to the desktop's "open"; failures are not reported.
    void openUrl(const QString& address) const;

    // Replaces how every label opens an address, returning the previous
    // opener; an empty function restores the desktop's (QDesktopServices).
    static UrlOpener setUrlOpener(UrlOpener opener);

    // Writing any of these refreshes the tooltip when ShowUrlHint is on.
    QString url() const { return url_; }
    void setUrl(const QString& value);
    UrlType urlType() const { return urlType_; }
    void setUrlType(UrlType value);
    QString mailSubject() const { return mailSubject_; }
    void setMailSubject(const QString& value);
    QStringList mailBody() const { return mailBody_; }
    void setMailBody(const QStringList& lines);
    QString bcc() const { return bcc_; }
    void setBcc(const QString& value);
    QString cc() const { return cc_; }
    void setCc(const QString& value);

    // These only store; they take effect when next used (the tooltip and the
    // next click, or the next time the mouse enters or leaves).
    QString customUrlType() const { return customUrlType_; }
    void setCustomUrlType(const QString& value) { customUrlType_ = value; }
    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor& value) { activeColor_ = value; }
    QColor inactiveColor() const { return inactiveColor_; }
    void setInactiveColor(const QColor& value) { inactiveColor_ = value; }
    bool underlineOnEnter() const { return underlineOnEnter_; }
    void setUnderlineOnEnter(bool value) { underlineOnEnter_ = value; }

    // On: the tooltip becomes the full address. Off: a tooltip equal to the
    // full address is cleared; one set by hand stays.
    bool showUrlHint() const { return showUrlHint_; }
    void setShowUrlHint(bool value);

    // Whether entering and leaving change colour and underline. Off leaves the
    // text underlined all the time; only the underline flag is touched.
    bool detectMouse() const { return detectMouse_; }
    void setDetectMouse(bool value);

signals:
    // Raised once per entering and leaving, whatever DetectMouse says.
    void mouseEntered(QObject* sender);
    void mouseLeft(QObject* sender);

protected:
    // Opens composeUrl().
    virtual void click();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateHint();
    void setTextColor(const QColor& color);
    // Drops bold, italic and strike-out; underline as given.
    void setFontStyle(bool underline);

    QColor activeColor_{0x00, 0x00, 0xFF};   // blue
    QColor inactiveColor_{0x00, 0x00, 0x80}; // navy
    QString bcc_;
    QString cc_;
    QString customUrlType_;
    bool detectMouse_ = true;
    QStringList mailBody_;
    QString mailSubject_;
    bool showUrlHint_ = false; // the constructor turns it on
    bool underlineOnEnter_ = true;
    UrlType urlType_ = utHttp;
    QString url_;
    bool leftPressed_ = false;
};

} // namespace brickyard
