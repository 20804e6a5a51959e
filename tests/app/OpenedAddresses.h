#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace brickyard::fixtures {

// Catches the addresses the editor hands to the desktop (links in labels
// included), for one test, instead of opening them.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    OpenedAddresses() {
        for (const QString& scheme : kSchemes) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~OpenedAddresses() override {
        for (const QString& scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    QStringList addresses;

    Q_INVOKABLE void open(const QUrl& address) { addresses.append(address.toString()); }

private:
    inline static const QStringList kSchemes = {QStringLiteral("file"), QStringLiteral("http"),
                                                QStringLiteral("https"), QStringLiteral("mailto")};
};

} // namespace brickyard::fixtures
